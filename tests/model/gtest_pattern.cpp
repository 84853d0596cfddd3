// SPDX-License-Identifier: GPL-3.0-or-later
// The angle grid, the pattern function, its maximum and the sample values.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/HelixDesign.h"
#include "model/Pattern.h"
#include "model/PolarGeometry.h"

namespace {

model::TPatternParams DefaultParams(int n = 10, long double O = 1.1L, long double alfa = 13.5L) {
  model::TDesignInput in;
  in.f = 2400.0L * 1000000;
  in.O = O;
  in.Alfa = alfa;
  in.n = n;
  return model::PatternParams(model::ComputeHelixDesign(in), n);
}

struct GridCase {
  long double k;
  std::int64_t N;
  long double last;
};

TEST(AngleGrid, CountsAndEnds) {
  // Steps that divide 360 end at +180° even without an exact binary form; others keep the
  // truncated quotient.
  const GridCase cases[] = {
      {36, 10, 180},           {7, 51, 177},        {0.1L, 3600, 180},        {1.1L, 327, 179.7L},
      {0.36L, 1000, 180},      {0.09L, 4000, 180},  {0.18L, 2000, 180},       {0.72L, 500, 180},
      {0.0001L, 3600000, 180}, {0.7L, 514, 179.8L}, {0.3601L, 999, 179.7399L}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.k));
    EXPECT_EQ(model::GridLastIndex(c.k), c.N);
    EXPECT_EQ(model::GridAngle(c.k, 0), -180);
    EXPECT_NEAR(model::GridAngle(c.k, static_cast<long double>(c.N)), c.last, 1e-12L);
  }
  // The middle sample of the 0,1 grid is exactly 0.
  EXPECT_EQ(model::GridAngle(0.1L, 1800), 0.0L);
}

TEST(PatternFactor, IsOneOnTheAxisAndSymmetric) {
  for (int n : {1, 3, 10, 25}) {
    const auto p = DefaultParams(n);
    SCOPED_TRACE(n);
    EXPECT_NEAR(model::PatternFactor(p, 0), 1.0L, 1e-15L);
    for (long double theta : {10.0L, 45.5L, 100.0L, 179.9L})
      EXPECT_EQ(model::PatternFactor(p, theta), model::PatternFactor(p, -theta));
  }
}

TEST(PatternMaximum, NeverBelowOneAndCoversTheGrid) {
  const auto p = DefaultParams();
  const long double m = model::PatternMaximum(p, 0.1L);
  EXPECT_GE(m, 1.0L);
  EXPECT_LT(m, 1.0L + 1e-15L);
  // k = 7 misses 0°: the maximum stays 1 and every normalised value is below 1.
  const long double m7 = model::PatternMaximum(p, 7);
  EXPECT_EQ(m7, 1.0L);
  for (std::int64_t i = 0; i <= model::GridLastIndex(7); ++i)
    EXPECT_LT(model::PatternFactor(p, model::GridAngle(7, static_cast<long double>(i))) / m7, 1.0L);
}

// One stepper serves the run and the maximum: every grid angle once, in order, with its step
// number; a visit that says stop ends the walk there.
TEST(GridStepper, VisitsEveryAngleInOrderAndStopsWhenAsked) {
  std::vector<long double> angles;
  std::vector<std::int64_t> steps;
  EXPECT_TRUE(model::ForEachGridAngle(36, [&](std::int64_t j, long double theta) {
    steps.push_back(j);
    angles.push_back(theta);
    return true;
  }));
  ASSERT_EQ(angles.size(), 11u);
  for (std::size_t j = 0; j < angles.size(); ++j) {
    EXPECT_EQ(steps[j], static_cast<std::int64_t>(j) + 1);
    EXPECT_EQ(angles[j], model::GridAngle(36, static_cast<long double>(j)));
  }
  int visits = 0;
  EXPECT_FALSE(
      model::ForEachGridAngle(0.1L, [&](std::int64_t, long double) { return ++visits < 5; }));
  EXPECT_EQ(visits, 5);

  // A block at a time: the same angles and step numbers, for a block size that does not divide
  // the grid, and the stop.
  std::vector<long double> blockAngles;
  std::vector<long double> buffer(4);
  EXPECT_TRUE(model::ForEachGridBlock(36, buffer, [&](std::int64_t first, std::size_t count) {
    EXPECT_EQ(first, static_cast<std::int64_t>(blockAngles.size()) + 1);
    EXPECT_LE(count, buffer.size());
    blockAngles.insert(blockAngles.end(), buffer.begin(), buffer.begin() + count);
    return true;
  }));
  EXPECT_EQ(blockAngles, angles);
  int blocks = 0;
  EXPECT_FALSE(model::ForEachGridBlock(0.1L, buffer,
                                       [&](std::int64_t, std::size_t) { return ++blocks < 2; }));
  EXPECT_EQ(blocks, 2);
  std::vector<long double> fine;
  model::ForEachGridAngle(0.001L, [&](std::int64_t, long double theta) {
    fine.push_back(theta);
    return true;
  });
  std::vector<long double> fineBlocks, big(512);
  model::ForEachGridBlock(0.001L, big, [&](std::int64_t, std::size_t count) {
    fineBlocks.insert(fineBlocks.end(), big.begin(), big.begin() + count);
    return true;
  });
  EXPECT_EQ(fineBlocks, fine);

  std::int64_t last = 0, told = 0;
  const auto p = DefaultParams();
  const long double m = model::PatternMaximum(p, 0.36L, [&](std::int64_t j) {
    ++told;
    last = j;
  });
  EXPECT_EQ(m, model::PatternMaximum(p, 0.36L));
  EXPECT_EQ(told, 1001);
  EXPECT_EQ(last, 1001);
}

