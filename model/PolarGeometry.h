// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The polar plot's mapping: 0° straight up, angles growing clockwise, pixels truncated.

#include <cmath>
#include <vector>

#include "model/Constants.h"

namespace model {

struct TPixel {
  int x = 0;
  int y = 0;
  friend bool operator==(const TPixel&, const TPixel&) = default;
};

// Whole pixels toward zero, held within a range the painter can still clip; far-away points
// only ever feed lines that leave the picture. A value that is not a number lands far away
// too: no conversion may ever see one.
inline int PixelTrunc(long double v) {
  constexpr long double Limit = 4194304.0L;  // 2^22
  if (!(v > -Limit)) return -4194304;
  if (v > Limit) return 4194304;
  return static_cast<int>(v);
}

// The pixel of an angle in degrees at radius r from the centre (R, R).
inline TPixel PolarPoint(long double R, long double thetaDeg, long double r) {
  const long double t = thetaDeg * Pi / 180;
  return {PixelTrunc(R + r * std::sin(t)), PixelTrunc(R - r * std::cos(t))};
}

// The sine and cosine of an angle, from one reduction of the angle (the C library's sincos
// gives the very numbers of its sin and cos).
struct TDirection {
  long double Sin = 0;
  long double Cos = 1;
};
inline TDirection Direction(long double t) { return {std::sin(t), std::cos(t)}; }

// The pixel of a direction at radius r from the centre (R, R).
inline TPixel PolarPointAt(long double R, const TDirection& d, long double r) {
  return {PixelTrunc(R + r * d.Sin), PixelTrunc(R - r * d.Cos)};
}

// The same with the angle in radians.
inline TPixel PolarPointRadians(long double R, long double t, long double r) {
  return PolarPointAt(R, Direction(t), r);
}

// How a polar grid's ends land on whole pixels: the chart window truncates them, the sweep's plot
// rounds them to the nearest.
enum class TPixelRounding { Truncate, Nearest };

// A straight line of the grid, from one pixel to another.
struct TSegment {
  TPixel from;
  TPixel to;
};

// The grid of a polar disc of diameter D drawn from (0, 0): the inset between its four dotted
// circles (a tenth of D), and its six diameters -90/90, 0/180, -60/120, -30/150, -120/60,
// 30/-150.
int PolarGridInset(int D, TPixelRounding rounding);
std::vector<TSegment> PolarGridDiameters(int D, TPixelRounding rounding);

}  // namespace model
