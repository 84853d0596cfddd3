// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep's step plans, step parameters, half-circle maximum, radii and trace geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/HelixDesign.h"
#include "model/Pattern.h"
#include "model/Sweep.h"
#include "platform/text/NumberText.h"

namespace {

using model::TSweepParameter;
using model::TSweepRange;

// Lists a plan's values in step order. The counter starts at -1 and is raised before use, so the
// first value is that of step 0 and the last that of Count - 1.
std::vector<long double> Values(const model::TSweepPlan& plan) {
  std::vector<long double> v;
  long double counter = -1;
  for (std::int64_t i = 0; i < plan.Count; ++i) {
    counter += 1;
    v.push_back(model::SweepValue(plan, counter));
  }
  return v;
}

// Formats with four significant digits and a decimal comma, so 0.5195 gives "0,5195" and trailing
// zeros are dropped.
std::string Text4(long double x) { return numtext::FloatToStrF(x, 4, 0, ","); }

// PK intervals need PK + 1 values, so PK = 1 yields just the two ends. The first value must be
// exact; the last is computed from the step and may differ by rounding.
TEST(SweepPlan, OneStepPerPkPlusBothEnds) {
  struct Case {
    TSweepParameter p;
    TSweepRange r;
    int PK;
    std::int64_t count;
    long double first, last;
  };
  // A range holds O, Alfa and the turns, then the end of the sweep. The swept parameter's own
  // field is the start: {1, 5, 10, 89} swept over Alfa runs from 5 to 89. Without the fifth field
  // the turns are divided like the others, hence 2 values from 3 to 50 with PK = 1.
  const Case cases[] = {
      {TSweepParameter::O, {0.5L, 13.5L, 10, 20}, 1, 2, 0.5L, 20},
      {TSweepParameter::Alfa, {1, 5, 10, 89}, 1, 2, 5, 89},
      {TSweepParameter::N, {1, 5, 3, 50}, 1, 2, 3, 50},
      {TSweepParameter::O, {0.5L, 13.5L, 10, 20}, 1000, 1001, 0.5L, 20},
      {TSweepParameter::N, {1, 5, 2.5L, 5.5L, false}, 3, 4, 2.5L, 5.5L},
  };
  for (const auto& c : cases) {
    const auto plan = *model::SweepPlan(c.p, c.r, c.PK);
    ASSERT_EQ(plan.Count, c.count);
    const auto v = Values(plan);
    EXPECT_EQ(v.front(), c.first);
    EXPECT_NEAR(static_cast<double>(v.back()), static_cast<double>(c.last), 1e-12);
  }
}

TEST(SweepPlan, CircumferenceStepTexts) {
  const auto plan = *model::SweepPlan(TSweepParameter::O, {0.5L, 5, 10, 20}, 1000);
  // The step is 19.5 / 1000 = 0.0195, so the second value is 0.5195.
  EXPECT_EQ(plan.Step, (20 - 0.5L) / 1000);
  const auto v = Values(plan);
  EXPECT_EQ(Text4(v[0]), "0,5");
  EXPECT_EQ(Text4(v[1]), "0,5195");
  EXPECT_EQ(Text4(v[1000]), "20");
}

// With the whole-turn flag set, the step is one turn and PK has no effect. From 2.5 to 5 the
// values are 2.5, 3.5, 4.5 and 5.5, so the last one may lie past the given end.
TEST(SweepPlan, WholeTurnsIgnoreStepCount) {
  struct Case {
    long double from, to;
    std::vector<std::string> texts;  // empty: only the count is checked
    std::int64_t count;
  };
  const Case cases[] = {
      {3, 50, {}, 48},
      {2.5L, 5, {"2,5", "3,5", "4,5", "5,5"}, 4},
      {2, 7, {"2", "3", "4", "5", "6", "7"}, 6},
  };
  for (const int PK : {1, 1000, 999999}) {
    for (const auto& c : cases) {
      const auto plan = *model::SweepPlan(TSweepParameter::N, {1, 5, c.from, c.to, true}, PK);
      EXPECT_EQ(plan.Count, c.count);
      const auto v = Values(plan);
      // The 48-value case lists no texts and is recognised by its count. Its values must be
      // exactly 3, 4 and so on up to 50.
      if (c.count == 48) {
        for (std::size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i], 3 + static_cast<long double>(i));
      }
      for (std::size_t i = 0; i < c.texts.size(); ++i) EXPECT_EQ(Text4(v[i]), c.texts[i]);
    }
  }
}

