// SPDX-License-Identifier: GPL-3.0-or-later
// The NEC-2 deck of the shipped design read back card by card: the helix, its lift and feed,
// the grid's extent and nodes, the controls; the band deck; refusals; and numbers that keep
// their point under a comma locale.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <string>
#include <vector>

#include "model/NecDeck.h"
#include "support/DesktopLocale.h"

namespace {

struct Card {
  std::string name;
  std::vector<std::string> fields;
  std::string line;
};

std::vector<Card> Cards(const std::string& text) {
  std::vector<Card> cards;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) break;
    Card card;
    card.line = text.substr(start, end - start);
    std::size_t p = 0;
    std::vector<std::string> words;
    while (p < card.line.size()) {
      const std::size_t q = std::min(card.line.find(' ', p), card.line.size());
      if (q > p) words.push_back(card.line.substr(p, q - p));
      p = q + 1;
    }
    card.name = words.empty() ? "" : words.front();
    if (!words.empty()) card.fields.assign(words.begin() + 1, words.end());
    cards.push_back(card);
    start = end + 2;
  }
  return cards;
}

// A field as a number: the whole text must read, with a point.
double Num(const std::string& field) {
  double v = 0;
  const auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
  EXPECT_TRUE(ec == std::errc() && ptr == field.data() + field.size()) << field;
  return v;
}

std::vector<Card> Named(const std::vector<Card>& cards, const std::string& name) {
  std::vector<Card> out;
  std::copy_if(cards.begin(), cards.end(), std::back_inserter(out),
               [&](const Card& c) { return c.name == name; });
  return out;
}

model::TNecDeck ShippedDeck() {
  const model::TDesignInput in = model::ShippedDesignInput();
  const model::TNecDeckResult r = model::NecPatternDeck(in, model::NecDefaultWireDiameterMm(in));
  EXPECT_TRUE(r.deck.has_value()) << r.message;
  return r.deck.value_or(model::TNecDeck{});
}

// The shipped design worked out by hand: λ = 0,125 m, C = 1,1 λ.
constexpr double Lambda = 0.125;
const double Circumference = 1.1 * Lambda;
const double Spacing = std::tan(13.5 * M_PI / 180) * Circumference;
const double Radius = Circumference / (2 * M_PI);

TEST(NecDeck, LinesEndInCrLfAndCardsComeInOrder) {
  const model::TNecDeck deck = ShippedDeck();
  ASSERT_FALSE(deck.text.empty());
  EXPECT_TRUE(deck.text.ends_with("EN\r\n"));
  for (std::size_t i = 0; i < deck.text.size(); ++i)
    ASSERT_TRUE(deck.text[i] != '\n' || (i > 0 && deck.text[i - 1] == '\r')) << i;
  std::string order;
  for (const Card& c : Cards(deck.text))
    if (order.empty() || !order.ends_with(c.name + " ")) order += c.name + " ";
  EXPECT_EQ(order, "CM CE GH GM GW GE PT EX FR RP EN ");
  for (const Card& c : Cards(deck.text)) EXPECT_LE(c.line.size(), model::NecLongestCard);
}

TEST(NecDeck, CommentsCarryTheDesign) {
  const std::vector<Card> cms = Named(Cards(ShippedDeck().text), "CM");
  std::string all;
  for (const Card& c : cms) all += c.line + "\n";
  for (const char* part :
       {"f = 2400 MHz", "O = 1.1,", "Alfa = 13.5 deg", "n = 10,", "lambda = 0.125 m",
        "S = 0.033010829 m", "D = 0.043767609 m", "L = 0.33010829 m", "wire diameter = 2 mm"})
    EXPECT_NE(all.find(part), std::string::npos) << part << "\n" << all;
  for (const Card& c : cms) EXPECT_LE(c.line.size(), 78u);  // NEC's comment width
}

TEST(NecDeck, HelixCard) {
  const std::vector<Card> gh = Named(Cards(ShippedDeck().text), "GH");
  ASSERT_EQ(gh.size(), 1u);
  const auto& f = gh[0].fields;
  ASSERT_EQ(f.size(), 9u);
  EXPECT_EQ(f[0], "1");
  EXPECT_EQ(f[1], "200");  // 20 segments a turn, 10 turns
  EXPECT_NEAR(Num(f[2]), Spacing, 1e-9);
  EXPECT_NEAR(Num(f[3]), 10 * Spacing, 1e-8);  // positive: right-handed
  for (int i = 4; i < 8; ++i) EXPECT_NEAR(Num(f[i]), Radius, 1e-9);
  EXPECT_EQ(Num(f[8]), 0.001);  // half of 0,016 λ = 2 mm
}

