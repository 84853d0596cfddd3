// SPDX-License-Identifier: GPL-3.0-or-later
// The model against nec2c itself: the gains it gives, corrected by the average gain, against
// published NEC-4 results; a thick wire's model, its average and its segments; a left-hand
// helix; and the band's figures. Every deck runs once for the whole program, two nec2c at a
// time, written and read under the desktop's locale; without nec2c on PATH the tests skip.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Nec2cRun.h"
#include "model/NecBand.h"
#include "model/NecDeck.h"
#include "model/NecGainCorrection.h"
#include "model/NecModelCheck.h"
#include "model/NecOutput.h"
#include "support/DesktopLocale.h"

namespace {

model::TDesignInput Design(long double fMHz, long double O, long double alfa, int n) {
  model::TDesignInput in = model::ShippedDesignInput();
  in.f = fMHz * 1000000;
  in.O = O;
  in.Alfa = alfa;
  in.n = n;
  return in;
}

// The README's example: 433,92 MHz, O 0,95, Alfa 12,5°, 7 turns over the 0,9 λ grid.
model::TDesignInput Example() { return Design(433.92L, 0.95L, 12.5L, 7); }
const double ExampleLambdaMm = 300000 / 433.92;

model::TNecModelOptions ExampleOptions(double wireLambda, int perTurn = 20) {
  model::TNecModelOptions o = model::NecDefaultOptions(Example());
  o.wireDiameterMm = wireLambda * ExampleLambdaMm;
  o.segmentsPerTurn = perTurn;
  return o;
}

// L. B. Cebik, "Notes on Axial-Mode Helical Antennas in Amateur Service": NEC-4 over a perfect
// ground, 12° pitch, 299,79 MHz (λ = 1 m), a 2 mm wire; gains corrected by the average gain.
struct TCebik {
  int turns;
  long double O;
  double gainDbi;
};
const TCebik Cebik[] = {{5, 1.00L, 8.81}, {10, 1.15L, 12.23}, {10, 0.85L, 10.69}};

model::TNecModelOptions CebikOptions() {
  model::TNecModelOptions o;
  o.wireDiameterMm = 2;
  o.reflector = model::TNecReflector::Ground;
  return o;
}

constexpr int BandFrequencies = 12;

struct TRun {
  std::vector<double> deckMHz;
  model::TNecParseResult parsed;
};

class Nec2c : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (Nec2cPath().empty()) return;
    const std::string problem = UseDesktopLocale();
    ASSERT_TRUE(problem.empty()) << problem;
    std::vector<std::pair<std::string, model::TNecDeckResult>> decks;
    // The band's two halves first, side by side: the longest runs. Twelve frequencies, every
    // 22 MHz, are enough to find its edges.
    const std::vector<model::TNecDeck> band =
        model::NecBandDecks(Example(), ExampleOptions(0.016), BandFrequencies, 2);
    ASSERT_EQ(band.size(), 2u);
    decks.push_back({"band0", {band[0], {}}});
    decks.push_back({"band1", {band[1], {}}});
    decks.push_back({"thick40", model::NecPatternDeck(Example(), ExampleOptions(0.05, 40))});
    decks.push_back({"thick20", model::NecPatternDeck(Example(), ExampleOptions(0.05))});
    decks.push_back({"right", model::NecPatternDeck(Example(), ExampleOptions(0.016))});
    model::TNecModelOptions left = ExampleOptions(0.016);
    left.winding = model::TNecWinding::Left;
    decks.push_back({"left", model::NecPatternDeck(Example(), left)});
    for (const TCebik& c : Cebik)
      decks.push_back(
          {"cebik" + std::to_string(c.turns) + std::to_string(static_cast<int>(c.O * 100)),
           model::NecPatternDeck(Design(299.79L, c.O, 12, c.turns), CebikOptions())});
    std::vector<std::string> texts;
    for (const auto& [name, deck] : decks) {
      ASSERT_TRUE(deck.deck) << name << ": " << deck.message;
      texts.push_back(deck.deck->text);
    }
    const std::vector<TNec2cRun> runs = RunNec2c(texts);
    for (std::size_t i = 0; i < decks.size(); ++i)
      Runs()[decks[i].first] = {decks[i].second.deck->frequenciesMHz,
                                model::ParseNecOutput(runs[i].out, runs[i].err)};
  }
  static std::map<std::string, TRun>& Runs() {
    static std::map<std::string, TRun> runs;
    return runs;
  }
  void SetUp() override {
    if (Nec2cPath().empty())
      GTEST_SKIP() << "nec2c is not on PATH: install Debian's nec2c to check the model against it";
  }
  // The run's only frequency.
  static const model::TNecFrequency& At(const std::string& name) {
    static const model::TNecFrequency none;
    const TRun& run = Runs()[name];
    EXPECT_TRUE(run.parsed.output) << name << ": " << model::FillMessage(run.parsed.message);
    if (!run.parsed.output || run.parsed.output->frequencies.empty()) return none;
    return run.parsed.output->frequencies.front();
  }
};

