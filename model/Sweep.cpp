// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Sweep.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "model/Constants.h"

namespace model {

// Picks the start from the swept field, then the step count: from the whole turns between the ends
// when WholeN is set, otherwise from PK. WholeN is looked at for N alone.
std::optional<TSweepPlan> SweepPlan(TSweepParameter p, const TSweepRange& r, std::int32_t PK) {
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
      // PK plays no part here. The ends are truncated for the count, but the start keeps its
      // fraction: N = 2.5 and End = 5.9 give 5 - 2 + 1 = 4 steps, at 2.5, 3.5, 4.5 and 5.5.
      if (r.WholeN) {
        // Worked out in extended precision: the ends may be far beyond any integer type.
        const long double count = std::trunc(r.End) - std::trunc(r.N) + 1;
        // Written as a negation so that a count that is not a number is refused too. An End whose
        // whole part lies below that of N gives a count under 1 and also no plan.
        if (!(count >= 1 && count <= MostSweepSteps)) return std::nullopt;
        return TSweepPlan{start, 1, static_cast<std::int64_t>(count)};
      }
      break;
  }
  // Widened before the addition: the largest PK would overflow 32 bits, and here gives exactly
  // MostSweepSteps.
  const std::int64_t count = static_cast<std::int64_t>(PK) + 1;
  // A PK of 0 divides in floating point, so it does not trap and is refused on the next line. End
  // may lie below the start: 20 down to 10 with PK = 4 steps by -2.5 through 5 values.
  const long double step = (r.End - start) / PK;
  if (PK < 1 || count > MostSweepSteps || !std::isfinite(step)) return std::nullopt;
  return TSweepPlan{start, step, count};
}

// Lengths are in wavelengths. Pi·D is O again, so LZ is the hypotenuse of O and RZ. With O = 1,
// Alfa = 45 and N = 10, RZ = 1, LZ ≈ 1.414 and P ≈ 1.414 / (1.05 + 1) ≈ 0.69.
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

// Runs the same formulas as the sweep and looks at every result. N = 0 fails because the sine of
// an infinite argument is not a number; O = 0 fails because LZ, and with it P, becomes 0.
bool SweepParamsFinite(long double O, long double Alfa, long double N) {
  const TPatternParams p = SweepPatternParams(O, Alfa, N);
  return std::isfinite(p.n) && std::isfinite(p.SinN) && std::isfinite(p.RZoverLambda) &&
         std::isfinite(p.LZoverLambda) && std::isfinite(p.P) && p.P != 0;
}

// The swept field of r holds only the start of the range, so it is passed over in favour of value.
// N leaves the switch for the last return.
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
  // Each angle is k * a, not a running sum, so no rounding error builds up and SweepStepValuesInto
  // arrives at the same angles. PU = 8 visits 0, 45, 90 and 135.
  for (std::int32_t k = 0; k < half; ++k) {
    const long double F = PatternFactor(params, k * a);
    if (!(m >= F)) m = F;
  }
  return m;
}

// In dB, Fmin maps to 0 and 0 dB to 202: with Fmin = -40, F = m / 10 is -20 dB and lands at 5.05 ·
// (-20) + 202 = 101. F = 0 gives minus infinity, which the floor lifts to Fmin. Fmin must be
// negative for this scale.
long double SweepRadius(long double F, long double m, TScale scale, long double Fmin) {
  if (scale == TScale::Absolute) return (SweepPlotRadius / m) * F;
  long double v = 20 * std::log10(F / m);
  if (v <= Fmin) v = Fmin;
  return (SweepPlotRadius / (-Fmin)) * v + SweepPlotRadius;
}

namespace {
// Far outside the plot yet well inside the range of a pixel coordinate.
constexpr long double FarRadius = 1e6L;

// The first test is needed because a value that is not a number fails both comparisons and would
// otherwise reach the integer conversion. It is drawn at the centre instead.
long double DrawableRadius(long double r) {
  if (std::isnan(r)) return 0;
  if (r > FarRadius) return FarRadius;
  if (r < -FarRadius) return -FarRadius;
  return r;
}
}  // namespace

