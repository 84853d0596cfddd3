// SPDX-License-Identifier: GPL-3.0-or-later
// The NEC-2 deck of the shipped design read back card by card: the helix, its lift and feed,
// the grid's extent and nodes, the controls and the averaging pattern; the band deck and its
// parts; the options (feed height, segments, winding, cup and ground, the exported deck);
// refusals; and numbers that keep their point under a comma locale.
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

// One line of a deck taken apart. The name is the first word and fields starts after it, so
// fields[0] is the first number behind the name; line keeps the text without its CR LF for checks
// to the letter.
struct Card {
  std::string name;
  std::vector<std::string> fields;
  std::string line;
};

// Cuts at CR LF. A last line without that ending is dropped, and a lone LF stays inside its card.
// Runs of spaces count as one gap: "GE 0\r\n" becomes the name GE with the single field "0".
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
      // Without a further space, find gives npos; clamping it to the line's length takes the last
      // word and lets p = q + 1 pass the end. Unclamped, npos + 1 would wrap to 0 and the loop
      // would start over without end.
      const std::size_t q = std::min(card.line.find(' ', p), card.line.size());
      if (q > p) words.push_back(card.line.substr(p, q - p));
      p = q + 1;
    }
    // An empty line still becomes a card, with an empty name and no fields, so it shows up in the
    // tests that compare the order of cards.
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
  // from_chars takes no notice of the locale, so a decimal comma is caught even while the
  // desktop's locale is set: "0,005" reads as 0 and stops at the comma, short of the field's end.
  // The failure is not fatal; the caller gets what was read so far, or 0.
  const auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
  EXPECT_TRUE(ec == std::errc() && ptr == field.data() + field.size()) << field;
  return v;
}

// Copies the cards of one name in deck order, or gives an empty list. Tests that take [0] or
// front() straight away rely on the card being there.
std::vector<Card> Named(const std::vector<Card>& cards, const std::string& name) {
  std::vector<Card> out;
  std::copy_if(cards.begin(), cards.end(), std::back_inserter(out),
               [&](const Card& c) { return c.name == name; });
  return out;
}

// A refused design is reported here with its message, and an empty deck goes back, so the calling
// test runs on without reading an empty optional.
model::TNecDeck PatternDeck(const model::TNecModelOptions& options,
                            model::TNecDeckUse use = model::TNecDeckUse::Run) {
  const model::TNecDeckResult r = model::NecPatternDeck(model::ShippedDesignInput(), options, use);
  EXPECT_TRUE(r.deck.has_value()) << r.message;
  return r.deck.value_or(model::TNecDeck{});
}

// The defaults are derived from the design, so they must be asked for with the same input the deck
// is made from. For the shipped one the wire comes to 2 mm and the feed height to 0.04 λ, which
// the tests below count on.
model::TNecModelOptions ShippedOptions() {
  return model::NecDefaultOptions(model::ShippedDesignInput());
}

model::TNecDeck ShippedDeck() { return PatternDeck(ShippedOptions()); }

// The shipped design worked out by hand: λ = 0,125 m, C = 1,1 λ.
constexpr double Lambda = 0.125;
// These figures are worked out apart from the model, so that its geometry is checked against
// something other than itself: C = 0.1375 m, S = 0.0330108 m, radius 0.0218838 m. The wavelength
// of 0.125 m is 3·10^8 m/s over 2400 MHz.
const double Circumference = 1.1 * Lambda;
// Unrolled, one turn is a right triangle with the circumference as base and the pitch angle at its
// foot, so the rise of a turn is C·tan 13.5°.
const double Spacing = std::tan(13.5 * M_PI / 180) * Circumference;
const double Radius = Circumference / (2 * M_PI);

TEST(NecDeck, LinesEndInCrLfAndCardsComeInOrder) {
  const model::TNecDeck deck = ShippedDeck();
  ASSERT_FALSE(deck.text.empty());
  EXPECT_TRUE(deck.text.ends_with("EN\r\n"));
  for (std::size_t i = 0; i < deck.text.size(); ++i)
    ASSERT_TRUE(deck.text[i] != '\n' || (i > 0 && deck.text[i - 1] == '\r')) << i;
  // Neighbouring cards of one name fold into a single entry: the 35 GW cards leave one "GW ". A
  // type that came back after another card would be listed twice and break the comparison.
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
  // The commas after 1.1 and 10 are part of the search: the number has to end there, so 1.1000001
  // or 100 would not pass. Lengths carry 8 significant digits, and L is 10 turns of S.
  for (const char* part :
       {"f = 2400 MHz", "O = 1.1,", "Alfa = 13.5 deg", "n = 10,", "lambda = 0.125 m",
        "S = 0.033010829 m", "D = 0.043767609 m", "L = 0.33010829 m", "wire diameter = 2 mm"})
    EXPECT_NE(all.find(part), std::string::npos) << part << "\n" << all;
  for (const Card& c : cms) EXPECT_LE(c.line.size(), 78u);  // NEC's comment width
}

