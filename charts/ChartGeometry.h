#pragma once
// Pixel arithmetic shared by the two chart windows. Pure: no window is read here.

#include <cmath>

#include "model/Pattern.h"
#include "model/PolarGeometry.h"

namespace charts {

// Whole pixels toward zero, held within a range the painter can still clip; far-away points
// only ever feed lines that leave the picture.
inline int PixelTrunc(long double v) {
  constexpr long double Limit = 4194304.0L;  // 2^22
  if (!(v > -Limit)) return -4194304;
  if (v > Limit) return 4194304;
  return static_cast<int>(v);
}

// Rectangular chart: the pixel of angle `theta` (degrees) and value `v` on an image of
// `width` × `height`; 0 dB or 1 on the top edge, Fmin or 0 on the bottom edge.
inline model::TPixel RectPoint(long double theta, long double v, model::TScale scale,
                               long double Fmin, int width, int height) {
  const long double perDegree = static_cast<long double>(width) / 360;
  const int x = PixelTrunc((theta + 180) * perDegree);
  const int y = scale == model::TScale::Decibel ? PixelTrunc(v / Fmin * height)
                                                : PixelTrunc((1 - v) * height);
  return {x, y};
}

// Polar chart: the distance from the centre of value `v` on a circle of radius R; Fmin at
// the centre and 0 dB on the circle, or 0 at the centre and 1 on the circle.
inline long double PolarRadius(long double v, model::TScale scale, long double Fmin,
                               long double R) {
  if (scale == model::TScale::Absolute) return R * v;
  return R + v * R / std::fabs(Fmin);
}

}  // namespace charts