// Trunc of a value well inside ±2^62, without the control-word switches of a plain
// conversion (the trace makes two per point, which showed in the run's time): adding 1,5·2^63
// leaves x rounded to the nearest whole number in the 64-bit significand, read directly, and
// a nearest value on the far side of x is moved back by one.
static_assert(std::numeric_limits<long double>::digits == 64, "80-bit extended precision expected");
std::int64_t TruncPixel(long double x) {
  const long double z = x + 0x1.8p63L;
  std::uint64_t significand = 0;
  std::memcpy(&significand, &z, sizeof significand);
  // The significand of 1.5·2^63 is the constant subtracted here, which leaves the rounded x,
  // negative values included. 2.7 gives 3 and is moved back to 2; -2.7 gives -3 and is moved to
  // -2.
  std::int64_t n = static_cast<std::int64_t>(significand - 0xC000000000000000ULL);
  const auto back = static_cast<long double>(n);
  if (x >= 0 ? back > x : back < x) n += x >= 0 ? -1 : 1;
  return n;
}

TPixel SweepPoint(long double thetaDeg, long double r) {
  return PolarPoint(SweepPlotRadius, thetaDeg, DrawableRadius(r));
}

void SweepAnglesInto(std::int32_t PU, TSweepAngles& out) {
  // PU is stored before the vectors are filled, so the size is compared too: a fill cut short by a
  // failed allocation is not taken for a complete one.
  if (out.PU == PU && out.Theta.size() == static_cast<std::size_t>(PU)) return;
  out.PU = PU;
  out.Theta.clear();
  out.Sin.clear();
  out.Cos.clear();
  const auto count = static_cast<std::size_t>(PU > 0 ? PU : 0);
  out.Theta.reserve(count);
  out.Sin.reserve(count);
  out.Cos.reserve(count);
  const long double a = 360.0L / PU;
  long double j = -1;
  for (std::size_t step = 0; step < count; ++step) {
    // j starts at -1 and is raised before use, so the first angle is -180. PU = 4 gives -180, -90,
    // 0 and 90.
    j += 1;
    const long double theta = j * a - 180;
    const long double t = theta * Pi / 180;
    out.Theta.push_back(theta);
    out.Sin.push_back(std::sin(t));
    out.Cos.push_back(std::cos(t));
  }
}

namespace {

// The trace's start and the pixels of points [from, to) from F at its angles.
void TraceStart(const TPatternParams& params, long double m, TScale scale, long double Fmin,
                TSweepTrace& out) {
  const long double r0 = DrawableRadius(SweepRadius(PatternFactor(params, -180), m, scale, Fmin));
  // The start is rounded to the nearest pixel, while the points are truncated: a radius of 100.6
  // puts it at y = 303, where truncation would give 302.
  out.Start = {static_cast<int>(SweepPlotRadius),
               static_cast<int>(std::nearbyint(SweepPlotRadius + r0))};
}
// Writes only Points[from] to Points[to - 1], so separate ranges can run on different threads.
// Points must already have its full size, and F one value per angle.
void TracePoints(const TSweepAngles& angles, const long double* F, long double m, TScale scale,
                 long double Fmin, std::size_t from, std::size_t to, TSweepTrace& out) {
  // SweepRadius with its quotients, which are the same at every angle, formed once.
  const bool absolute = scale == TScale::Absolute;
  // The quotients are grouped as in SweepRadius; another grouping could round differently and
  // shift a pixel.
  const long double perF = SweepPlotRadius / m;
  const long double perDb = SweepPlotRadius / (-Fmin);
  for (std::size_t j = from; j < to; ++j) {
    long double r;
    if (absolute) {
      r = perF * F[j];
    } else {
      long double v = 20 * std::log10(F[j] / m);
      if (v <= Fmin) v = Fmin;
      r = perDb * v + SweepPlotRadius;
    }
    r = DrawableRadius(r);
    // PolarPoint with the angle's sine and cosine at hand.
    out.Points[j] = {static_cast<int>(TruncPixel(SweepPlotRadius + r * angles.Sin[j])),
                     static_cast<int>(TruncPixel(SweepPlotRadius - r * angles.Cos[j]))};
  }
}
void TraceFromF(const TPatternParams& params, const TSweepAngles& angles, const long double* F,
                long double m, TScale scale, long double Fmin, TSweepTrace& out) {
  TraceStart(params, m, scale, Fmin, out);
  out.Points.resize(angles.Theta.size());
  TracePoints(angles, F, m, scale, Fmin, 0, angles.Theta.size(), out);
}

// Evaluations per block of a step: a step has a few thousand, so a handful of blocks keeps
// every core busy without much handing out.
constexpr std::size_t SweepBlock = 256;

}  // namespace