TEST(NecDeck, HelixCard) {
  const std::vector<Card> gh = Named(Cards(ShippedDeck().text), "GH");
  ASSERT_EQ(gh.size(), 1u);
  // Read in order: tag, segments, spacing between turns, total length, the x and y radii at the
  // start, the same at the end, and the wire's radius. Four equal radii mean a round helix without
  // taper.
  const auto& f = gh[0].fields;
  ASSERT_EQ(f.size(), 9u);
  EXPECT_EQ(f[0], "1");
  EXPECT_EQ(f[1], "200");  // 20 segments a turn, 10 turns
  EXPECT_NEAR(Num(f[2]), Spacing, 1e-9);
  // The tolerance is ten times the one for the spacing because the card keeps 8 significant
  // digits: 0.33010829 is already 3.7·10^-9 m short of the unrounded length.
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
  // The feed is gw[0], so the search starts at 1. Texts are compared, not numbers: the grid line
  // must carry the very digits of the feed's foot, and y = 0 must be written "0" with no sign.
  for (std::size_t i = 1; i < gw.size(); ++i) {
    const auto& g = gw[i].fields;
    if (g[2] == g[5] && g[2] == feed[2]) onYLine = true;
    if (g[3] == g[6] && g[3] == "0") onXLine = true;
  }
  EXPECT_TRUE(onXLine && onYLine);
  EXPECT_EQ(deck.geometry.feedTag, 2);
  EXPECT_EQ(deck.geometry.feedSegment, 1);
  EXPECT_DOUBLE_EQ(deck.geometry.helixStart.z, 0.005);
  // The card holds the radius rounded to 8 digits, hence a tolerance; the feed's base and the
  // helix's start are compared exactly below, since the feed must stand upright.
  EXPECT_NEAR(deck.geometry.helixStart.x, Num(helix[4]), 1e-9);
  EXPECT_EQ(deck.geometry.feedBase.x, deck.geometry.helixStart.x);
}

TEST(NecDeck, GridSpansNineTenthsOfAWavelengthAndSegmentsEndOnNodes) {
  const model::TNecDeck deck = ShippedDeck();
  const model::TNecGeometry& g = deck.geometry;
  const std::vector<Card> gw = Named(Cards(deck.text), "GW");
  // The feed, then 17 lines in each direction, since 16 cells lie between 17 lines.
  ASSERT_EQ(gw.size(), 1u + 2 * 17);
  EXPECT_EQ(g.gridCells, 16);
  // A pitch of a third of the radius puts the feed's foot on the third node from the middle, and
  // the even number of cells puts a node in the middle itself. 16 · 0.0584 λ gives a side of 0.934
  // λ, the nearest such grid to 0.9 λ.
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
  // Tag 1 is the helix and tag 2 the feed, so the grid's lines count up from 3 in the order they
  // are written.
  int tag = 3, segments = 0;
  for (std::size_t i = 1; i < gw.size(); ++i, ++tag) {
    const auto& f = gw[i].fields;
    EXPECT_EQ(f[0], std::to_string(tag));
    const int n = std::stoi(f[1]);
    segments += n;
    EXPECT_EQ(Num(f[4]), 0);
    EXPECT_EQ(Num(f[7]), 0);
    EXPECT_NEAR(Num(f[8]), 0.0008 * Lambda, 1e-12);
    // NEC cuts a wire into n equal segments and joins wires where segment ends meet. All n + 1
    // ends of a line are therefore worked out and looked up among the nodes; an end between nodes
    // would leave crossing wires unconnected.
    for (int k = 0; k <= n; ++k) {
      const double x = Num(f[2]) + (Num(f[5]) - Num(f[2])) * k / n;
      const double y = Num(f[3]) + (Num(f[6]) - Num(f[3])) * k / n;
      EXPECT_TRUE(onNode(x) && onNode(y)) << gw[i].line << " end " << k;
    }
    // A line has to begin on the rim: whichever way it runs, the larger of its first point's
    // coordinates is half the side.
    EXPECT_NEAR(std::max(std::fabs(Num(f[2])), std::fabs(Num(f[3]))), g.gridHalfSide, 1e-9);
  }
  EXPECT_EQ(segments, g.gridSegments);
  EXPECT_EQ(g.totalSegments, 200 + 1 + segments);
  // 10 turns of 20 segments, one for the feed, and 34 grid lines of 16 segments each: 200 + 1 +
  // 544.
  EXPECT_EQ(g.totalSegments, 745);
}

// The whole sphere, θ 0° … 180° by φ 0° … 360° in 5° steps, averaged without printing.
const std::string AverageCard = "RP 0 37 73 1002 0 0 5 5";

