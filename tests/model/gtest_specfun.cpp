// SPDX-License-Identifier: GPL-3.0-or-later
// The sums of the special functions calculator: precision, values against known function
// values and the rule's biases, symmetries, and independence from slicing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/SpecialFunctions.h"
#include "platform/text/NumberText.h"

namespace {

using model::TPrecisionStatus;

// Reference values of the functions.
constexpr long double Si1 = 0.946083070367183015L;
constexpr long double Ci1 = 0.337403922900968135L;
constexpr long double FresnelC1 = 0.779893400376822829L;
constexpr long double FresnelS1 = 0.438259147390354766L;
constexpr long double J0at1 = 0.765197686557966552L;
constexpr long double J1at1 = 0.440050585744933516L;

// Takes the sum by value, so the caller's start state stays at step 0 and can be run again. All
// the steps go through a single Advance call, the unbroken run that the slice tests compare
// against.
template <typename Sum>
Sum RunAll(Sum s) {
  model::Advance(s, s.Steps);
  return s;
}

TEST(SpecfunPrecision, TruncatesAndBoundsTheStepCount) {
  struct Case {
    long double value;
    TPrecisionStatus status;
    std::int32_t N;
  } const cases[] = {
      {1e6L, TPrecisionStatus::Valid, 1000000},
      {2.7L, TPrecisionStatus::Valid, 2},
      {1, TPrecisionStatus::Valid, 1},
      {2147483647.9L, TPrecisionStatus::Valid, 2147483647},
      {0.5L, TPrecisionStatus::NotPositive, 0},
      {0, TPrecisionStatus::NotPositive, 0},
      {-3, TPrecisionStatus::NotPositive, 0},
      {2147483648.0L, TPrecisionStatus::TooLarge, 0},
      {9999999999.0L, TPrecisionStatus::TooLarge, 0},
      {1e300L, TPrecisionStatus::TooLarge, 0},
  };
  for (const auto& c : cases) {
    const auto p = model::PrecisionSteps(c.value);
    EXPECT_EQ(p.Status, c.status) << static_cast<double>(c.value);
    EXPECT_EQ(p.N, c.N) << static_cast<double>(c.value);
  }
}

TEST(SpecfunSiCi, OneMillionStepsAtOne) {
  const auto sum = RunAll(model::StartSiCi(1, 1000000));
  EXPECT_EQ(sum.Steps, 1000001);
  const auto r = model::SiCiResult(sum);
  EXPECT_NEAR(static_cast<double>(r.Si), static_cast<double>(Si1), 2e-6);
  EXPECT_NEAR(static_cast<double>(r.Ci), static_cast<double>(Ci1), 2e-6);
  // These digits belong to the rule, not to the exact functions: Si(1) is 0.9460831 to seven
  // places and the sum gives 0.9460837. A more accurate summation would break both texts.
  EXPECT_EQ(numtext::FloatToStrF(r.Si, 7, 0, ","), "0,9460837");
  EXPECT_EQ(numtext::FloatToStrF(r.Ci, 7, 0, ","), "0,3374028");
}

// Si is odd; the real part of Ci at −x is Ci(x).
TEST(SpecfunSiCi, NegativeArgumentOddSiEvenCi) {
  // The equalities are exact, so a negative x has to go through the same rounding as a positive
  // one, with only the sign of Si changed.
  const auto pos = model::SiCiResult(RunAll(model::StartSiCi(1, 100000)));
  const auto neg = model::SiCiResult(RunAll(model::StartSiCi(-1, 100000)));
  EXPECT_EQ(neg.Si, -pos.Si);
  EXPECT_EQ(neg.Ci, pos.Ci);
  EXPECT_GT(neg.Ci, 0.33L);  // Ci(1) = 0,3374…, not −0,3374…
}

TEST(SpecfunSiCi, FirstPointIsTwoStepsOutAndThereAreNPlusOneTerms) {
  // With N = 1 and x = 1: h = 1, terms at t = 2 and t = 3.
  const auto sum = RunAll(model::StartSiCi(1, 1));
  EXPECT_EQ(sum.Steps, 2);
  // Compared bit for bit, so the order of operations counts: sine times h, then divided by t, with
  // t = 2 added before t = 3.
  EXPECT_EQ(sum.A, std::sin(2.0L) * 1 / 2 + std::sin(3.0L) * 1 / 3);
  EXPECT_EQ(sum.B, (1 - std::cos(2.0L)) * 1 / 2 + (1 - std::cos(3.0L)) * 1 / 3);
  const auto r = model::SiCiResult(sum);
  // Euler's constant enters with nine decimals. Writing more digits in the model would change Ci
  // and fail this equality.
  EXPECT_EQ(r.Ci, std::log(1.0L) + 0.577215665L - sum.B);
}

// On 0 to 1 the cosine integrand falls from 1 to 0, so left ends overshoot by about h/2 = 5e-7.
// The sine integrand rises from 0 to 1 and falls short by as much. Both errors fit the 1e-6
// tolerance, and the two one-sided checks fix their direction. For x = -1 the integrands, which
// depend on t squared, are unchanged and only the sign of h turns the results.
TEST(SpecfunFresnel, LeftEndRuleBiasesCUpAndSDown) {
  const auto r = model::FresnelResult(RunAll(model::StartFresnel(1, 1000000)));
  EXPECT_NEAR(static_cast<double>(r.C), static_cast<double>(FresnelC1), 1e-6);
  EXPECT_NEAR(static_cast<double>(r.S), static_cast<double>(FresnelS1), 1e-6);
  EXPECT_GT(r.C, FresnelC1);
  EXPECT_LT(r.S, FresnelS1);
  const auto neg = model::FresnelResult(RunAll(model::StartFresnel(-1, 1000000)));
  EXPECT_EQ(neg.C, -r.C);
  EXPECT_EQ(neg.S, -r.S);
}

TEST(SpecfunFresnel, ZeroGivesZero) {
  const auto r = model::FresnelResult(RunAll(model::StartFresnel(0, 1000)));
  EXPECT_EQ(r.C, 0);
  EXPECT_EQ(r.S, 0);
  // The comparisons with 0 above would also hold for -0; the texts must be a bare 0.
  EXPECT_EQ(numtext::FloatToStr(r.C, ","), "0");
  EXPECT_EQ(numtext::FloatToStr(r.S, ","), "0");
}

TEST(SpecfunFresnel, StepsOfTwoTenThousandthsUpToTwo) {
  // x = 2, N = 1e4: h = 0,0002, and the sum stops before t = 2.
  auto sum = model::StartFresnel(2, 10000);
  EXPECT_EQ(sum.h, 2.0L / 10000);
  // The terms are numbered from 0, so after 9999 of them only number 9999 is left, at t = 9999 *
  // 0.0002 = 1.9998.
  model::Advance(sum, 9999);
  const long double before = sum.S;
  model::Advance(sum, 1);
  // The point is index times h, not a running total of h; accumulated rounding would spoil the
  // exact comparison below.
  const long double last = 9999 * sum.h;
  EXPECT_EQ(sum.S, before + std::sin(model::HalfPi * last * last) * sum.h);
  EXPECT_NEAR(static_cast<double>(last), 1.9998, 1e-15);
}

TEST(SpecfunBessel, CasesOfTheRule) {
  const std::int32_t N = 1000000;
  // Left ends differ from the trapezoid rule by half the difference of the end values over N. The
  // integrand is 1 at t = 0 and cos(n * pi) at t = pi, so odd orders gain (1 + 1) / 2 / N = 1/N
  // and even orders gain nothing. That is why only the rows with n = 1 and n = -1 add the bias.
  const long double bias = 1.0L / N;
  struct Case {
    std::int32_t n;
    long double x;
    long double expected;
    double tolerance;
  } const cases[] = {
      {0, 0, 1, 1e-12},
      {1, 0, bias, 1e-15},  // cos t at the N left ends sums to 1/N instead of
                            // 0
      {0, 1, J0at1, 1e-12},
      {1, 1, J1at1 + bias, 1e-9},
      {-1, 1, -J1at1 + bias, 1e-9},
  };
  for (const auto& c : cases) {
    const long double j = model::BesselResult(RunAll(model::StartBessel(c.x, c.n, N)));
    EXPECT_NEAR(static_cast<double>(j), static_cast<double>(c.expected), c.tolerance)
        << "n=" << c.n << " x=" << static_cast<double>(c.x);
  }
  // An even order is an even function of x, so J2(-1) and J2(1) agree up to rounding.
  const long double plus = model::BesselResult(RunAll(model::StartBessel(1, 2, 10000)));
  const long double minus = model::BesselResult(RunAll(model::StartBessel(-1, 2, 10000)));
  EXPECT_NEAR(static_cast<double>(plus), static_cast<double>(minus), 1e-15);
}

// Whatever the slices, the sums are bit for bit those of one unbroken run.
template <typename Sum, typename Values>
void ExpectSliceIndependent(const Sum& start, Values values) {
  const auto whole = values(RunAll(start));
  // The slice lengths are repeated in a cycle. The 0 in the last pattern asks for no steps and
  // must leave the sums untouched. A pattern made only of zeros would keep the loop below from
  // ending.
  for (const std::vector<std::int64_t>& pattern :
       std::vector<std::vector<std::int64_t>>{{1}, {7}, {1024}, {3, 1000, 1, 4096, 0, 17}}) {
    Sum s = start;
    // The last slice may ask for more than remains: with 10007 steps in slices of 1024, nine
    // slices do 9216 and the tenth has only 791 left. Advance must stop at Steps, which the check
    // of Done confirms.
    for (std::size_t k = 0; !model::Finished(s); ++k)
      model::Advance(s, pattern[k % pattern.size()]);
    EXPECT_EQ(s.Done, s.Steps);
    EXPECT_EQ(values(s), whole);
    model::Advance(s, 5);  // past the end: nothing more is added
    EXPECT_EQ(values(s), whole);
  }
}

// N = 10007 is not a multiple of 7 or 1024, so those runs end in a partly used slice. Each lambda
// hands over the raw accumulators, which shows a difference before any final scaling could hide
// it.
TEST(SpecfunSlices, ResultDoesNotDependOnSlicing) {
  const std::int32_t N = 10007;
  ExpectSliceIndependent(model::StartSiCi(-2.5L, N), [](const model::TSiCiSum& s) {
    return std::vector{s.A, s.B};
  });
  ExpectSliceIndependent(model::StartFresnel(1.5L, N), [](const model::TFresnelSum& s) {
    return std::vector{s.S, s.C};
  });
  ExpectSliceIndependent(model::StartBessel(3.25L, -2, N),
                         [](const model::TBesselSum& s) { return std::vector{s.J}; });
}

}  // namespace
