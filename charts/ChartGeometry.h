#pragma once
// Pixel arithmetic shared by the two chart windows. Pure: no window is read here.

#include <cmath>

#include "model/Pattern.h"
#include "model/PolarGeometry.h"

namespace charts {

using model::PixelTrunc;

// Trunc(v) when it is probably `hint`: a comparison instead of a conversion, which costs far
// more on long doubles. Exact either way.
inline int PixelTruncNear(long double v, int hint) {
  if (hint > 0) {
    if (v >= hint && v < hint + 1) return hint;
  } else if (hint == 0) {
    if (v > -1 && v < 1) return 0;
  }
  return PixelTrunc(v);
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

// True when `approx`, a value known to within a millionth, surely truncates to `whole`.
inline bool SurelyTruncates(double approx, int whole) {
  constexpr double Slack = 1e-6;
  if (whole > 0) return approx > whole + Slack && approx < whole + 1 - Slack;
  if (whole == 0) return approx > -1 + Slack && approx < 1 - Slack;
  return approx > whole - 1 + Slack && approx < whole - Slack;
}

// RectPoint for many samples on one image: the same arithmetic, with the quotient formed
// once and the previous pixel as the likely answer. Most samples of a long list stay on the
// previous pixel; a double-precision estimate (off by far less than its slack) shows that
// without the slower extended arithmetic.
class TRectMapper {
 public:
  TRectMapper(model::TScale scale, long double Fmin, int width, int height)
      : scale_(scale),
        Fmin_(Fmin),
        height_(height),
        perDegree_(static_cast<long double>(width) / 360) {}
  // True when the sample surely lands on pixel `p`.
  bool SurelyOn(long double theta, long double v, model::TPixel p) const {
    const double x = (static_cast<double>(theta) + 180) * perDegreeD_;
    if (!SurelyTruncates(x, p.x)) return false;
    const double vd = static_cast<double>(v);
    const double y =
        scale_ == model::TScale::Decibel ? vd / FminD_ * heightD_ : (1 - vd) * heightD_;
    return SurelyTruncates(y, p.y);
  }
  model::TPixel Map(long double theta, long double v, model::TPixel near) const {
    const int x = PixelTruncNear((theta + 180) * perDegree_, near.x);
    const int y = scale_ == model::TScale::Decibel ? PixelTruncNear(v / Fmin_ * height_, near.y)
                                                   : PixelTruncNear((1 - v) * height_, near.y);
    return {x, y};
  }

 private:
  model::TScale scale_;
  long double Fmin_;
  long double height_;
  long double perDegree_;
  double FminD_ = static_cast<double>(Fmin_);
  double heightD_ = static_cast<double>(height_);
  double perDegreeD_ = static_cast<double>(perDegree_);
};

// Polar chart: the distance from the centre of value `v` on a circle of radius R; Fmin at
// the centre and 0 dB on the circle, or 0 at the centre and 1 on the circle.
inline long double PolarRadius(long double v, model::TScale scale, long double Fmin,
                               long double R) {
  if (scale == model::TScale::Absolute) return R * v;
  return R + v * R / std::fabs(Fmin);
}

}  // namespace charts
