// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sums of the special functions calculator: Si and Ci, the Fresnel integrals and the
// Bessel functions of the first kind, each a rectangle-rule running sum in extended precision.
// A sum is a state that advances by any number of steps at a time, so that a window can take
// events between slices; the result does not depend on how the steps were sliced.

#include <cstdint>

#include "model/Constants.h"

namespace model {

// Euler's constant to nine decimals, as the Ci formula uses it.
inline constexpr long double EulerGamma9 = 0.577215665L;
inline constexpr long double HalfPi = 1.5707963267948966192L;
inline constexpr long double InvPi = 0.31830988618379067154L;

// The largest precision: the number of steps must fit a signed 32-bit count.
inline constexpr std::int32_t MaxPrecision = 2147483647;

enum class TPrecisionStatus { Valid, NotPositive, TooLarge };

struct TPrecision {
  TPrecisionStatus Status = TPrecisionStatus::NotPositive;
  std::int32_t N = 0;  // Trunc of the value, when valid
};

// N = Trunc(value); valid when 1 ≤ N ≤ MaxPrecision.
TPrecision PrecisionSteps(long double value);

// What every sum holds besides its running values: the argument, the step h, and how many of
// its terms there are in all and how many are added up.
struct TSumProgress {
  long double x = 0, h = 0;
  std::int64_t Steps = 0, Done = 0;
};

// Si(|x|) and ∫ (1 − cos t)/t dt from 0 to |x|: N + 1 terms at t = 2h … (N + 2)h, h = |x|/N.
struct TSiCiSum : TSumProgress {
  long double A = 0, B = 0;
};

// C and S: N terms at the left ends t = 0 … (N − 1)h, h = |x|/N.
struct TFresnelSum : TSumProgress {
  long double S = 0, C = 0;
};

// Jn(x) = (1/π)∫ cos(n·t − x·sin t) dt from 0 to π: N terms at t = 0 … (N − 1)h, h = π/N.
struct TBesselSum : TSumProgress {
  long double n = 0;  // the order
  long double J = 0;
};

TSiCiSum StartSiCi(long double x, std::int32_t N);
TFresnelSum StartFresnel(long double x, std::int32_t N);
TBesselSum StartBessel(long double x, std::int32_t n, std::int32_t N);

// Whether every term of the sum stays finite. A huge |x| makes the largest argument overflow
// (t² of the Fresnel sums beyond about 1e2466, t of Si and Ci near the largest long double);
// the Bessel terms stay finite for every finite x.
bool TermsStayFinite(const TSiCiSum& sum);
bool TermsStayFinite(const TFresnelSum& sum);
bool TermsStayFinite(const TBesselSum& sum);

// Adds up to `steps` further terms (fewer when the sum ends first).
void Advance(TSiCiSum& sum, std::int64_t steps);
void Advance(TFresnelSum& sum, std::int64_t steps);
void Advance(TBesselSum& sum, std::int64_t steps);

template <typename Sum>
bool Finished(const Sum& sum) {
  return sum.Done >= sum.Steps;
}

struct TSiCiValues {
  long double Si = 0;
  long double Ci = 0;
};
// Si = A and Ci = ln|x| + γ − B for x > 0; for x < 0 Si is negated and Ci is Ci(|x|), the
// real part of Ci at a negative argument.
TSiCiValues SiCiResult(const TSiCiSum& sum);

struct TFresnelValues {
  long double C = 0;
  long double S = 0;
};
// C and S for x > 0; both negated for x ≤ 0.
TFresnelValues FresnelResult(const TFresnelSum& sum);

// J for every sign of x and n: the integral carries both symmetries itself.
long double BesselResult(const TBesselSum& sum);

}  // namespace model