// A plan whose steps cannot be counted is refused rather than overflowing: whole turns up to a
// huge end, exactly at and just past the most steps a block may have.
TEST(SweepPlan, RefusesStepCountsThatDoNotFit) {
  // Sweeps whole turns, so the number of values is to - from + 1 for whole ends and PK = 10 plays
  // no part.
  auto whole = [](long double from, long double to) {
    return model::SweepPlan(TSweepParameter::N, {1, 5, from, to, true}, 10);
  };
  EXPECT_FALSE(whole(1, 1e308L).has_value());
  EXPECT_FALSE(whole(1, 1e4000L).has_value());
  EXPECT_FALSE(whole(1, 9.3e18L).has_value());  // past a 64-bit integer
  // From 1 to 2147483649 there are 2147483649 values, one more than MostSweepSteps; ending one
  // turn earlier is just allowed.
  EXPECT_FALSE(whole(1, 2147483649.0L).has_value());
  const auto most = whole(1, 2147483648.0L);
  // The plan is dereferenced next, so a refusal has to end the test here.
  ASSERT_TRUE(most.has_value());
  EXPECT_EQ(most->Count, model::MostSweepSteps);
  // Fractional steps: PK + 1 always fits; a step that overflows does not.
  EXPECT_EQ(model::SweepPlan(TSweepParameter::O, {1e-300L, 5, 3, 1e300L}, 2147483647)->Count,
            2147483648LL);
  // Both ends are finite, but their difference, 2e4932, exceeds the largest 80-bit long double and
  // becomes infinite, so no usable step exists.
  EXPECT_FALSE(model::SweepPlan(TSweepParameter::O, {-1e4932L, 5, 3, 1e4932L}, 1).has_value());
}

// In wavelengths the sweep's parameters are the design's divided by Lambda.
TEST(SweepParams, AgreeWithTheDesignInWavelengths) {
  struct Case {
    long double O, Alfa;
    int n;
  };
  for (const Case c : {Case{1.1L, 13.5L, 10}, Case{0.8L, 12, 3}, Case{1.4L, 16, 25}}) {
    model::TDesignInput in;
    // The frequency sets only the wavelength. It cancels once lengths are divided by Lambda, which
    // is why the sweep functions need no frequency.
    in.f = 2400.0L * 1000000;
    in.O = c.O;
    in.Alfa = c.Alfa;
    in.n = c.n;
    in.k = 1;
    in.Fmin = -50;
    const auto d = model::ComputeHelixDesign(in);
    const auto ref = model::PatternParams(d, c.n);
    const auto p = model::SweepPatternParams(c.O, c.Alfa, c.n);
    EXPECT_EQ(p.n, c.n);
    // The two sides reach the same ratios by different arithmetic, so they are compared within a
    // tolerance and not for equality.
    EXPECT_NEAR(static_cast<double>(p.RZoverLambda), static_cast<double>(ref.RZoverLambda), 1e-15);
    EXPECT_NEAR(static_cast<double>(p.LZoverLambda), static_cast<double>(ref.LZoverLambda), 1e-15);
    EXPECT_NEAR(static_cast<double>(p.P), static_cast<double>(ref.P), 1e-15);
    EXPECT_NEAR(static_cast<double>(p.SinN), static_cast<double>(ref.SinN), 1e-15);
    for (long double theta : {-150.0L, -20.0L, 0.5L, 45.0L, 179.0L}) {
      EXPECT_NEAR(static_cast<double>(model::PatternFactor(p, theta)),
                  static_cast<double>(model::PatternFactor(ref, theta)), 1e-12);
    }
  }
}

