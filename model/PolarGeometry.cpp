// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/PolarGeometry.h"

namespace model {

namespace {
// Nearest follows the current rounding mode, by default ties to even. PixelTrunc then still clamps
// the whole number to its range.
int ToPixel(long double v, TPixelRounding rounding) {
  return rounding == TPixelRounding::Nearest ? PixelTrunc(std::nearbyint(v)) : PixelTrunc(v);
}
}  // namespace

int PolarGridInset(int D, TPixelRounding rounding) {
  // For D = 406 the nearest inset is 41 (40.6 rounded), while integer division gives 40.
  return rounding == TPixelRounding::Nearest ? ToPixel(D / 10.0L, rounding) : D / 10;
}

std::vector<TSegment> PolarGridDiameters(int D, TPixelRounding rounding) {
  const long double R = static_cast<long double>(D) / 2;
  const long double q = static_cast<long double>(D) / 4;
  // A diameter 60° off an axis ends R/2 = q along it and s = R·√3/2 across. D = 404 gives s ≈
  // 174.94, so hi is 376 truncated, 377 nearest.
  const long double s = std::sqrt(R * R - q * q);
  const int lo = ToPixel(R - s, rounding), hi = ToPixel(R + s, rounding);
  const int q1 = ToPixel(q, rounding), q3 = ToPixel(R + q, rounding);
  const int mid = PixelTrunc(R);
  return {
      {{0, mid}, {D, mid}},  // -90° and 90°
      {{mid, 0}, {mid, D}},  // 0° and 180°
      {{lo, q1}, {hi, q3}},  // -60° and 120°
      {{q1, lo}, {q3, hi}},  // -30° and 150°
      {{lo, q3}, {hi, q1}},  // -120° and 60°
      {{q3, lo}, {q1, hi}},  // 30° and -150°
  };
}

}  // namespace model
