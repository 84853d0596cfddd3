// SPDX-License-Identifier: GPL-3.0-or-later
// The antenna analysis against figures computed independently with mpmath at 50 digits
// (tests/model/analysis_reference.py: root finding on the continuous pattern, adaptive
// quadrature), sharing no code with the program.
#include <gtest/gtest.h>

#include <cmath>

#include "model/Analysis.h"
#include "model/HelixDesign.h"

namespace {

model::TDesignInput Design(long double fMHz, long double O, long double alfa, int n) {
  model::TDesignInput in;
  in.f = fMHz * 1000000;
  in.O = O;
  in.Alfa = alfa;
  in.n = n;
  in.k = 1;
  in.Fmin = -50;
  return in;
}

struct ReferenceCase {
  const char* name;
  model::TDesignInput in;
  // From the pattern.
  double hpbw, fnbw, sideLobe, frontToBack, directivity;
  // Closed forms.
  double kingWong, classic, hpbwFormula, fnbwFormula, axialRatio;
  // Band and feed against 50 Ω.
  double bandLow, bandHigh, R, vswr, transformer, quarterWaveCm, wireMin, wireMax;
};

const ReferenceCase Cases[] = {
    {"shipped 2400 MHz",
     Design(2400, 1.1L, 13.5L, 10),
     35.3143484175,
     71.6774658597,
     -12.7329366093,
     19.8176387211,
     14.528831478,
     13.0376598091,
     16.8062305217,
     29.0895797454,
     64.3327244368,
     1.05,
     1636.36363636,
     2909.09090909,
     154.0,
     3.08,
     87.7496438739,
     3.125,
     0.75,
     6.25},
    {"433,92 MHz",   Design(433.92L, 0.95L, 12.5L, 7),
     45.3272251999,  97.2706932597,
     -13.1642753072, 13.1642753055,
     12.714050864,   10.0938680919,
     13.0011535242,  45.0807670486,
     99.6978502036,  1.07142857143,
     342.568421053,  609.010526316,
     133.0,          2.66,
     81.5475321515,  17.2842920354,
     4.1482300885,   34.5685840708},
};

TEST(Analysis, AgreesWithTheIndependentReference) {
  for (const ReferenceCase& c : Cases) {
    SCOPED_TRACE(c.name);
    const model::THelixDesign d = model::ComputeHelixDesign(c.in);
    const model::TAnalysis a = model::AnalyseDesign(c.in, d, 50);
    // The grid is 0,01°: crossings are interpolated, nulls lie on the grid.
    ASSERT_TRUE(a.Pattern.HalfPowerBeamwidth && a.Pattern.FirstNullBeamwidth);
    EXPECT_NEAR(*a.Pattern.HalfPowerBeamwidth, c.hpbw, 0.005);
    EXPECT_NEAR(*a.Pattern.FirstNullBeamwidth, c.fnbw, 0.02);
    ASSERT_TRUE(a.Pattern.SideLobeDb && a.Pattern.FrontToBackDb && a.Pattern.DirectivityDbi);
    EXPECT_NEAR(*a.Pattern.SideLobeDb, c.sideLobe, 0.005);
    EXPECT_NEAR(*a.Pattern.FrontToBackDb, c.frontToBack, 1e-6);
    EXPECT_NEAR(*a.Pattern.DirectivityDbi, c.directivity, 0.001);

    EXPECT_NEAR(a.Formulas.GainKingWongDbi, c.kingWong, 1e-9);
    EXPECT_NEAR(a.Formulas.GainClassicDbi, c.classic, 1e-9);
    EXPECT_NEAR(a.Formulas.HalfPowerBeamwidth, c.hpbwFormula, 1e-9);
    EXPECT_NEAR(a.Formulas.FirstNullBeamwidth, c.fnbwFormula, 1e-9);
    EXPECT_NEAR(a.Formulas.AxialRatio, c.axialRatio, 1e-11);
    EXPECT_NEAR(a.Formulas.AxialRatioDb, 20 * std::log10(c.axialRatio), 1e-9);

    EXPECT_NEAR(a.BandFeed.BandLowMHz, c.bandLow, 1e-7);
    EXPECT_NEAR(a.BandFeed.BandHighMHz, c.bandHigh, 1e-7);
    EXPECT_NEAR(a.BandFeed.Resistance, c.R, 1e-9);
    ASSERT_TRUE(a.BandFeed.Vswr && a.BandFeed.TransformerZ);
    EXPECT_NEAR(*a.BandFeed.Vswr, c.vswr, 1e-12);
    EXPECT_NEAR(*a.BandFeed.TransformerZ, c.transformer, 1e-9);
    EXPECT_NEAR(a.BandFeed.QuarterWaveCm, c.quarterWaveCm, 1e-9);
    EXPECT_NEAR(a.BandFeed.WireMinMm, c.wireMin, 1e-9);
    EXPECT_NEAR(a.BandFeed.WireMaxMm, c.wireMax, 1e-9);
  }
}

TEST(Analysis, TheBeamwidthsDoNotDependOnTheRunsStep) {
  model::TDesignInput coarse = Design(2400, 1.1L, 13.5L, 10);
  model::TDesignInput fine = coarse;
  coarse.k = 7;
  fine.k = 0.0001L;
  const model::THelixDesign d = model::ComputeHelixDesign(coarse);
  EXPECT_EQ(model::AnalyseDesign(coarse, d, 50).Pattern.HalfPowerBeamwidth,
            model::AnalyseDesign(fine, d, 50).Pattern.HalfPowerBeamwidth);
}

TEST(Analysis, FiguresThePatternDoesNotHaveStayEmpty) {
  // O = 2: the beam has split, the axis lies 3,76 dB below the strongest direction, so the
  // lobe around the axis has no half-power width; its nulls still bound it.
  {
    const model::TDesignInput in = Design(2400, 2, 13.5L, 10);
    const model::TPatternFigures p =
        model::AnalysePattern(model::PatternParams(model::ComputeHelixDesign(in), in.n));
    EXPECT_FALSE(p.HalfPowerBeamwidth);
    EXPECT_TRUE(p.FirstNullBeamwidth);
  }
  // One turn: F = |cos θ|, a figure eight: −3 dB at ±45°, nulls at ±90°, the back lobe as
  // strong as the front.
  {
    const model::TDesignInput in = Design(2400, 1.1L, 13.5L, 1);
    const model::TPatternFigures p =
        model::AnalysePattern(model::PatternParams(model::ComputeHelixDesign(in), in.n));
    ASSERT_TRUE(p.HalfPowerBeamwidth && p.FirstNullBeamwidth && p.SideLobeDb && p.FrontToBackDb);
    EXPECT_NEAR(*p.HalfPowerBeamwidth, 90, 0.005);
    EXPECT_NEAR(*p.FirstNullBeamwidth, 180, 1e-9);
    EXPECT_NEAR(*p.SideLobeDb, 0, 1e-9);
    EXPECT_NEAR(*p.FrontToBackDb, 0, 1e-6);
    // Directivity of cos²θ over both hemispheres: 2 / (2/3) = 3, 4,77 dBi.
    EXPECT_NEAR(*p.DirectivityDbi, 10 * std::log10(3.0), 1e-6);
  }
  // A pattern that is not a number anywhere gives no figures at all.
  {
    model::TPatternParams broken;
    broken.SinN = std::nanl("");
    const model::TPatternFigures p = model::AnalysePattern(broken);
    EXPECT_FALSE(p.HalfPowerBeamwidth || p.FirstNullBeamwidth || p.SideLobeDb || p.FrontToBackDb ||
                 p.DirectivityDbi);
  }
}

TEST(Analysis, ALineImpedanceThatIsNoImpedanceLeavesTheFeedFiguresEmpty) {
  const model::TDesignInput in = Design(2400, 1.1L, 13.5L, 10);
  const model::THelixDesign d = model::ComputeHelixDesign(in);
  for (long double z0 : {0.0L, -50.0L, std::nanl(""), HUGE_VALL}) {
    const model::TBandFeedFigures f = model::BandAndFeed(in, d, z0);
    EXPECT_FALSE(f.Vswr || f.TransformerZ);
    EXPECT_EQ(f.Resistance, d.R);
  }
  // Below the resistance the ratio turns over.
  EXPECT_NEAR(*model::BandAndFeed(in, d, 300).Vswr, 300 / 154.0, 1e-12);
}

}  // namespace