TEST(SweepParams, RealTurnsAndTheSweptValue) {
  // Turns may be fractional here. SweepStepParams takes the two fixed parameters from the range
  // and puts the step's value in place of the swept one; the range's end, 0 in this test, has no
  // influence.
  const TSweepRange r{1.1L, 13.5L, 3.5L, 0};
  const auto p = model::SweepPatternParams(1.1L, 13.5L, 3.5L);
  EXPECT_EQ(p.n, 3.5L);
  EXPECT_EQ(p.SinN, std::sin(model::Pi / (3.5L * 2)));
  // For n = 3.5 the fraction is (2n + 1) / 2n = 8/7. The expression repeats the order of the
  // model's operations, since the equality is exact.
  EXPECT_EQ(p.P, p.LZoverLambda / ((3.5L * 2 + 1) / (3.5L * 2) + p.RZoverLambda));
  const auto o = model::SweepStepParams(TSweepParameter::O, r, 2);
  EXPECT_EQ(o.RZoverLambda, model::SweepPatternParams(2, 13.5L, 3.5L).RZoverLambda);
  const auto a = model::SweepStepParams(TSweepParameter::Alfa, r, 40);
  EXPECT_EQ(a.RZoverLambda, model::SweepPatternParams(1.1L, 40, 3.5L).RZoverLambda);
  const auto n = model::SweepStepParams(TSweepParameter::N, r, 7);
  EXPECT_EQ(n.n, 7);
  // The number of turns does not enter RZoverLambda, so sweeping N leaves it as it was.
  EXPECT_EQ(n.RZoverLambda, p.RZoverLambda);
}

// The maximum covers Trunc(PU / 2) angles from 0° upward and leaves 180° out.
TEST(SweepMaximum, HalfCircleAngles) {
  for (const auto& p :
       {model::SweepPatternParams(1.1L, 13.5L, 10), model::SweepPatternParams(2.5L, 30, 3),
        model::SweepPatternParams(0.5L, 5, 50)}) {
    for (const int PU : {36, 37, 1800}) {
      // The search starts from 1, so the maximum cannot fall below 1 even if every sampled value
      // does.
      long double expected = 1;
      const long double a = 360.0L / PU;
      // The integer division sets the last angle. PU = 36 gives 18 angles up to 170°; PU = 37 also
      // gives 18, in steps of about 9.73°, and ends near 165.4°.
      for (int k = 0; k < PU / 2; ++k)
        expected = std::fmax(expected, model::PatternFactor(p, k * a));
      EXPECT_EQ(model::SweepHalfCircleMaximum(p, PU), expected);
    }
  }
}

TEST(SweepMaximum, NeverBelowOne) {
  // A short helix of one turn: every sampled value stays below 1 away from the axis, and at
  // 0° the value is 1 only up to rounding.
  const auto p = model::SweepPatternParams(0.5L, 5, 1);
  // With 36 angles the half circle is sampled every 10°, starting on the axis.
  const long double m = model::SweepHalfCircleMaximum(p, 36);
  EXPECT_GE(m, 1);
  EXPECT_NEAR(static_cast<double>(m), 1, 1e-12);
}

