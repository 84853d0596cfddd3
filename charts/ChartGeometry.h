// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pixel arithmetic shared by the two chart windows. Pure: no window is read here.

#include <algorithm>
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

// How far x lies from the nearest whole number, where truncation would change.
inline long double MarginToWhole(long double x) {
  const long double f = x - std::floor(x);
  return std::min(f, 1 - f);
}

// PolarRadius and PolarPoint for many samples on one circle of radius R about (R, R), the
// polar counterpart of TRectMapper. Many listed samples share a pixel: a sample close enough
// to the last one mapped that it cannot cross a pixel edge is known to land on that pixel
// without its sine and cosine, since the point moves by at most |Δr| + |r|·|Δt| in each
// direction. The estimate runs in double precision, whose error stays far below the slack kept
// from the pixel edges. Exactly the pixels of one PolarPoint per sample.
class TPolarMapper {
 public:
  TPolarMapper(model::TScale scale, long double Fmin, long double R)
      : scale_(scale),
        Fmin_(Fmin),
        R_(R),
        Rd_(static_cast<double>(R)),
        perFmin_(static_cast<double>(R / std::fabs(Fmin))) {}

  // True when the sample surely lands on `last`, the pixel of the last sample mapped.
  bool SurelyOn(long double theta, long double v, model::TPixel last) const {
    if (!haveRef_ || last != refPixel_) return false;
    if (refAtCentre_ && v == refValue_) return true;  // the floor again: the centre again
    const double rd = RoughRadius(v);
    const double td = static_cast<double>(theta) * ToRadians;
    return std::fabs(rd - rRef_) + std::fabs(rRef_) * std::fabs(td - tRef_) < marginRef_;
  }

  // The pixel of the sample; `near` is the likely answer. The sample becomes the reference.
  model::TPixel Map(long double theta, long double v, model::TPixel near) {
    const long double t = theta * model::Pi / 180;
    const long double r = PolarRadius(v, scale_, Fmin_, R_);
    // The floor maps to the centre itself, where every angle gives the same point.
    const bool centre = r == 0;
    const long double x = centre ? R_ : R_ + r * std::sin(t);
    const long double y = centre ? R_ : R_ - r * std::cos(t);
    haveRef_ = true;
    refAtCentre_ = centre;
    refValue_ = v;
    tRef_ = static_cast<double>(theta) * ToRadians;
    rRef_ = RoughRadius(v);
    marginRef_ = static_cast<double>(std::min(MarginToWhole(x), MarginToWhole(y))) - 1e-6;
    refPixel_ = {PixelTruncNear(x, near.x), PixelTruncNear(y, near.y)};
    return refPixel_;
  }

 private:
  static constexpr double ToRadians = static_cast<double>(model::Pi / 180);
  // PolarRadius in double precision, for the estimate.
  double RoughRadius(long double v) const {
    const double vd = static_cast<double>(v);
    return scale_ == model::TScale::Absolute ? Rd_ * vd : Rd_ + vd * perFmin_;
  }
  model::TScale scale_;
  long double Fmin_, R_;
  double Rd_, perFmin_;
  bool haveRef_ = false, refAtCentre_ = false;
  long double refValue_ = 0;
  double tRef_ = 0, rRef_ = 0, marginRef_ = 0;
  model::TPixel refPixel_;
};

}  // namespace charts