// The polar pass takes an angle's sine and cosine from one reduction: they must be the very
// numbers of separate sin and cos calls, so that F and the pixels are those of the rule.
[[gnu::noinline]] long double CosOnly(long double t) { return std::cos(t); }
[[gnu::noinline]] long double SinOnly(long double t) { return std::sin(t); }
TEST(PolarDirection, IsTheSeparateSineAndCosine) {
  const auto p = DefaultParams();
  int checked = 0;
  model::ForEachGridAngle(0.01L, [&](std::int64_t, long double theta) {
    const long double t = model::PolarEvaluationRadians(theta);
    const model::TDirection d = model::Direction(t);
    EXPECT_EQ(d.Cos, CosOnly(t)) << static_cast<double>(theta);
    EXPECT_EQ(d.Sin, SinOnly(t)) << static_cast<double>(theta);
    EXPECT_EQ(model::PatternFactorAtCos(p, d.Cos), model::PatternFactorAtRadians(p, t));
    ++checked;
    return !HasFailure();
  });
  EXPECT_EQ(checked, 36001);
}

TEST(SampleValue, StaysWithinItsScale) {
  // A wide, short helix has lobes: try a few designs, both scales.
  for (auto [n, O, alfa] : {std::tuple{10, 1.1L, 13.5L}, {3, 2.5L, 30.0L}, {40, 0.5L, 5.0L}}) {
    const auto p = DefaultParams(n, O, alfa);
    for (long double k : {0.1L, 7.0L, 1.1L}) {
      const long double m = model::PatternMaximum(p, k);
      long double top = -1e9L;
      for (std::int64_t i = 0; i <= model::GridLastIndex(k); ++i) {
        const long double F =
            model::PatternFactor(p, model::GridAngle(k, static_cast<long double>(i)));
        const long double a = model::SampleValue(F, m, model::TScale::Absolute, -50);
        const long double db = model::SampleValue(F, m, model::TScale::Decibel, -50);
        EXPECT_GE(a, 0);
        EXPECT_LE(a, 1);
        EXPECT_GE(db, -50);
        EXPECT_LE(db, 0);
        top = std::max(top, a);
      }
      // The largest listed value is 1 when a lobe set the maximum, at most 1 otherwise.
      if (m > 1) {
        EXPECT_EQ(top, 1.0L);
      }
    }
  }
}

TEST(SampleValue, FloorHoldsAtFminAndKeepsEqualValues) {
  EXPECT_EQ(model::SampleValue(1e-6L, 1, model::TScale::Decibel, -50), -50);
  EXPECT_EQ(model::SampleValue(std::pow(10.0L, -50.0L / 20), 1, model::TScale::Decibel, -1000),
            20 * std::log10(std::pow(10.0L, -50.0L / 20)));
  EXPECT_EQ(model::SampleValue(0.5L, 2, model::TScale::Absolute, -50), 0.25L);
}

TEST(PolarSubstitution, OnlyExactZeroIsReplaced) {
  EXPECT_EQ(model::PolarEvaluationRadians(0), model::PolarZeroSubstitute);
  EXPECT_EQ(model::PolarEvaluationRadians(-0.0L), model::PolarZeroSubstitute);
  EXPECT_EQ(model::PolarEvaluationRadians(0.1L), model::DegreesToRadians(0.1L));
  const auto p = DefaultParams();
  EXPECT_NE(model::PatternFactorAtRadians(p, model::PolarEvaluationRadians(0)),
            model::PatternFactor(p, 0));
}

TEST(SampleText, AngleSemicolonValue) {
  EXPECT_EQ(model::SampleText({-179.9L, -1.5e-6L}, ","), "-179,9;-1,5E-6");
  EXPECT_EQ(model::SampleText({0, 0}, "."), "0;0");
  EXPECT_EQ(model::SampleText({180, -50}, ","), "180;-50");
}

}  // namespace