// On the absolute scale the radius is 202 * F / m. On the decibel scale it falls linearly from 202
// at 0 dB to 0 at Fmin, and anything lower stays at the centre. That includes F = 0, whose
// logarithm is minus infinity.
TEST(SweepRadius, ScalesAndFloor) {
  using model::TScale;
  struct Case {
    long double F, m;
    TScale scale;
    long double Fmin, r;
  };
  // This is the factor that lies at -25 dB, about 0.056. It is halfway to a floor of -50, so its
  // radius is 101, half the outer one.
  const long double quarter = std::pow(10.0L, -25.0L / 20);
  const Case cases[] = {
      {1, 1, TScale::Absolute, -50, 202},
      {0.5L, 1, TScale::Absolute, -50, 101},
      {2, 4, TScale::Absolute, -50, 101},
      {5, 4, TScale::Absolute, -50, 252.5L},  // beyond the outer circle, not held
      {1, 1, TScale::Decibel, -50, 202},
      {quarter, 1, TScale::Decibel, -50, 101},
      {std::pow(10.0L, -50.0L / 20), 1, TScale::Decibel, -50, 0},
      {1e-9L, 1, TScale::Decibel, -50, 0},
      {0, 1, TScale::Decibel, -3, 0},
      {std::pow(10.0L, -1.5L / 20), 1, TScale::Decibel, -3, 101},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(static_cast<double>(model::SweepRadius(c.F, c.m, c.scale, c.Fmin)),
                static_cast<double>(c.r), 1e-9);
  }
}

// The four labels divide the range from Fmin to 0 into fifths, counted from the centre outward:
// for Fmin = -7.5 and j = 1 the value is -7.5 * 4/5 = -6.
TEST(SweepRadius, LabelTexts) {
  struct Case {
    long double Fmin;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {-50, {"-40", "-30", "-20", "-10"}},
      {-3, {"-2,4", "-1,8", "-1,2", "-0,6"}},
      {-1000, {"-800", "-600", "-400", "-200"}},
      {-7.5L, {"-6", "-4,5", "-3", "-1,5"}},
  };
  for (const auto& c : cases) {
    for (int j = 1; j <= 4; ++j) {
      EXPECT_EQ(numtext::FloatToStrF(model::SweepRadiusLabelValue(c.Fmin, j), 3, 0, ","),
                c.texts[static_cast<std::size_t>(j - 1)]);
    }
  }
}

// Every point is PolarPoint of its angle at the radius of its value, on both scales.
TEST(SweepTrace, AnglesAndOpenEnd) {
  struct Scale {
    model::TScale scale;
    long double Fmin;
  };
  const Scale scales[] = {
      {model::TScale::Absolute, -50}, {model::TScale::Decibel, -50}, {model::TScale::Decibel, -3}};
  // One trace object serves all the cases, so a run with 36 points follows one with 1800.
  // SweepTraceInto must replace the earlier contents and not append to them.
  model::TSweepTrace t;
  for (const auto& p :
       {model::SweepPatternParams(1.1L, 13.5L, 10), model::SweepPatternParams(3.7L, 40, 2.5L)}) {
    for (const Scale& s : scales) {
      for (const int PU : {36, 37, 1800}) {
        const long double m = model::SweepHalfCircleMaximum(p, PU);
        model::SweepTraceInto(p, PU, m, s.scale, s.Fmin, t);
        ASSERT_EQ(t.Points.size(), static_cast<std::size_t>(PU));
        const long double r0 =
            model::SweepRadius(model::PatternFactor(p, -180), m, s.scale, s.Fmin);
        // The trace starts at -180°, straight below the centre, because y grows downward: the
        // start is at 202 + r0, rounded to the nearest pixel.
        EXPECT_EQ(t.Start, (model::TPixel{202, static_cast<int>(std::nearbyint(202 + r0))}));
        const long double a = 360.0L / PU;
        long double j = -1;
        for (int k = 0; k < PU; ++k) {
          j += 1;
          // The angle is worked out from its index each time. Adding the step repeatedly would let
          // rounding build up, for example with PU = 37, where 360 / 37 has no exact binary form.
          const long double theta = j * a - 180;
          const long double r =
              model::SweepRadius(model::PatternFactor(p, theta), m, s.scale, s.Fmin);
          // An ASSERT, so that a wrong trace stops at its first bad point and does not report up
          // to 1800 of them.
          ASSERT_EQ(t.Points[static_cast<std::size_t>(k)], model::PolarPoint(202, theta, r));
        }
      }
    }
  }
  // PU 36: the last point lies at 170°, one step short of closing the trace.
  const auto p = model::SweepPatternParams(1.1L, 13.5L, 10);
  model::SweepTraceInto(p, 36, 1, model::TScale::Decibel, -50, t);
  EXPECT_EQ(t.Points.back(), model::PolarPoint(202, 170,
                                               model::SweepRadius(model::PatternFactor(p, 170), 1,
                                                                  model::TScale::Decibel, -50)));
}

