#include "model/Sweep.h"

#include <cmath>

#include "model/Constants.h"

namespace model {

TSweepPlan SweepPlan(TSweepParameter p, const TSweepRange& r, std::int32_t PK) {
  long double start = 0;
  switch (p) {
    case TSweepParameter::O:
      start = r.O;
      break;
    case TSweepParameter::Alfa:
      start = r.Alfa;
      break;
    case TSweepParameter::N:
      start = r.N;
      if (r.WholeN) {
        const auto count = static_cast<std::int64_t>(std::trunc(r.End)) -
                           static_cast<std::int64_t>(std::trunc(r.N)) + 1;
        return {start, 1, count};
      }
      break;
  }
  return {start, (r.End - start) / PK, static_cast<std::int64_t>(PK) + 1};
}

TPatternParams SweepPatternParams(long double O, long double Alfa, long double N) {
  TPatternParams p;
  p.n = N;
  p.SinN = std::sin(Pi / (N * 2));
  const long double RZ = std::tan(Alfa * Pi / 180) * O;
  const long double D = O / Pi;
  const long double LZ = std::sqrt(PiSquared * D * D + RZ * RZ);
  p.RZoverLambda = RZ;
  p.LZoverLambda = LZ;
  p.P = LZ / ((N * 2 + 1) / (N * 2) + RZ);
  return p;
}

TPatternParams SweepStepParams(TSweepParameter p, const TSweepRange& r, long double value) {
  switch (p) {
    case TSweepParameter::O:
      return SweepPatternParams(value, r.Alfa, r.N);
    case TSweepParameter::Alfa:
      return SweepPatternParams(r.O, value, r.N);
    case TSweepParameter::N:
      break;
  }
  return SweepPatternParams(r.O, r.Alfa, value);
}

long double SweepHalfCircleMaximum(const TPatternParams& params, std::int32_t PU) {
  long double m = 1;
  const long double a = 360.0L / PU;
  const std::int32_t half = PU / 2;  // Trunc(PU / 2) for a positive PU
  for (std::int32_t k = 0; k < half; ++k) {
    const long double F = PatternFactor(params, k * a);
    if (!(m >= F)) m = F;
  }
  return m;
}

long double SweepRadius(long double F, long double m, TScale scale, long double Fmin) {
  if (scale == TScale::Absolute) return (SweepPlotRadius / m) * F;
  long double v = 20 * std::log10(F / m);
  if (v <= Fmin) v = Fmin;
  return (SweepPlotRadius / (-Fmin)) * v + SweepPlotRadius;
}

namespace {
// Far outside the plot yet well inside the range of a pixel coordinate.
constexpr long double FarRadius = 1e6L;

long double DrawableRadius(long double r) {
  if (std::isnan(r)) return 0;
  if (r > FarRadius) return FarRadius;
  if (r < -FarRadius) return -FarRadius;
  return r;
}
}  // namespace

TPixel SweepPoint(long double thetaDeg, long double r) {
  return PolarPoint(SweepPlotRadius, thetaDeg, DrawableRadius(r));
}

void SweepTraceInto(const TPatternParams& params, std::int32_t PU, long double m, TScale scale,
                    long double Fmin, TSweepTrace& out) {
  const long double r0 = DrawableRadius(SweepRadius(PatternFactor(params, -180), m, scale, Fmin));
  out.Start = {static_cast<int>(SweepPlotRadius),
               static_cast<int>(std::nearbyint(SweepPlotRadius + r0))};
  out.Points.clear();
  out.Points.reserve(static_cast<std::size_t>(PU));
  const long double a = 360.0L / PU;
  long double j = -1;
  for (std::int32_t step = 0; step < PU; ++step) {
    j += 1;
    const long double theta = j * a - 180;
    const long double F = PatternFactor(params, theta);
    out.Points.push_back(SweepPoint(theta, SweepRadius(F, m, scale, Fmin)));
  }
}

std::vector<TSegment> SweepGridDiameters() {
  const long double c = SweepPlotRadius;
  const long double half = c / 2;
  const long double s = std::sqrt(c * c - half * half);
  const int lo = static_cast<int>(std::nearbyint(c - s));
  const int hi = static_cast<int>(std::nearbyint(c + s));
  const int q1 = static_cast<int>(std::nearbyint(c - half));
  const int q3 = static_cast<int>(std::nearbyint(c + half));
  const int mid = static_cast<int>(c);
  const int end = SweepPlotSize;
  return {
      {{0, mid}, {end, mid}},  // -90° and 90°
      {{mid, 0}, {mid, end}},  // 0° and 180°
      {{lo, q1}, {hi, q3}},    // -60° and 120°
      {{q1, lo}, {q3, hi}},    // -30° and 150°
      {{lo, q3}, {hi, q1}},    // -120° and 60°
      {{q3, lo}, {q1, hi}},    // 30° and -150°
  };
}

}  // namespace model