TEST_F(Nec2c, IdealGroundMeetsPublishedNec4Gains) {
  for (const TCebik& c : Cebik) {
    const std::string name =
        "cebik" + std::to_string(c.turns) + std::to_string(static_cast<int>(c.O * 100));
    const model::TNecFrequency& f = At(name);
    ASSERT_TRUE(f.averageGain) << name;
    const auto gain = model::NecCorrectedHighestGain(f);
    ASSERT_TRUE(gain) << name;
    std::printf("%d turns, C = %.2f λ: %.2f dBi (NEC-4 %.2f), average %.4f, raw %.2f dBi\n",
                c.turns, static_cast<double>(c.O), *gain, c.gainDbi, *f.averageGain,
                *model::NecHighestGain(f));
    EXPECT_NEAR(*gain, c.gainDbi, 0.3) << name;
    EXPECT_NEAR(*f.averageGain, 1, 0.05) << name;
    EXPECT_EQ(model::NecAxis(f)->sense, model::TNecSense::Right);
  }
}

TEST_F(Nec2c, DefaultWireIsSound) {
  const model::TNecFrequency& f = At("right");
  ASSERT_TRUE(f.averageGain);
  EXPECT_NEAR(*f.averageGain, 1, 0.01);
  EXPECT_TRUE(model::NecModelCheck(Example(), ExampleOptions(0.016), f.averageGain).empty());
}

TEST_F(Nec2c, ThickWireIsCorrectedByItsAverage) {
  const model::TNecFrequency& coarse = At("thick20");
  const model::TNecFrequency& fine = At("thick40");
  ASSERT_TRUE(coarse.averageGain && fine.averageGain);
  const double g20 = model::NecCorrectedHighestGain(coarse).value();
  const double g40 = model::NecCorrectedHighestGain(fine).value();
  std::printf(
      "0,05 λ wire: average %.4f (40 a turn %.4f), raw %.2f dBi, corrected %.2f dBi "
      "(40 a turn %.2f dBi), %.1f%+.1fj Ω\n",
      *coarse.averageGain, *fine.averageGain, *model::NecHighestGain(coarse), g20, g40,
      coarse.impedance->real(), coarse.impedance->imag());
  EXPECT_GT(*coarse.averageGain, 1.3);
  EXPECT_LT(*coarse.averageGain, 1.45);
  EXPECT_NEAR(g20, g40, 0.3);
  // The raw gains differ by more than the corrected ones.
  EXPECT_GT(*model::NecHighestGain(coarse) - g20, 1);
  const std::vector<model::TNecFinding> findings =
      model::NecModelCheck(Example(), ExampleOptions(0.05), coarse.averageGain);
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_EQ(findings[0].kind, model::TNecFindingKind::SegmentShort);
  EXPECT_EQ(findings[1].kind, model::TNecFindingKind::AverageGain);
}

