// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sampling of the normalised radiation pattern F(Theta) over the whole circle.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/Constants.h"
#include "model/HelixDesign.h"

namespace model {

// What the pattern function needs of a helix. The number of turns is real so that the sweep
// can use fractional turns; the main window's whole n converts exactly.
struct TPatternParams {
  long double n = 1;
  long double RZoverLambda = 0;  // RZ / Lambda
  long double LZoverLambda = 0;  // LZ / Lambda
  long double P = 1;
  long double SinN = 1;
};

TPatternParams PatternParams(const THelixDesign& d, std::int32_t n);

// F at the angle whose cosine is c (F depends on the angle only through it).
inline long double PatternFactorAtCos(const TPatternParams& p, long double c) {
  const long double psi = (c * p.RZoverLambda - p.LZoverLambda / p.P) * 2 * Pi;
  const long double numerator = (std::sin((p.n * psi) / 2) * p.SinN) * c;
  return std::fabs(numerator / std::sin(psi / 2));
}

// F at an angle given in radians.
inline long double PatternFactorAtRadians(const TPatternParams& p, long double t) {
  return PatternFactorAtCos(p, std::cos(t));
}

inline long double DegreesToRadians(long double thetaDeg) { return thetaDeg * Pi / 180; }

// F at an angle in degrees.
inline long double PatternFactor(const TPatternParams& p, long double thetaDeg) {
  return PatternFactorAtRadians(p, DegreesToRadians(thetaDeg));
}

// The polar passes never evaluate exactly 0 rad: they take 0,00001 rad instead.
inline constexpr long double PolarZeroSubstitute = 0.00001L;
inline long double PolarEvaluationRadians(long double thetaDeg) {
  const long double t = DegreesToRadians(thetaDeg);
  return t == 0 ? PolarZeroSubstitute : t;
}

// The angle grid: N + 1 angles k·i − 180 for i = 0 … N, N = Trunc(360 / k).
std::int64_t GridLastIndex(long double k);  // N
inline long double GridAngle(long double k, long double i) { return (k * i) + (-180.0L); }

// Steps through the grid: visit(j, theta) for j = 1 … N + 1, theta = GridAngle(k, j − 1) with
// the counter held as an extended number, as the grid is defined. Stops (and returns false) as
// soon as visit returns false. The run, the maximum and the tests all step with it.
template <typename Visit>
bool ForEachGridAngle(long double k, Visit&& visit) {
  const std::int64_t N = GridLastIndex(k);
  long double i = -1;
  for (std::int64_t j = 1; j <= N + 1; ++j) {
    i += 1;
    if (!visit(j, GridAngle(k, i))) return false;
  }
  return true;
}

// The same angles a block at a time, for loops that compute a block in one go and then draw
// it (each part stays hot in the caches): the block's angles are written to the front of
// `theta`, then visit(first, count) is called with the step number j of theta[0]. Stops (and
// returns false) as soon as visit returns false.
template <typename VisitBlock>
bool ForEachGridBlock(long double k, std::span<long double> theta, VisitBlock&& visit) {
  const std::int64_t N = GridLastIndex(k);
  const auto capacity = static_cast<std::int64_t>(theta.size());
  long double i = -1;
  for (std::int64_t first = 1; first <= N + 1; first += capacity) {
    const std::int64_t count = std::min(capacity, N + 2 - first);
    for (std::int64_t b = 0; b < count; ++b) {
      i += 1;
      theta[static_cast<std::size_t>(b)] = GridAngle(k, i);
    }
    if (!visit(first, static_cast<std::size_t>(count))) return false;
  }
  return true;
}

// The largest F over the grid, never below 1; progress(j) is told each step before its angle.
template <typename Progress>
long double PatternMaximum(const TPatternParams& p, long double k, Progress&& progress) {
  long double m = 1;
  ForEachGridAngle(k, [&](std::int64_t j, long double theta) {
    progress(j);
    const long double F = PatternFactor(p, theta);
    if (!(m >= F)) m = F;
    return true;
  });
  return m;
}
long double PatternMaximum(const TPatternParams& p, long double k);

enum class TScale { Decibel, Absolute };

// The value of a sample on the chosen scale: F / m, or 20·log10(F / m) held at Fmin from below.
inline long double SampleValue(long double F, long double m, TScale scale, long double Fmin) {
  if (scale == TScale::Absolute) return F / m;
  long double v = 20 * std::log10(F / m);
  if (v < Fmin) v = Fmin;
  return v;
}

struct TPatternSample {
  long double Theta = 0;  // degrees
  long double Value = 0;  // on the scale of the run
};

// "angle;value", each written with FloatToStr.
std::string SampleText(const TPatternSample& s, std::string_view sep);
// The same appended to `out`, without allocating when it has room (long lists).
void AppendSampleText(std::string& out, const TPatternSample& s, std::string_view sep);

}  // namespace model