TEST(NecDeck, FeedWireJoinsTheLiftedHelixToAGridNode) {
  const model::TNecDeck deck = ShippedDeck();
  const std::vector<Card> cards = Cards(deck.text);
  const std::vector<Card> gm = Named(cards, "GM");
  ASSERT_EQ(gm.size(), 1u);
  EXPECT_EQ(gm[0].line, "GM 0 0 0 0 0 0 0 0.005 1");  // h = 0,04 λ, the helix (tag 1) only
  const std::vector<Card> gw = Named(cards, "GW");
  ASSERT_FALSE(gw.empty());
  const auto& feed = gw[0].fields;
  ASSERT_EQ(feed.size(), 9u);
  EXPECT_EQ(feed[0], "2");
  EXPECT_EQ(feed[1], "1");
  const std::vector<std::string> helix = Named(cards, "GH")[0].fields;
  // Its top is the helix's first point (x = A1, y = 0, z = 0 before the lift), to the digit;
  // its foot lies straight below in z = 0.
  EXPECT_EQ(feed[2], helix[4]);
  EXPECT_EQ(feed[3], "0");
  EXPECT_EQ(feed[4], "0");
  EXPECT_EQ(feed[5], helix[4]);
  EXPECT_EQ(feed[6], "0");
  EXPECT_EQ(feed[7], gm[0].fields[7]);
  EXPECT_EQ(feed[8], helix[8]);
  // The foot is a node: a line parallel to y stands at its x, and one parallel to x at y = 0.
  bool onXLine = false, onYLine = false;
  for (std::size_t i = 1; i < gw.size(); ++i) {
    const auto& g = gw[i].fields;
    if (g[2] == g[5] && g[2] == feed[2]) onYLine = true;
    if (g[3] == g[6] && g[3] == "0") onXLine = true;
  }
  EXPECT_TRUE(onXLine && onYLine);
  EXPECT_EQ(deck.geometry.feedTag, 2);
  EXPECT_EQ(deck.geometry.feedSegment, 1);
  EXPECT_DOUBLE_EQ(deck.geometry.helixStart.z, 0.005);
  EXPECT_NEAR(deck.geometry.helixStart.x, Num(helix[4]), 1e-9);
  EXPECT_EQ(deck.geometry.feedBase.x, deck.geometry.helixStart.x);
}

TEST(NecDeck, GridSpansNineTenthsOfAWavelengthAndSegmentsEndOnNodes) {
  const model::TNecDeck deck = ShippedDeck();
  const model::TNecGeometry& g = deck.geometry;
  const std::vector<Card> gw = Named(Cards(deck.text), "GW");
  ASSERT_EQ(gw.size(), 1u + 2 * 17);
  EXPECT_EQ(g.gridCells, 16);
  EXPECT_NEAR(g.gridPitch, Radius / 3, 1e-12);
  const double side = 2 * g.gridHalfSide;
  EXPECT_GT(side, 0.85 * Lambda);
  EXPECT_LT(side, 0.95 * Lambda);
  const std::vector<double> nodes = model::NecGridNodes(g);
  ASSERT_EQ(nodes.size(), 17u);
  auto onNode = [&](double v) {
    return std::any_of(nodes.begin(), nodes.end(),
                       [&](double n) { return std::fabs(n - v) < 1e-9; });
  };
  EXPECT_TRUE(onNode(0));
  EXPECT_TRUE(onNode(Radius));
  int tag = 3, segments = 0;
  for (std::size_t i = 1; i < gw.size(); ++i, ++tag) {
    const auto& f = gw[i].fields;
    EXPECT_EQ(f[0], std::to_string(tag));
    const int n = std::stoi(f[1]);
    segments += n;
    EXPECT_EQ(Num(f[4]), 0);
    EXPECT_EQ(Num(f[7]), 0);
    EXPECT_NEAR(Num(f[8]), 0.0008 * Lambda, 1e-12);
    for (int k = 0; k <= n; ++k) {
      const double x = Num(f[2]) + (Num(f[5]) - Num(f[2])) * k / n;
      const double y = Num(f[3]) + (Num(f[6]) - Num(f[3])) * k / n;
      EXPECT_TRUE(onNode(x) && onNode(y)) << gw[i].line << " end " << k;
    }
    EXPECT_NEAR(std::max(std::fabs(Num(f[2])), std::fabs(Num(f[3]))), g.gridHalfSide, 1e-9);
  }
  EXPECT_EQ(segments, g.gridSegments);
  EXPECT_EQ(g.totalSegments, 200 + 1 + segments);
  EXPECT_EQ(g.totalSegments, 745);
}

