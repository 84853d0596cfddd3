// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parameter sweep's arithmetic: the step plan of a block, the pattern parameters of a step
// (in wavelengths, real N), the half-circle maximum and the polar trace of one step.

#include <cstdint>
#include <optional>
#include <vector>

#include "model/BlockPool.h"
#include "model/Pattern.h"
#include "model/PolarGeometry.h"

namespace model {

enum class TSweepParameter { O, Alfa, N };

// The values a block runs with: the swept parameter's field holds the start of its range,
// the two others hold the fixed values.
struct TSweepRange {
  long double O = 0;     // O / Lambda
  long double Alfa = 0;  // degrees
  long double N = 0;     // turns, real
  long double End = 0;   // end of the swept parameter's range
  bool WholeN = false;   // N block only: steps of one turn
};

struct TSweepPlan {
  long double Start = 0;
  long double Step = 0;  // h
  std::int64_t Count = 0;
};

// The most steps a block may have: as many as the largest step count field allows, PK + 1.
inline constexpr std::int64_t MostSweepSteps = 2147483648LL;

// Both ends of the range are steps: PK + 1 of them, or one per whole turn. Nothing when the
// steps would be more than MostSweepSteps (whole turns up to 1e308) or not finite.
std::optional<TSweepPlan> SweepPlan(TSweepParameter p, const TSweepRange& r, std::int32_t PK);
// The value of a step; `counter` is i − 1, held as an extended number.
inline long double SweepValue(const TSweepPlan& plan, long double counter) {
  return (counter * plan.Step) + plan.Start;
}

// The pattern parameters of a helix given in wavelengths.
TPatternParams SweepPatternParams(long double O, long double Alfa, long double N);
// True when the pattern parameters of that helix are all finite: values past the range of
// long double (O = 1e4932) are refused before a sweep starts.
bool SweepParamsFinite(long double O, long double Alfa, long double N);
// The same with the swept parameter set to `value`.
TPatternParams SweepStepParams(TSweepParameter p, const TSweepRange& r, long double value);

// The largest F over the angles 0, a, 2a, … below 180° (a = 360 / PU), never below 1.
long double SweepHalfCircleMaximum(const TPatternParams& params, std::int32_t PU);

// The plot: 404 pixels square, centre and outer radius 202.
inline constexpr int SweepPlotSize = 404;
inline constexpr long double SweepPlotRadius = 202;

// Distance from the centre of a value F normalised by m: the outer circle is F = m (0 dB),
// the centre is 0 (Fmin or below in dB).
long double SweepRadius(long double F, long double m, TScale scale, long double Fmin);
// The value named by radius label j = 1 … 4 on the dB scale.
inline long double SweepRadiusLabelValue(long double Fmin, int j) { return Fmin - Fmin * j / 5; }

// The angles of the trace, j·a − 180 for j = 0 … PU − 1 (a = 360 / PU), with the sine and
// cosine that place them on the plot. They depend on PU alone, so a run works them out once
// instead of at every step; the pixels are the same as PolarPoint's.
struct TSweepAngles {
  std::int32_t PU = 0;
  std::vector<long double> Theta;  // degrees
  std::vector<long double> Sin;    // of Theta · π / 180
  std::vector<long double> Cos;
};
// Fills `out` for PU (nothing to do when it already holds PU's angles).
void SweepAnglesInto(std::int32_t PU, TSweepAngles& out);

// The polar trace of one step: the start point at -180° on the vertical diameter, then one
// point per angle. The trace stays open by one angle step.
struct TSweepTrace {
  TPixel Start;
  std::vector<TPixel> Points;
};
void SweepTraceInto(const TPatternParams& params, const TSweepAngles& angles, long double m,
                    TScale scale, long double Fmin, TSweepTrace& out);
void SweepTraceInto(const TPatternParams& params, std::int32_t PU, long double m, TScale scale,
                    long double Fmin, TSweepTrace& out);

// F of one step, computed once over the pool's workers (the caller computes too): at the
// maximum's Trunc(PU / 2) angles and at the trace's angles.
struct TSweepStepValues {
  std::vector<long double> Maximum;
  std::vector<long double> Trace;
};
void SweepStepValuesInto(const TPatternParams& params, const TSweepAngles& angles, TBlockPool& pool,
                         TSweepStepValues& out);
// The half-circle maximum and the trace of a step from its values: the same numbers as
// SweepHalfCircleMaximum and SweepTraceInto (the trace's points over the pool when given).
long double SweepMaximumOf(const TSweepStepValues& values);
void SweepTraceFromValues(const TPatternParams& params, const TSweepAngles& angles,
                          const TSweepStepValues& values, long double m, TScale scale,
                          long double Fmin, TSweepTrace& out, TBlockPool* pool = nullptr);

// The pixel of a radius, with radii beyond any drawable size held at a far but finite
// distance along their ray, so that the pixel stays a valid integer.
TPixel SweepPoint(long double thetaDeg, long double r);

// Trunc toward zero for |x| < 2^62 (pixel coordinates), exact, and cheaper than a conversion.
std::int64_t TruncPixel(long double x);

}  // namespace model
