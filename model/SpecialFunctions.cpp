// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/SpecialFunctions.h"

#include <algorithm>
#include <cmath>

namespace model {

TPrecision PrecisionSteps(long double value) {
  const long double n = std::trunc(value);
  if (!(n > 0)) return {TPrecisionStatus::NotPositive, 0};
  if (n > static_cast<long double>(MaxPrecision)) return {TPrecisionStatus::TooLarge, 0};
  return {TPrecisionStatus::Valid, static_cast<std::int32_t>(n)};
}

TSiCiSum StartSiCi(long double x, std::int32_t N) {
  TSiCiSum s;
  s.x = x;
  s.h = std::fabs(x) / static_cast<long double>(N);
  s.Steps = static_cast<std::int64_t>(N) + 1;
  return s;
}

TFresnelSum StartFresnel(long double x, std::int32_t N) {
  TFresnelSum s;
  s.x = x;
  s.h = std::fabs(x) / static_cast<long double>(N);
  s.Steps = N;
  return s;
}

TBesselSum StartBessel(long double x, std::int32_t n, std::int32_t N) {
  TBesselSum s;
  s.x = x;
  s.n = static_cast<long double>(n);
  s.h = Pi / static_cast<long double>(N);
  s.Steps = N;
  return s;
}

bool TermsStayFinite(const TSiCiSum& sum) {
  // The last term is at t = (N + 2)·h; (1 − cos t)·h is at most 2h.
  const long double t = static_cast<long double>(sum.Steps + 1) * sum.h;
  return std::isfinite(t) && std::isfinite(2 * sum.h);
}

bool TermsStayFinite(const TFresnelSum& sum) {
  const long double t = static_cast<long double>(sum.Steps - 1) * sum.h;
  return std::isfinite(HalfPi * t * t) &&
         std::isfinite(static_cast<long double>(sum.Steps) * sum.h);
}

bool TermsStayFinite(const TBesselSum& sum) {
  return std::isfinite(sum.x) && std::isfinite(sum.n) && std::isfinite(sum.h);
}

namespace {

std::int64_t SliceEnd(std::int64_t done, std::int64_t total, std::int64_t steps) {
  return done + std::clamp<std::int64_t>(steps, 0, total - done);
}

// The running sums live in locals inside a slice; long double keeps all 80 bits in memory
// too, so a sum stored between slices continues exactly as an unbroken loop would. `term`
// adds step i's terms to the two sums.
template <typename Term>
void AdvancePair(TSumProgress& sum, long double& first, long double& second, std::int64_t steps,
                 Term term) {
  const std::int64_t end = SliceEnd(sum.Done, sum.Steps, steps);
  long double a = first;
  long double b = second;
  for (std::int64_t i = sum.Done; i < end; ++i) term(i, a, b);
  first = a;
  second = b;
  sum.Done = end;
}

}  // namespace

void Advance(TSiCiSum& sum, std::int64_t steps) {
  const long double h = sum.h;
  AdvancePair(sum, sum.A, sum.B, steps, [h](std::int64_t i, long double& A, long double& B) {
    // Step s = i + 1 evaluates t = (s + 1)·h: the first point is 2h.
    const long double t = static_cast<long double>(i + 2) * h;
    A += std::sin(t) * h / t;
    B += (1 - std::cos(t)) * h / t;
  });
}

void Advance(TFresnelSum& sum, std::int64_t steps) {
  const long double h = sum.h;
  AdvancePair(sum, sum.S, sum.C, steps, [h](std::int64_t i, long double& S, long double& C) {
    const long double t = static_cast<long double>(i) * h;
    const long double arg = HalfPi * t * t;
    S += std::sin(arg) * h;
    C += std::cos(arg) * h;
  });
}

void Advance(TBesselSum& sum, std::int64_t steps) {
  const std::int64_t end = SliceEnd(sum.Done, sum.Steps, steps);
  const long double h = sum.h;
  const long double weight = InvPi * h;
  const long double n = sum.n;
  const long double x = sum.x;
  long double J = sum.J;
  for (std::int64_t i = sum.Done; i < end; ++i) {
    const long double t = static_cast<long double>(i) * h;
    J += std::cos(n * t - x * std::sin(t)) * weight;
  }
  sum.J = J;
  sum.Done = end;
}

TSiCiValues SiCiResult(const TSiCiSum& sum) {
  // Si is odd. Ci is not: the real part of Ci at −x is Ci(x) (only its imaginary part, iπ,
  // tells the two apart), so a negative x shows Ci(|x|).
  const long double ci = std::log(std::fabs(sum.x)) + EulerGamma9 - sum.B;
  if (sum.x < 0) return {-sum.A, ci};
  return {sum.A, ci};
}

TFresnelValues FresnelResult(const TFresnelSum& sum) {
  if (sum.x > 0) return {sum.C, sum.S};
  return {-sum.C, -sum.S};
}

long double BesselResult(const TBesselSum& sum) { return sum.J; }

}  // namespace model