TEST(NecDeck, ControlsSourceFrequencyAndCutsThroughTheAxis) {
  const std::vector<Card> cards = Cards(ShippedDeck().text);
  EXPECT_EQ(Named(cards, "GE")[0].line, "GE 0");
  EXPECT_EQ(Named(cards, "EX")[0].line, "EX 0 2 1 0 1 0");
  EXPECT_EQ(Named(cards, "FR")[0].line, "FR 0 1 0 0 2400 0");
  const Card rp = Named(cards, "RP")[0];
  EXPECT_EQ(rp.line, "RP 0 721 2 1000 -180 0 0.5 90");
  // θ = -180° + k·0,5° meets 0 at k = 360 of 721; φ = 0° and 90°.
  EXPECT_EQ(-180 + 360 * Num(rp.fields[6]), 0);
  EXPECT_EQ(-180 + 720 * Num(rp.fields[6]), 180);
}

TEST(NecDeck, BandDeckStepsFromThreeQuartersToFourThirds) {
  const model::TDesignInput in = model::ShippedDesignInput();
  const auto r = model::NecBandDeck(in, model::NecDefaultWireDiameterMm(in));
  ASSERT_TRUE(r.deck) << r.message;
  const std::vector<Card> cards = Cards(r.deck->text);
  const Card fr = Named(cards, "FR")[0];
  EXPECT_EQ(fr.line, "FR 0 20 0 0 1636.3636 66.985646");
  ASSERT_EQ(r.deck->frequenciesMHz.size(), 20u);
  EXPECT_NEAR(r.deck->frequenciesMHz.front(), 2400 * 0.75 / 1.1, 1e-3);
  EXPECT_NEAR(r.deck->frequenciesMHz.back(), 2400 * 4 / 3.0 / 1.1, 1e-3);
  const Card rp = Named(cards, "RP")[0];
  EXPECT_EQ(rp.line, "RP 0 181 1 1000 -180 0 2 0");
  EXPECT_EQ(Named(cards, "GH")[0].line, Named(Cards(ShippedDeck().text), "GH")[0].line);
  EXPECT_FALSE(model::NecBandDeck(in, 2, 1).deck);
}

TEST(NecDeck, NumbersKeepTheirPointUnderTheDesktopLocale) {
  const std::string problem = UseDesktopLocale();
  ASSERT_TRUE(problem.empty()) << problem;
  const model::TNecDeck desktop = ShippedDeck();
  const model::TDesignInput in = model::ShippedDesignInput();
  const auto band = model::NecBandDeck(in, model::NecDefaultWireDiameterMm(in));
  ASSERT_TRUE(band.deck);
  for (const std::string* text : {&desktop.text, &band.deck->text}) {
    for (const Card& c : Cards(*text)) {
      if (c.name == "CM") {
        // Commas part the comments' phrases, never a number's digits.
        for (std::size_t i = 1; i + 1 < c.line.size(); ++i)
          EXPECT_FALSE(c.line[i] == ',' && std::isdigit(static_cast<unsigned char>(c.line[i + 1])))
              << c.line;
        continue;
      }
      EXPECT_EQ(c.line.find(','), std::string::npos) << c.line;
      for (const std::string& field : c.fields) Num(field);
    }
  }
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(ShippedDeck().text, desktop.text);
}

