// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/NecBand.h"

#include <cmath>
#include <functional>

#include "model/NecGainCorrection.h"

namespace model {
namespace {

using TValue = std::function<std::optional<double>(const TNecBandPoint&)>;

// A condition on a figure: at most or at least the threshold.
struct TCondition {
  TValue value;
  double threshold = 0;
  bool atMost = true;
  bool Holds(std::optional<double> v) const {
    return v && std::isfinite(*v) && (atMost ? *v <= threshold : *v >= threshold);
  }
};

// Where the figure crosses the threshold between a point where the condition fails (`out`)
// and one where it holds (`in`); at the holding point when the failing one has no finite
// figure.
double Crossing(const TCondition& c, double outMHz, std::optional<double> out, double inMHz,
                double in) {
  if (!out || !std::isfinite(*out) || *out == in) return inMHz;
  return outMHz + (inMHz - outMHz) * (c.threshold - *out) / (in - *out);
}

// The stretch around `refMHz` where `c` holds, walking out from the reference to the first
// point on each side where it fails.
TNecBandEdges Edges(const std::vector<TNecBandPoint>& p, const TCondition& c, double refMHz) {
  TNecBandEdges edges;
  const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(p.size());
  if (n == 0 || !(refMHz >= p.front().mhz && refMHz <= p.back().mhz)) return edges;
  // The reference: a point, or a figure interpolated between the two around it.
  std::ptrdiff_t below = 0;
  while (below + 1 < n && p[below + 1].mhz <= refMHz) ++below;
  std::ptrdiff_t above = below;
  double refValue = 0;
  if (p[below].mhz == refMHz) {
    if (!c.Holds(c.value(p[below]))) return edges;
    refValue = *c.value(p[below]);
  } else {
    above = below + 1;
    const auto a = c.value(p[below]), b = c.value(p[above]);
    if (!a || !b) return edges;
    refValue = *a + (*b - *a) * (refMHz - p[below].mhz) / (p[above].mhz - p[below].mhz);
    if (!c.Holds(refValue)) return edges;
  }
  edges.found = true;
  // Downward from the reference: the last holding point (or the reference itself).
  double inMHz = refMHz, in = refValue;
  for (std::ptrdiff_t i = p[below].mhz == refMHz ? below - 1 : below; i >= 0; --i) {
    const auto v = c.value(p[i]);
    if (!c.Holds(v)) {
      edges.lowMHz = Crossing(c, p[i].mhz, v, inMHz, in);
      break;
    }
    inMHz = p[i].mhz, in = *v;
  }
  inMHz = refMHz, in = refValue;
  for (std::ptrdiff_t i = p[below].mhz == refMHz ? below + 1 : above; i < n; ++i) {
    const auto v = c.value(p[i]);
    if (!c.Holds(v)) {
      edges.highMHz = Crossing(c, p[i].mhz, v, inMHz, in);
      break;
    }
    inMHz = p[i].mhz, in = *v;
  }
  return edges;
}

}  // namespace

std::vector<TNecBandPoint> NecBandPoints(const TNecOutput& band, const std::vector<double>& deckMHz,
                                         double z0) {
  std::vector<TNecBandPoint> points;
  for (std::size_t i = 0; i < band.frequencies.size(); ++i) {
    const TNecFrequency& f = band.frequencies[i];
    TNecBandPoint p;
    p.mhz = i < deckMHz.size() ? deckMHz[i] : f.mhz;
    p.gainDbi = NecCorrectedHighestGain(f);
    p.rawGainDbi = NecHighestGain(f);
    if (const auto axis = NecAxis(f)) p.axialRatioDb = axis->axialRatioDb;
    if (f.impedance) p.vswr = NecVswr(*f.impedance, z0);
    points.push_back(p);
  }
  return points;
}

TNecBandFigures NecBandFigures(const std::vector<TNecBandPoint>& points, double designMHz) {
  TNecBandFigures figures;
  std::optional<std::size_t> peak;
  for (std::size_t i = 0; i < points.size(); ++i)
    if (points[i].gainDbi && (!peak || *points[i].gainDbi > *points[*peak].gainDbi)) peak = i;
  if (peak) {
    figures.peakGainDbi = points[*peak].gainDbi;
    figures.peakMHz = points[*peak].mhz;
    figures.gain = Edges(points,
                         {[](const TNecBandPoint& p) { return p.gainDbi; },
                          *figures.peakGainDbi - NecBandGainDropDb, false},
                         *figures.peakMHz);
  }
  figures.axialRatio = Edges(
      points, {[](const TNecBandPoint& p) { return p.axialRatioDb; }, NecBandAxialRatioDb, true},
      designMHz);
  figures.vswr =
      Edges(points, {[](const TNecBandPoint& p) { return p.vswr; }, NecBandVswr, true}, designMHz);
  return figures;
}

TNecOutput NecJoinOutputs(const std::vector<TNecOutput>& parts) {
  TNecOutput joined;
  for (const TNecOutput& part : parts)
    joined.frequencies.insert(joined.frequencies.end(), part.frequencies.begin(),
                              part.frequencies.end());
  return joined;
}

}  // namespace model