void SweepTraceInto(const TPatternParams& params, const TSweepAngles& angles, long double m,
                    TScale scale, long double Fmin, TSweepTrace& out) {
  std::vector<long double> F(angles.Theta.size());
  for (std::size_t j = 0; j < F.size(); ++j) F[j] = PatternFactor(params, angles.Theta[j]);
  TraceFromF(params, angles, F.data(), m, scale, Fmin, out);
}

// Both sets of angles go to the pool as one batch: the low block numbers fill Maximum, the rest
// fill Trace. PU = 3600 makes 8 blocks for 1800 maximum angles and 15 for the trace, so block 8
// starts the trace.
void SweepStepValuesInto(const TPatternParams& params, const TSweepAngles& angles, TBlockPool& pool,
                         TSweepStepValues& out) {
  const std::int32_t PU = angles.PU;
  const auto half = static_cast<std::size_t>(PU > 0 ? PU / 2 : 0);
  // Sized before the pool starts, since the blocks write by index and a later resize could move
  // the storage under them.
  out.Maximum.resize(half);
  out.Trace.resize(angles.Theta.size());
  const std::size_t maximumBlocks = (half + SweepBlock - 1) / SweepBlock;
  const std::size_t traceBlocks = (out.Trace.size() + SweepBlock - 1) / SweepBlock;
  const long double a = 360.0L / PU;
  pool.Start(maximumBlocks + traceBlocks, [&](std::size_t b) {
    if (b < maximumBlocks) {
      const std::size_t from = b * SweepBlock;
      const std::size_t to = std::min(half, from + SweepBlock);
      for (std::size_t k = from; k < to; ++k)
        out.Maximum[k] = PatternFactor(params, static_cast<std::int32_t>(k) * a);
    } else {
      const std::size_t from = (b - maximumBlocks) * SweepBlock;
      const std::size_t to = std::min(out.Trace.size(), from + SweepBlock);
      for (std::size_t j = from; j < to; ++j) out.Trace[j] = PatternFactor(params, angles.Theta[j]);
    }
  });
  // The blocks refer to locals of this function, so it must not return before they are done.
  pool.Finish();
}

// Folds in index order with the same start and test as SweepHalfCircleMaximum, after the parallel
// work, so thread timing cannot affect the result.
long double SweepMaximumOf(const TSweepStepValues& values) {
  long double m = 1;
  for (const long double F : values.Maximum)
    if (!(m >= F)) m = F;
  return m;
}

// Needs m, so SweepMaximumOf comes first, on values filled for these same params and angles.
void SweepTraceFromValues(const TPatternParams& params, const TSweepAngles& angles,
                          const TSweepStepValues& values, long double m, TScale scale,
                          long double Fmin, TSweepTrace& out, TBlockPool* pool) {
  if (!pool) return TraceFromF(params, angles, values.Trace.data(), m, scale, Fmin, out);
  const std::size_t count = angles.Theta.size();
  out.Points.resize(count);
  pool->Start((count + SweepBlock - 1) / SweepBlock, [&](std::size_t b) {
    TracePoints(angles, values.Trace.data(), m, scale, Fmin, b * SweepBlock,
                std::min(count, (b + 1) * SweepBlock), out);
  });
  // The calling thread works out the start while blocks may still be running; it writes only
  // Start, which they leave alone.
  TraceStart(params, m, scale, Fmin, out);
  pool->Finish();
}

void SweepTraceInto(const TPatternParams& params, std::int32_t PU, long double m, TScale scale,
                    long double Fmin, TSweepTrace& out) {
  // These angles are worked out afresh on each call; a caller with many steps can keep them and
  // use the other overload.
  TSweepAngles angles;
  SweepAnglesInto(PU, angles);
  SweepTraceInto(params, angles, m, scale, Fmin, out);
}

}  // namespace model