TEST(NecDeck, NumberTexts) {
  EXPECT_EQ(model::NecNumber(0), "0");
  EXPECT_EQ(model::NecNumber(-0.0), "0");
  EXPECT_EQ(model::NecNumber(1.1), "1.1");
  EXPECT_EQ(model::NecNumber(2400), "2400");
  EXPECT_EQ(model::NecNumber(-180), "-180");
  EXPECT_EQ(model::NecNumber(0.033010829373515954), "0.033010829");
  EXPECT_EQ(model::NecNumber(1e-5), "1e-05");
  EXPECT_EQ(model::NecNumber(-3.3010829373e-5), "-3.3010829e-05");
}

model::TNecDeckResult Deck(long double fMHz, long double O, long double alfa, int n,
                           long double wireMm) {
  model::TDesignInput in = model::ShippedDesignInput();
  in.f = fMHz * 1000000;
  in.O = O;
  in.Alfa = alfa;
  in.n = n;
  return model::NecPatternDeck(in, wireMm);
}

TEST(NecDeck, RefusesWhatNecCannotModel) {
  const long double nan = std::nanl("");
  const long double inf = HUGE_VALL;
  struct Case {
    long double f, O, alfa;
    int n;
    long double wire;
  };
  for (const Case& c :
       {Case{0, 1.1L, 13.5L, 10, 2}, Case{-1, 1.1L, 13.5L, 10, 2}, Case{nan, 1.1L, 13.5L, 10, 2},
        Case{inf, 1.1L, 13.5L, 10, 2}, Case{2400, 0, 13.5L, 10, 2}, Case{2400, nan, 13.5L, 10, 2},
        Case{2400, 1.1L, 0, 10, 2}, Case{2400, 1.1L, 90, 10, 2}, Case{2400, 1.1L, 13.5L, 0, 2},
        Case{2400, 1.1L, 13.5L, -3, 2}, Case{2400, 1.1L, 13.5L, 10, 0},
        Case{2400, 1.1L, 13.5L, 10, nan}, Case{2400, 1.1L, 13.5L, 10, 33.1L},
        Case{1e-310L, 1.1L, 13.5L, 10, 2}, Case{2400, 1e-300L, 13.5L, 10, 2},
        Case{2400, 1.1L, 13.5L, 2147483647, 2}}) {
    const auto r = Deck(c.f, c.O, c.alfa, c.n, c.wire);
    EXPECT_FALSE(r.deck) << static_cast<double>(c.f) << " " << static_cast<double>(c.O) << " "
                         << static_cast<double>(c.alfa) << " " << c.n;
    EXPECT_FALSE(r.message.empty());
  }
}

TEST(NecDeck, SegmentLimit) {
  // 20·172 + 1 + 544 = 3985 segments pass, 20·173 + 1 + 544 = 4005 do not.
  EXPECT_TRUE(Deck(2400, 1.1L, 13.5L, 172, 2).deck);
  const auto over = Deck(2400, 1.1L, 13.5L, 173, 2);
  EXPECT_FALSE(over.deck);
  EXPECT_NE(over.message.find("4005"), std::string::npos) << over.message;
  EXPECT_NE(over.message.find("4000"), std::string::npos) << over.message;
  // A thin helix asks for a grid of ever more cells of its radius.
  const auto thin = Deck(2400, 0.1L, 13.5L, 10, 0.01L);
  EXPECT_FALSE(thin.deck);
  EXPECT_NE(thin.message.find("4000"), std::string::npos) << thin.message;
}

TEST(NecDeck, WideHelixKeepsTheFeedInsideTheGrid) {
  const auto r = Deck(2400, 3, 13.5L, 5, 2);
  ASSERT_TRUE(r.deck) << r.message;
  EXPECT_EQ(r.deck->geometry.gridCells, 8);
  EXPECT_LT(r.deck->geometry.helixRadius, r.deck->geometry.gridHalfSide);
}

TEST(NecDeck, ExtremeScalesStillFitTheCards) {
  for (const long double f : {0.001L, 1.0L, 1e6L, 1e9L}) {
    model::TDesignInput in = model::ShippedDesignInput();
    in.f = f * 1000000;
    const auto r = model::NecBandDeck(in, model::NecDefaultWireDiameterMm(in));
    ASSERT_TRUE(r.deck) << static_cast<double>(f) << ": " << r.message;
    for (const Card& c : Cards(r.deck->text)) {
      EXPECT_LE(c.line.size(), model::NecLongestCard) << c.line;
      if (c.name != "CM")
        for (const std::string& field : c.fields) Num(field);
    }
  }
}

}  // namespace