TEST_F(Nec2c, LeftHandHelixRadiatesLeftHandCircular) {
  const model::TNecFrequency& right = At("right");
  const model::TNecFrequency& left = At("left");
  const auto r = model::NecCorrectedAxis(right), l = model::NecCorrectedAxis(left);
  ASSERT_TRUE(r && l && right.impedance && left.impedance);
  std::printf(
      "right-hand: RHCP %.2f, LHCP %.2f dBic, %.1f%+.1fj Ω; left-hand: RHCP %.2f, "
      "LHCP %.2f dBic, %.1f%+.1fj Ω\n",
      r->rhcpDbic, r->lhcpDbic, right.impedance->real(), right.impedance->imag(), l->rhcpDbic,
      l->lhcpDbic, left.impedance->real(), left.impedance->imag());
  EXPECT_EQ(l->sense, model::TNecSense::Left);
  EXPECT_GE(l->lhcpDbic - l->rhcpDbic, 20);
  EXPECT_GE(r->rhcpDbic - r->lhcpDbic, 20);
  EXPECT_LE(std::abs(*left.impedance - *right.impedance), 0.05 * std::abs(*right.impedance));
  EXPECT_NEAR(l->lhcpDbic, r->rhcpDbic, 0.05);
}

TEST_F(Nec2c, BandFigures) {
  std::vector<model::TNecOutput> parts;
  std::vector<double> deckMHz;
  for (const char* name : {"band0", "band1"}) {
    const TRun& run = Runs()[name];
    ASSERT_TRUE(run.parsed.output) << name << ": " << model::FillMessage(run.parsed.message);
    ASSERT_EQ(run.parsed.output->frequencies.size(), run.deckMHz.size());
    parts.push_back(*run.parsed.output);
    deckMHz.insert(deckMHz.end(), run.deckMHz.begin(), run.deckMHz.end());
  }
  const model::TNecOutput band = model::NecJoinOutputs(parts);
  ASSERT_EQ(band.frequencies.size(), static_cast<std::size_t>(BandFrequencies));
  for (std::size_t i = 0; i < band.frequencies.size(); ++i) {
    EXPECT_NEAR(band.frequencies[i].mhz, deckMHz[i], 0.01 * deckMHz[i]);  // in order
    ASSERT_TRUE(band.frequencies[i].averageGain) << i;
    EXPECT_NEAR(*band.frequencies[i].averageGain, 1, 0.05) << deckMHz[i];
  }
  // Against the helix's own resistance, 140·Cλ = 133 Ω, as fed through a transformer.
  const double z0 = 140 * 0.95;
  const std::vector<model::TNecBandPoint> points = model::NecBandPoints(band, deckMHz, z0);
  const model::TNecBandFigures f = model::NecBandFigures(points, 433.92);
  auto edge = [](const std::optional<double>& e) { return e ? *e : 0.0; };
  std::printf(
      "peak %.2f dBi at %.1f MHz; gain -3 dB %.1f … %.1f, AR 3 dB %.1f … %.1f, VSWR 2 "
      "(%.0f Ω) %.1f … %.1f MHz (0: beyond the run)\n",
      edge(f.peakGainDbi), edge(f.peakMHz), edge(f.gain.lowMHz), edge(f.gain.highMHz),
      edge(f.axialRatio.lowMHz), edge(f.axialRatio.highMHz), z0, edge(f.vswr.lowMHz),
      edge(f.vswr.highMHz));
  for (std::size_t i = 0; i < points.size(); ++i) {
    const model::TNecBandPoint& p = points[i];
    const auto z = *band.frequencies[i].impedance;
    std::printf("  %.2f MHz: %.2f dBi (raw %.2f), AR %.2f dB, %.1f%+.1fj Ω, VSWR %.2f\n", p.mhz,
                edge(p.gainDbi), edge(p.rawGainDbi), edge(p.axialRatioDb), z.real(), z.imag(),
                edge(p.vswr));
  }
  ASSERT_TRUE(f.peakGainDbi && f.peakMHz);
  EXPECT_GT(*f.peakGainDbi, 12);
  EXPECT_GT(*f.peakMHz, 433.92);  // the gain peaks above the design circumference of 0,95 λ
  EXPECT_TRUE(f.gain.found && f.gain.lowMHz && f.gain.highMHz);
  // The run starts at O = 3/4 λ, where the axis is still circular: the axial-ratio band
  // reaches below the run.
  EXPECT_TRUE(f.axialRatio.found);
  EXPECT_FALSE(f.axialRatio.lowMHz);
  EXPECT_TRUE(f.axialRatio.highMHz);
  EXPECT_TRUE(f.vswr.found);
  // Straight on a 50 Ω line the helix is nowhere matched.
  EXPECT_FALSE(model::NecBandFigures(model::NecBandPoints(band, deckMHz, 50), 433.92).vswr.found);
}

}  // namespace
