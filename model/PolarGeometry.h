#pragma once
// The polar plot's mapping: 0° straight up, angles growing clockwise, pixels truncated.

#include <cmath>

#include "model/Constants.h"

namespace model {

struct TPixel {
  int x = 0;
  int y = 0;
  friend bool operator==(const TPixel&, const TPixel&) = default;
};

// The pixel of an angle in degrees at radius r from the centre (R, R).
inline TPixel PolarPoint(long double R, long double thetaDeg, long double r) {
  const long double t = thetaDeg * Pi / 180;
  return {static_cast<int>(std::trunc(R + r * std::sin(t))),
          static_cast<int>(std::trunc(R - r * std::cos(t)))};
}

// The same with the angle already in radians.
inline TPixel PolarPointRadians(long double R, long double t, long double r) {
  return {static_cast<int>(std::trunc(R + r * std::sin(t))),
          static_cast<int>(std::trunc(R - r * std::cos(t)))};
}

}  // namespace model