TEST(NecDeck, ControlsSourceFrequencyAndCutsThroughTheAxis) {
  const std::vector<Card> cards = Cards(ShippedDeck().text);
  EXPECT_EQ(Named(cards, "GE")[0].line, "GE 0");
  // The source sits on segment 1 of tag 2, the foot of the feed wire, and drives it with 1 + 0j V.
  // It must agree with feedTag and feedSegment in the geometry.
  EXPECT_EQ(Named(cards, "EX")[0].line, "EX 0 2 1 0 1 0");
  EXPECT_EQ(Named(cards, "FR")[0].line, "FR 0 1 0 0 2400 0");
  const std::vector<Card> rps = Named(cards, "RP");
  ASSERT_EQ(rps.size(), 2u);
  const Card rp = rps[0];
  EXPECT_EQ(rp.line, "RP 0 721 2 1000 -180 0 0.5 90");
  // θ = -180° + k·0,5° meets 0 at k = 360 of 721; φ = 0° and 90°.
  EXPECT_EQ(-180 + 360 * Num(rp.fields[6]), 0);
  EXPECT_EQ(-180 + 720 * Num(rp.fields[6]), 180);
  // The average, after the cut: 36 steps of 5° reach θ = 180°, 72 reach φ = 360°.
  EXPECT_EQ(rps[1].line, AverageCard);
  EXPECT_EQ(36 * Num(rps[1].fields[6]), 180);
  EXPECT_EQ(72 * Num(rps[1].fields[7]), 360);
}

TEST(NecDeck, BandDeckStepsFromThreeQuartersToFourThirds) {
  const model::TDesignInput in = model::ShippedDesignInput();
  const auto r = model::NecBandDeck(in, ShippedOptions());
  ASSERT_TRUE(r.deck) << r.message;
  const std::vector<Card> cards = Cards(r.deck->text);
  // NEC-2 loops over an FR card's frequencies at the first pattern card only: every frequency
  // has its own FR card, cut and average.
  const std::vector<Card> frs = Named(cards, "FR");
  ASSERT_EQ(frs.size(), 20u);
  EXPECT_EQ(frs.front().line, "FR 0 1 0 0 1636.3636 0");
  EXPECT_EQ(frs.back().line, "FR 0 1 0 0 2909.0909 0");
  ASSERT_EQ(r.deck->frequenciesMHz.size(), 20u);
  // The helix stays as built while the wavelength changes, so a circumference of 3/4 λ to 4/3 λ is
  // reached at 2400 · 0.75 / 1.1 = 1636.36 MHz and 2400 · 1.3333 / 1.1 = 2909.09 MHz.
  EXPECT_NEAR(r.deck->frequenciesMHz.front(), 2400 * 0.75 / 1.1, 1e-3);
  EXPECT_NEAR(r.deck->frequenciesMHz.back(), 2400 * 4 / 3.0 / 1.1, 1e-3);
  std::size_t i = 0;
  for (const Card& c : cards) {
    if (c.name != "FR") continue;
    // Exact on purpose: frequenciesMHz holds the values as the cards write them, rounded to 8
    // digits, so a list of them matches what the deck really asks for.
    EXPECT_EQ(Num(c.fields[4]), r.deck->frequenciesMHz[i]) << c.line;
    // Evenly spaced by 66,985646 MHz, to the 8 digits written.
    if (i > 0) {
      EXPECT_NEAR(r.deck->frequenciesMHz[i] - r.deck->frequenciesMHz[i - 1], 66.985646, 1e-4);
    }
    ++i;
  }
  std::string order;
  for (const Card& c : cards)
    if (c.name == "FR" || c.name == "RP")
      order += c.name == "FR" ? "F" : (c.line == AverageCard ? "a" : "c");
  std::string expected;
  for (int k = 0; k < 20; ++k) expected += "Fca";
  EXPECT_EQ(order, expected);
  // The band's cut is coarser than the single pattern's and has one plane: 181 points of 2° from
  // -180°, which still meet the axis at k = 90.
  EXPECT_EQ(Named(cards, "RP")[0].line, "RP 0 181 1 1000 -180 0 2 0");
  // The structure is sized at the design frequency and not rescaled along the band.
  EXPECT_EQ(Named(cards, "GH")[0].line, Named(Cards(ShippedDeck().text), "GH")[0].line);
  EXPECT_FALSE(model::NecBandDeck(in, ShippedOptions(), 1).deck);
  EXPECT_FALSE(model::NecBandDeck(in, ShippedOptions(), 1001).deck);
}

// The part of a deck before its first FR card: the structure and the source.
std::string Structure(const std::string& text) { return text.substr(0, text.find("FR ")); }