// The angle table depends only on the number of angles, so asking for the same count again must
// leave it in place, while another count refills it to the new size.
TEST(SweepTrace, AnglesAreWorkedOutOncePerAngleCount) {
  model::TSweepAngles a;
  model::SweepAnglesInto(37, a);
  ASSERT_EQ(a.Theta.size(), 37u);
  EXPECT_EQ(a.Theta.front(), -180);
  EXPECT_NEAR(static_cast<double>(a.Theta.back()), 180 - 360.0 / 37, 1e-12);
  // The address of the data reveals a reallocation: it has to be the same after the second call
  // with 37.
  const long double* before = a.Theta.data();
  model::SweepAnglesInto(37, a);
  EXPECT_EQ(a.Theta.data(), before);
  model::SweepAnglesInto(36, a);
  ASSERT_EQ(a.Theta.size(), 36u);
  EXPECT_EQ(a.Theta.back(), 170);
  // Index 18 is 18 * 10 - 180 = 0 exactly. Here zero stays zero, with sine 0 and cosine 1, unlike
  // PolarEvaluationRadians, which replaces an exact 0.
  EXPECT_EQ(a.Theta[18], 0);
  EXPECT_EQ(a.Sin[18], 0);
  EXPECT_EQ(a.Cos[18], 1);
}

// At 0° the trace points to the top of the plot: the radius of 202 is subtracted from the centre's
// y of 202, which gives 0.
TEST(SweepTrace, MainLobePointsUp) {
  const auto p = model::SweepPatternParams(1.1L, 13.5L, 10);
  model::TSweepTrace t;
  const long double m = model::SweepHalfCircleMaximum(p, 36);
  model::SweepTraceInto(p, 36, m, model::TScale::Absolute, -50, t);
  EXPECT_EQ(t.Points[18], (model::TPixel{202, 0}));  // 0°: F = m, on the outer circle
}

// Angles are measured from the top, clockwise on the screen, so 90° points right and 0° up. A huge
// radius must be limited before it is converted to an integer, because an out-of-range conversion
// is undefined, and the limiting must not move the point off its ray.
TEST(SweepPoint, FarRadiiStayOnTheirRay) {
  const model::TPixel far = model::SweepPoint(90, 1e30L);
  EXPECT_EQ(far.y, 202);
  EXPECT_GT(far.x, 100000);
  // Multiplying infinity by the zero sine of 0° would give NaN, so x holds the centre value only
  // if the radius is made finite first.
  const model::TPixel inf = model::SweepPoint(0, INFINITY);
  EXPECT_EQ(inf.x, 202);
  EXPECT_LT(inf.y, -100000);
  // A radius that is not a number has no place on the ray and falls back to the centre.
  EXPECT_EQ(model::SweepPoint(45, NAN), (model::TPixel{202, 202}));
  EXPECT_EQ(model::SweepPoint(90, 101), (model::TPixel{303, 202}));
}