TEST(NecDeck, BandPartsFollowEachOther) {
  const model::TDesignInput in = model::ShippedDesignInput();
  const auto whole = model::NecBandDeck(in, ShippedOptions());
  ASSERT_TRUE(whole.deck);
  struct Case {
    int parts;
    std::vector<std::size_t> sizes;
  };
  // Three parts are cut at 20k/3 rounded down, that is at 0, 6, 13 and 20, which gives 6, 7 and 7.
  // A count of zero or less acts as one part, and 25 parts shrink to 20, so that no deck is left
  // without a frequency.
  for (const Case& c :
       {Case{1, {20}}, Case{2, {10, 10}}, Case{3, {6, 7, 7}}, Case{0, {20}}, Case{-4, {20}},
        Case{20, std::vector<std::size_t>(20, 1)}, Case{25, std::vector<std::size_t>(20, 1)}}) {
    const std::vector<model::TNecDeck> decks =
        model::NecBandDecks(in, ShippedOptions(), 20, c.parts);
    ASSERT_EQ(decks.size(), c.sizes.size()) << c.parts;
    std::vector<double> joined;
    for (std::size_t k = 0; k < decks.size(); ++k) {
      EXPECT_EQ(decks[k].frequenciesMHz.size(), c.sizes[k]) << c.parts;
      EXPECT_EQ(Named(Cards(decks[k].text), "FR").size(), c.sizes[k]);
      // The parts are run on their own, so each must repeat the whole structure and source; they
      // differ only from the first FR card on.
      EXPECT_EQ(Structure(decks[k].text), Structure(whole.deck->text));
      EXPECT_TRUE(decks[k].text.ends_with("EN\r\n"));
      joined.insert(joined.end(), decks[k].frequenciesMHz.begin(), decks[k].frequenciesMHz.end());
    }
    EXPECT_EQ(joined, whole.deck->frequenciesMHz) << c.parts;
  }
  model::TDesignInput broken = in;
  broken.O = 0;
  // A list has no room for a message: a refused design or frequency count shows as no decks at
  // all, and callers must check for that.
  EXPECT_TRUE(model::NecBandDecks(broken, ShippedOptions(), 20, 2).empty());
  EXPECT_TRUE(model::NecBandDecks(in, ShippedOptions(), 1, 2).empty());
}

TEST(NecDeck, ExportedDeckLeavesOutThePrintControl) {
  const std::string run = ShippedDeck().text;
  const std::string exported = PatternDeck(ShippedOptions(), model::TNecDeckUse::Export).text;
  EXPECT_EQ(Named(Cards(exported), "PT").size(), 0u);
  ASSERT_EQ(Named(Cards(run), "PT").size(), 1u);
  std::string withoutPt = run;
  const std::string pt = "PT -1 0 0 0\r\n";
  // Taking this one line out of the run's deck must give the exported deck byte for byte, so the
  // two uses may differ in nothing else.
  withoutPt.erase(withoutPt.find(pt), pt.size());
  EXPECT_EQ(exported, withoutPt);
  const model::TDesignInput in = model::ShippedDesignInput();
  const auto band = model::NecBandDeck(in, ShippedOptions(), 20, model::TNecDeckUse::Export);
  ASSERT_TRUE(band.deck);
  EXPECT_EQ(Named(Cards(band.deck->text), "PT").size(), 0u);
  // Every card is one NEC-2 knows.
  for (const std::string* text : {&exported, &band.deck->text})
    for (const Card& c : Cards(*text))
      EXPECT_NE(std::string("CM CE GH GM GW GE GN EX FR RP EN").find(c.name), std::string::npos)
          << c.line;
}

TEST(NecDeck, TheWireAloneGivesTheDefaultModel) {
  const model::TDesignInput in = model::ShippedDesignInput();
  const long double wire = model::NecDefaultWireDiameterMm(in);
  // The overloads that take only a wire diameter must fill in the same defaults as
  // NecDefaultOptions; comparing whole texts catches a default changed in one place and not in the
  // other.
  EXPECT_EQ(model::NecPatternDeck(in, wire).deck->text, ShippedDeck().text);
  EXPECT_EQ(model::NecBandDeck(in, wire).deck->text,
            model::NecBandDeck(in, ShippedOptions()).deck->text);
  EXPECT_EQ(model::NecGeometry(in, wire).geometry->totalSegments, 745);
}

TEST(NecDeck, NumbersKeepTheirPointUnderTheDesktopLocale) {
  const std::string problem = UseDesktopLocale();
  ASSERT_TRUE(problem.empty()) << problem;
  const model::TNecDeck desktop = ShippedDeck();
  const model::TDesignInput in = model::ShippedDesignInput();
  const auto band = model::NecBandDeck(in, ShippedOptions());
  ASSERT_TRUE(band.deck);
  for (const std::string* text : {&desktop.text, &band.deck->text}) {
    for (const Card& c : Cards(*text)) {
      // Comments are prose, so their words are not read as numbers; they may hold commas, but none
      // directly before a digit.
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
  // The locale belongs to the whole process, so it is set back here. That also makes the last line
  // a comparison across locales: the same deck, written under "C", must have the same bytes.
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(ShippedDeck().text, desktop.text);
}

TEST(NecDeck, NumberTexts) {
  EXPECT_EQ(model::NecNumber(0), "0");
  // The sign of a negative zero is dropped. Otherwise "-0" and "0" would differ wherever these
  // tests compare coordinates as text, as for the grid line at y = 0.
  EXPECT_EQ(model::NecNumber(-0.0), "0");
  EXPECT_EQ(model::NecNumber(1.1), "1.1");
  EXPECT_EQ(model::NecNumber(2400), "2400");
  EXPECT_EQ(model::NecNumber(-180), "-180");
  // Eight significant digits are counted from the first one that is not zero, so small lengths
  // lose no precision; below 10^-4 the exponent form takes over, as in the last two lines.
  EXPECT_EQ(model::NecNumber(0.033010829373515954), "0.033010829");
  EXPECT_EQ(model::NecNumber(1e-5), "1e-05");
  EXPECT_EQ(model::NecNumber(-3.3010829373e-5), "-3.3010829e-05");
}

// Takes the frequency in MHz and turns it into the Hz the design input holds. Apart from the wire,
// the options keep the values of a default-constructed TNecModelOptions.
model::TNecDeckResult Deck(long double fMHz, long double O, long double alfa, int n,
                           long double wireMm) {
  model::TDesignInput in = model::ShippedDesignInput();
  in.f = fMHz * 1000000;
  in.O = O;
  in.Alfa = alfa;
  in.n = n;
  model::TNecModelOptions options;
  options.wireDiameterMm = wireMm;
  return model::NecPatternDeck(in, options);
}

TEST(NecDeck, RefusesWhatNecCannotModel) {
  const long double nan = std::nanl("");
  const long double inf = HUGE_VALL;
  struct Case {
    long double f, O, alfa;
    int n;
    long double wire;
  };
  // Beside zero, negative, NaN and infinite input there are finite traps. A 33.1 mm wire is
  // thicker than the 33.01 mm between turns. 1e-310 MHz gives a wavelength near 3·10^312 m, beyond
  // a double's range. 2147483647 turns of 20 segments overflow an int, so the count must be
  // limited before or without such a product.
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
  // The message has to name both the count asked for and the limit, so that a user can see how far
  // to reduce the turns.
  EXPECT_NE(over.message.find("4005"), std::string::npos) << over.message;
  EXPECT_NE(over.message.find("4000"), std::string::npos) << over.message;
  // A thin helix asks for a grid of ever more cells of its radius.
  const auto thin = Deck(2400, 0.1L, 13.5L, 10, 0.01L);
  EXPECT_FALSE(thin.deck);
  // At O = 0.1 the radius is 0.0159 λ; a 0.9 λ side then holds about 56 cells, and 2 · 57 · 56 =
  // 6384 grid segments alone exceed the limit, whatever the helix needs.
  EXPECT_NE(thin.message.find("4000"), std::string::npos) << thin.message;
}

TEST(NecDeck, WideHelixKeepsTheFeedInsideTheGrid) {
  const auto r = Deck(2400, 3, 13.5L, 5, 2);
  ASSERT_TRUE(r.deck) << r.message;
  EXPECT_EQ(r.deck->geometry.gridCells, 8);
  // At O = 3 the radius is 3 / 2π = 0.477 λ, more than half of the usual 0.9 λ side. The grid has
  // to grow past that side, or the feed's foot would find no node to stand on.
  EXPECT_LT(r.deck->geometry.helixRadius, r.deck->geometry.gridHalfSide);
}

TEST(NecDeck, ExtremeScalesStillFitTheCards) {
  for (const long double f : {0.001L, 1.0L, 1e6L, 1e9L}) {
    model::TDesignInput in = model::ShippedDesignInput();
    in.f = f * 1000000;
    // The options are derived anew for each frequency because the default wire scales with the
    // wavelength, which runs here from 300 km down to 0.3 µm; such numbers also put the longest
    // texts on the cards.
    const auto r = model::NecBandDeck(in, model::NecDefaultOptions(in));
    ASSERT_TRUE(r.deck) << static_cast<double>(f) << ": " << r.message;
    for (const Card& c : Cards(r.deck->text)) {
      EXPECT_LE(c.line.size(), model::NecLongestCard) << c.line;
      if (c.name != "CM")
        for (const std::string& field : c.fields) Num(field);
    }
  }
}

TEST(NecDeck, FeedHeightLiftsTheHelixAndCutsTheFeedNoFinerThanTheHelix) {
  // A helix segment is 1,1/cos 13,5° / 20 = 0,0566 λ: 0,04 λ is one feed segment, 0,2 λ three
  // of 0,067 λ.
  struct Case {
    double heightLambda;
    int feedSegments;
  };
  // Height over helix segment is rounded down, with one as the least: 0.1 / 0.0566 = 1.77 gives 1,
  // 0.2 gives 3.5 and so 3, 0.5 gives 8.8 and so 8, and 0.01 is raised from 0 to 1. Rounding up
  // would make the feed's segments shorter than the helix's.
  for (const Case& c : {Case{0.04, 1}, Case{0.01, 1}, Case{0.1, 1}, Case{0.2, 3}, Case{0.5, 8}}) {
    model::TNecModelOptions o = ShippedOptions();
    o.feedHeightLambda = c.heightLambda;
    const model::TNecDeck deck = PatternDeck(o);
    const double h = c.heightLambda * Lambda;
    const std::vector<Card> cards = Cards(deck.text);
    EXPECT_NEAR(Num(Named(cards, "GM")[0].fields[7]), h, 1e-12) << c.heightLambda;
    const Card feed = Named(cards, "GW")[0];
    EXPECT_EQ(feed.fields[1], std::to_string(c.feedSegments)) << c.heightLambda;
    EXPECT_EQ(feed.fields[7], Named(cards, "GM")[0].fields[7]);
    EXPECT_EQ(deck.geometry.feedSegments, c.feedSegments);
    EXPECT_EQ(deck.geometry.totalSegments, 200 + c.feedSegments + 544);
    EXPECT_NEAR(deck.geometry.helixStart.z, h, 1e-12);
    // The source stays on the feed's first segment, at the reflector.
    EXPECT_EQ(Named(cards, "EX")[0].line, "EX 0 2 1 0 1 0");
  }
}

TEST(NecDeck, SegmentsPerTurn) {
  for (const int perTurn : {8, 20, 40, 100}) {
    model::TNecModelOptions o = ShippedOptions();
    o.segmentsPerTurn = perTurn;
    const model::TNecDeck deck = PatternDeck(o);
    EXPECT_EQ(Named(Cards(deck.text), "GH")[0].fields[1], std::to_string(10 * perTurn));
    // One turn of wire is the hypotenuse over circumference and rise, 0.1414 m here, so 20
    // segments a turn are 7.07 mm long.
    EXPECT_NEAR(deck.geometry.helixSegmentLength, std::hypot(Circumference, Spacing) / perTurn,
                1e-9);
  }
}

TEST(NecDeck, OptionsThatCannotBeModelled) {
  const model::TDesignInput in = model::ShippedDesignInput();
  const long double nan = std::nanl("");
  // Applies one change to the shipped options and demands three things: no deck, a message, and
  // the same refusal from NecGeometry, so that the geometry cannot be had for options the deck
  // rejects.
  auto refused = [&](auto change) {
    model::TNecModelOptions o = ShippedOptions();
    change(o);
    const auto r = model::NecPatternDeck(in, o);
    return !r.deck && !r.message.empty() && !model::NecGeometry(in, o).geometry;
  };
  // The bounds are tight: 0.5 λ passes in the feed height test and 0.51 λ must not. The segments a
  // turn work alike, with 8 and 100 accepted above and 7 and 101 refused.
  for (const long double h : {0.0L, -0.04L, 0.51L, nan, HUGE_VALL})
    EXPECT_TRUE(refused([&](auto& o) { o.feedHeightLambda = h; })) << static_cast<double>(h);
  for (const int perTurn : {7, 101, 0, -20})
    EXPECT_TRUE(refused([&](auto& o) { o.segmentsPerTurn = perTurn; })) << perTurn;
  // 100 λ is a sound number in itself, but at a pitch of 0.0584 λ it would mean over 1700 cells a
  // side and millions of segments.
  for (const long double side : {0.0L, -0.9L, nan, HUGE_VALL, 100.0L})
    EXPECT_TRUE(refused([&](auto& o) { o.sideLambda = side; })) << static_cast<double>(side);
  for (const long double height : {0.0L, -0.25L, nan, 100.0L})
    EXPECT_TRUE(refused([&](auto& o) {
      o.reflector = model::TNecReflector::Cup;
      o.cupHeightLambda = height;
    })) << static_cast<double>(height);
  // Over a ground plane the grid's side and the cup's height do not count.
  EXPECT_FALSE(refused([&](auto& o) {
    o.reflector = model::TNecReflector::Ground;
    o.sideLambda = 0;
    o.cupHeightLambda = nan;
  }));
  // 40 segments a turn for 100 turns pass the limit.
  model::TDesignInput many = in;
  many.n = 100;
  EXPECT_TRUE(model::NecPatternDeck(many, ShippedOptions()).deck);
  model::TNecModelOptions fine = ShippedOptions();
  fine.segmentsPerTurn = 40;
  const auto over = model::NecPatternDeck(many, fine);
  EXPECT_FALSE(over.deck);
  // 100 · 40 + 1 + 544 = 4545, against 2545 with the default 20 segments a turn.
  EXPECT_NE(over.message.find("4545"), std::string::npos) << over.message;
}

TEST(NecDeck, LeftHandHelixIsTheRightHandOneMirrored) {
  model::TNecModelOptions left = ShippedOptions();
  left.winding = model::TNecWinding::Left;
  const model::TNecDeck l = PatternDeck(left);
  const model::TNecDeck r = ShippedDeck();
  const std::vector<Card> lc = Cards(l.text), rc = Cards(r.text);
  ASSERT_EQ(lc.size(), rc.size());
  // NEC-2 winds a negative length left-handed by swapping x and y, starting at (0, r, 0); the
  // quarter turn back about z brings the start over the feed: (x, y) → (y, -x).
  const Card gh = Named(lc, "GH")[0];
  EXPECT_NEAR(Num(gh.fields[3]), -10 * Spacing, 1e-8);
  EXPECT_EQ(Named(lc, "GM")[0].line, "GM 0 0 0 0 -90 0 0 0.005 1");
  const double a = Num(gh.fields[4]);
  // Traced by hand: the swapped helix starts at (0, a), and the turn by -90° takes it to (a, 0),
  // the point where the right-hand helix starts. The feed and grid can therefore stay as they are.
  const double swappedX = 0, swappedY = a;  // the swapped helix's first point
  EXPECT_NEAR(swappedY, l.geometry.helixStart.x, 1e-9);
  EXPECT_NEAR(-swappedX, l.geometry.helixStart.y, 1e-9);
  // Everything else is the right-hand deck's, card for card.
  for (std::size_t i = 0; i < lc.size(); ++i) {
    // These two cards carry the winding and were checked above. The comments name the hand, so
    // they are searched for the wrong word instead of being compared.
    if (lc[i].name == "GH" || lc[i].name == "GM") continue;
    if (lc[i].name == "CM") {
      EXPECT_EQ(lc[i].line.find("right"), std::string::npos) << lc[i].line;
      continue;
    }
    EXPECT_EQ(lc[i].line, rc[i].line);
  }
  EXPECT_NE(l.text.find("left-hand"), std::string::npos);
  EXPECT_NE(r.text.find("right-hand"), std::string::npos);
  EXPECT_EQ(l.geometry.winding, model::TNecWinding::Left);
}

TEST(NecDeck, IdealGroundHasNoWiresAndTheFeedStandsOnIt) {
  model::TNecModelOptions o = ShippedOptions();
  o.reflector = model::TNecReflector::Ground;
  const model::TNecDeck deck = PatternDeck(o);
  const std::vector<Card> cards = Cards(deck.text);
  std::string order;
  for (const Card& c : cards)
    if (order.empty() || !order.ends_with(c.name + " ")) order += c.name + " ";
  EXPECT_EQ(order, "CM CE GH GM GW GE GN PT EX FR RP EN ");
  EXPECT_EQ(Named(cards, "GW").size(), 1u);  // the feed alone
  const Card feed = Named(cards, "GW")[0];
  EXPECT_EQ(feed.fields[4], "0");  // its foot in z = 0, joined to its image
  // GE 1 announces a ground plane, so that a wire end at z = 0 connects to its image, and GN 1
  // makes that plane a perfect conductor. With the free-space GE 0 the feed's foot would hang
  // open.
  EXPECT_EQ(Named(cards, "GE")[0].line, "GE 1");
  EXPECT_EQ(Named(cards, "GN")[0].line, "GN 1");
  const std::vector<Card> rps = Named(cards, "RP");
  ASSERT_EQ(rps.size(), 2u);
  // Nothing radiates below a perfect ground, so the cut covers the upper half alone: 361 points of
  // 0.5° from -90° to 90°, with the axis at k = 180.
  EXPECT_EQ(rps[0].line, "RP 0 361 2 1000 -90 0 0.5 90");
  EXPECT_EQ(rps[1].line, AverageCard);
  EXPECT_EQ(deck.geometry.totalSegments, 201);
  EXPECT_EQ(deck.geometry.gridCells, 0);
  EXPECT_TRUE(model::NecGridNodes(deck.geometry).empty());
  EXPECT_EQ(deck.geometry.feedBase.z, 0);
  EXPECT_NE(deck.text.find("perfect ground plane"), std::string::npos);
  const auto band = model::NecBandDeck(model::ShippedDesignInput(), o);
  ASSERT_TRUE(band.deck);
  EXPECT_EQ(Named(Cards(band.deck->text), "RP")[0].line, "RP 0 91 1 1000 -90 0 2 0");
}

TEST(NecDeck, CupWallsStandOnTheGridsRim) {
  model::TNecModelOptions o = ShippedOptions();
  o.reflector = model::TNecReflector::Cup;
  const model::TNecDeck deck = PatternDeck(o);
  const model::TNecGeometry& g = deck.geometry;
  // Pitch 0,0584 λ: posts on every second rim node, 0,117 λ apart, 8 a side; 0,25 λ high in
  // 3 levels of 0,083 λ; rings cut at every node, 16 segments a side.
  EXPECT_EQ(g.wallStep, 2);
  EXPECT_EQ(g.wallPosts, 32);
  EXPECT_EQ(g.wallLevels, 3);
  EXPECT_NEAR(g.cupHeight, 0.25 * Lambda, 1e-12);
  // Posts: 32 of 3 segments, 96. Rings: 3 levels of 4 sides with 16 segments, 192. Together these
  // are the 288 added to the grid model's 745.
  EXPECT_EQ(g.wallSegments, 3 * 32 + 3 * 4 * 16);
  EXPECT_EQ(g.totalSegments, 745 + 288);
  const std::vector<Card> gw = Named(Cards(deck.text), "GW");
  // The order of the GW cards matters to the loop below: the feed at 0, grid lines at 1 to 34,
  // posts at 35 to 66, ring sides at 67 to 78.
  ASSERT_EQ(gw.size(), 1u + 34 + 32 + 3 * 4);
  EXPECT_EQ(g.firstWallTag, 3 + 34);
  const std::vector<double> nodes = model::NecGridNodes(g);
  auto rim = [&](double v) { return std::fabs(std::fabs(v) - g.gridHalfSide) < 1e-9; };
  auto node = [&](double v) {
    return std::any_of(nodes.begin(), nodes.end(),
                       [&](double n) { return std::fabs(n - v) < 1e-9; });
  };
  std::vector<std::pair<double, double>> posts;
  int tag = g.firstWallTag, segments = 0;
  for (std::size_t i = 35; i < gw.size(); ++i, ++tag) {
    const auto& f = gw[i].fields;
    EXPECT_EQ(f[0], std::to_string(tag));
    const int n = std::stoi(f[1]);
    segments += n;
    EXPECT_NEAR(Num(f[8]), 0.0008 * Lambda, 1e-12);
    if (i < 35 + 32) {
      // A post: straight up from a rim node to the walls' height.
      EXPECT_EQ(f[2], f[5]);
      EXPECT_EQ(f[3], f[6]);
      EXPECT_EQ(Num(f[4]), 0);
      // The comparison can be exact because 0.25 · 0.125 = 0.03125 m fits into the card's 8
      // digits.
      EXPECT_EQ(Num(f[7]), g.cupHeight);
      EXPECT_EQ(n, 3);
      EXPECT_TRUE(node(Num(f[2])) && node(Num(f[3])));
      EXPECT_TRUE(rim(Num(f[2])) || rim(Num(f[3]))) << gw[i].line;
      posts.emplace_back(Num(f[2]), Num(f[3]));
    } else {
      // A ring's side at one of the posts' segment ends, cut at every rim node; every second
      // end, the corners included, meets a post.
      const int level = static_cast<int>(i - 35 - 32) / 4 + 1;
      // Four sides make a ring, so cards 67 to 70 are level 1, 71 to 74 level 2 and 75 to 78 level
      // 3, at a third, two thirds and the whole of the height. These are the ends of a post's 3
      // segments, where the rings can join it.
      EXPECT_NEAR(Num(f[4]), g.cupHeight * level / 3, 1e-9);
      EXPECT_EQ(f[4], f[7]);
      EXPECT_EQ(n, 16);
      int onPosts = 0;
      for (int k = 0; k <= n; ++k) {
        const double x = Num(f[2]) + (Num(f[5]) - Num(f[2])) * k / n;
        const double y = Num(f[3]) + (Num(f[6]) - Num(f[3])) * k / n;
        EXPECT_TRUE(node(x) && node(y) && (rim(x) || rim(y))) << gw[i].line << " end " << k;
        for (const auto& [px, py] : posts)
          if (std::fabs(px - x) < 1e-9 && std::fabs(py - y) < 1e-9) ++onPosts;
      }
      // With posts on every second node, the 17 segment ends of a side meet one at k = 0, 2, … 16,
      // which makes 9. Corner posts count for both sides that share them.
      EXPECT_EQ(onPosts, 9) << gw[i].line;
    }
  }
  EXPECT_EQ(segments, g.wallSegments);
  // unique drops only neighbours that are equal, so the posts must be sorted first; it returns
  // end() when nothing was dropped. A corner written once for each of its sides would show here.
  std::sort(posts.begin(), posts.end());
  EXPECT_EQ(std::unique(posts.begin(), posts.end()), posts.end());  // no post twice
  EXPECT_NE(deck.text.find("cup walls"), std::string::npos);
  // A wider helix has coarser grid cells: posts on every node.
  model::TDesignInput wide = model::ShippedDesignInput();
  wide.O = 1.3L;
  const auto r = model::NecPatternDeck(wide, o);
  ASSERT_TRUE(r.deck) << r.message;
  EXPECT_EQ(r.deck->geometry.wallStep, 1);
  // Posts number 4 · cells / step: 4 · 16 / 2 = 32 for the shipped design, and one for each rim
  // node when the step is 1.
  EXPECT_EQ(r.deck->geometry.wallPosts, 4 * r.deck->geometry.gridCells);
}

TEST(NecDeck, SegmentExtremes) {
  const model::TNecGeometry g = ShippedDeck().geometry;
  const model::TNecSegmentExtremes e = model::NecSegmentExtremes(g);
  // The helix's 0,0566 λ over its 0,008 λ radius, and the grid's pitch, the longest.
  EXPECT_NEAR(e.shortestPerRadius, 0.04 / 0.008, 1e-9);  // the feed: 0,04 λ in one segment
  // The grid's pitch of 0.0584 λ is just longer than the helix's 0.0566 λ segments, so it sets the
  // longest one.
  EXPECT_NEAR(e.longest, g.gridPitch, 1e-15);
  model::TNecModelOptions thick = ShippedOptions();
  thick.wireDiameterMm = 0.05 * Lambda * 1000;
  const model::TNecSegmentExtremes t = model::NecSegmentExtremes(PatternDeck(thick).geometry);
  // Only the radius changed, to 0.025 λ: the feed is still one segment of 0.04 λ, and the ratio
  // drops from 5 to 1.6.
  EXPECT_NEAR(t.shortestPerRadius, 0.04 / 0.025, 1e-9);
}

}  // namespace