// TruncPixel has to agree with std::trunc, which rounds toward zero: -1.5 gives -1 and -0.25 gives
// 0, where rounding down would give -2 and -1.
TEST(SweepPoint, TruncPixelIsTrunc) {
  // The values with long runs of nines stay just below 1 and 202 in an 80-bit long double, so they
  // must give 0 and 201. Passing them through a double would round them up to the whole number.
  const long double cases[] = {0,
                               0.5L,
                               0.9999999999999999999L,
                               1,
                               1.5L,
                               2.5L,
                               202,
                               201.99999999999999999L,
                               202.5L,
                               403.75L,
                               -0.25L,
                               -0.5L,
                               -1,
                               -1.5L,
                               -2.5L,
                               -202.9L,
                               1e6L,
                               -1e6L,
                               1e6L + 0.5L,
                               123456789.75L};
  for (const long double x : cases) {
    EXPECT_EQ(model::TruncPixel(x), static_cast<std::int64_t>(std::trunc(x)))
        << static_cast<double>(x);
    EXPECT_EQ(model::TruncPixel(-x), static_cast<std::int64_t>(std::trunc(-x)));
  }
  // Walks from about -1000.12 to 999.88 in steps of roughly 0.01, crossing zero and every whole
  // number between.
  long double x = -1000.123456789L;
  for (int i = 0; i < 200000; ++i) {
    x += 0.0100000001L;
    ASSERT_EQ(model::TruncPixel(x), static_cast<std::int64_t>(std::trunc(x)))
        << static_cast<double>(x);
  }
}

// The polar grid's diameters: the sweep's plot rounds their ends to the nearest pixel, the
// polar chart truncates them (one pixel apart here, where c + s = 376,94).
TEST(PolarFrame, Diameters) {
  using model::TPixelRounding;
  // For D = 404 the centre is 202. A diameter 30° off an axis reaches 202 * 0.866 = 174.94 one way
  // and 101 the other, so its ends are 27.06, 376.94, 101 and 303. Only 376.94 depends on the
  // rounding: 377 or 376. For D = 259 the centre is 129.5, and truncation gives 129, while 64.75
  // and 194.25 become 64 and 194.
  const struct {
    int D;
    TPixelRounding rounding;
    int inset;
    std::vector<model::TSegment> expected;
  } cases[] = {
      {model::SweepPlotSize,
       TPixelRounding::Nearest,
       40,
       {{{0, 202}, {404, 202}},
        {{202, 0}, {202, 404}},
        {{27, 101}, {377, 303}},
        {{101, 27}, {303, 377}},
        {{27, 303}, {377, 101}},
        {{303, 27}, {101, 377}}}},
      {404,
       TPixelRounding::Truncate,
       40,
       {{{0, 202}, {404, 202}},
        {{202, 0}, {202, 404}},
        {{27, 101}, {376, 303}},
        {{101, 27}, {303, 376}},
        {{27, 303}, {376, 101}},
        {{303, 27}, {101, 376}}}},
      {259,
       TPixelRounding::Truncate,
       25,
       {{{0, 129}, {259, 129}},
        {{129, 0}, {129, 259}},
        {{17, 64}, {241, 194}},
        {{64, 17}, {194, 241}},
        {{17, 194}, {241, 64}},
        {{194, 17}, {64, 241}}}},
  };
  for (const auto& c : cases) {
    // In these cases the inset is a tenth of D without its fraction: 40.4 gives 40 and 25.9 gives
    // 25.
    EXPECT_EQ(model::PolarGridInset(c.D, c.rounding), c.inset) << c.D;
    const auto d = model::PolarGridDiameters(c.D, c.rounding);
    // The loop indexes both lists by the same i, so their sizes must match first. The order of the
    // diameters and the direction from one end to the other are checked too.
    ASSERT_EQ(d.size(), c.expected.size());
    for (std::size_t i = 0; i < d.size(); ++i) {
      EXPECT_EQ(d[i].from, c.expected[i].from) << c.D << " " << i;
      EXPECT_EQ(d[i].to, c.expected[i].to) << c.D << " " << i;
    }
  }
}

}  // namespace
