// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/Constants.h"

namespace model {

namespace {

// Half the grid: indices −Half … Half stand for −180° … 180°.
constexpr std::int32_t Half = 18000;

long double GridDegrees(std::int32_t i) { return static_cast<long double>(i) / 100; }

long double Decibels(long double ratio) { return 20 * std::log10(ratio); }

// Half power: F = 1/√2, −3,0103 dB ("−3 dB" in the trade).
const long double HalfPowerF = 1 / std::sqrt(2.0L);
const long double HalfPowerDb = -10 * std::log10(2.0L);

// F / Fmax over the whole circle; index i + Half holds the angle i·0,01°.
struct TNormalisedPattern {
  std::vector<long double> F;
  long double At(std::int32_t i) const { return F[static_cast<std::size_t>(i + Half)]; }
};

std::optional<TNormalisedPattern> SamplePattern(const TPatternParams& p) {
  TNormalisedPattern pattern;
  pattern.F.resize(2 * Half + 1);
  long double maximum = 0;
  for (std::int32_t i = -Half; i <= Half; ++i) {
    const long double F = PatternFactorAtRadians(p, PolarEvaluationRadians(GridDegrees(i)));
    pattern.F[static_cast<std::size_t>(i + Half)] = F;
    if (F > maximum) maximum = F;
  }
  if (!(maximum > 0) || !std::isfinite(maximum)) return std::nullopt;
  for (long double& F : pattern.F) F /= maximum;
  return pattern;
}

// One side of the main lobe, walked out from the axis (step +1 or −1): where it passes
// −3 dB and where its bounding minimum lies.
struct TLobeSide {
  std::optional<long double> HalfPower;  // degrees
  std::optional<std::int32_t> Null;      // grid index
};

// The −3 dB angle between grid points a (at or above) and b (below), by interpolation in dB.
long double HalfPowerBetween(const TNormalisedPattern& pattern, std::int32_t a, std::int32_t b) {
  const long double da = Decibels(pattern.At(a));
  const long double db = Decibels(pattern.At(b));
  const long double fraction = std::isfinite(db) ? (da - HalfPowerDb) / (da - db) : 0;
  return GridDegrees(a) + (GridDegrees(b) - GridDegrees(a)) * fraction;
}

TLobeSide WalkLobeSide(const TNormalisedPattern& pattern, std::int32_t step) {
  TLobeSide side;
  std::int32_t i = 0;
  bool above = pattern.At(0) >= HalfPowerF;
  // Up to the lobe's peak on this side (the axis may lie on its flank), then down to the
  // minimum that ends the lobe. A lobe that ends before it falls to half power, or whose axis
  // already lies below it, has no −3 dB point on this side.
  bool falling = false;
  while (i + step >= -Half && i + step <= Half) {
    const std::int32_t next = i + step;
    if (above && pattern.At(next) < HalfPowerF) {
      side.HalfPower = HalfPowerBetween(pattern, i, next);
      above = false;
    }
    if (pattern.At(next) < pattern.At(i)) falling = true;
    if (falling && pattern.At(next) > pattern.At(i)) {
      side.Null = i;
      break;
    }
    i = next;
  }
  return side;
}

// D = 2 / ∫₀^π F² sin θ dθ by Simpson's rule on the grid's positive half.
std::optional<long double> Directivity(const TNormalisedPattern& pattern) {
  const long double h = DegreesToRadians(GridDegrees(1));
  long double sum = 0;
  for (std::int32_t i = 0; i <= Half; ++i) {
    const long double F = pattern.At(i);
    const long double term = F * F * std::sin(DegreesToRadians(GridDegrees(i)));
    const int weight = (i == 0 || i == Half) ? 1 : (i % 2 == 1 ? 4 : 2);
    sum += weight * term;
  }
  const long double integral = sum * h / 3;
  if (!(integral > 0) || !std::isfinite(integral)) return std::nullopt;
  return 10 * std::log10(2 / integral);
}

std::optional<long double> SideLobe(const TNormalisedPattern& pattern, std::int32_t left,
                                    std::int32_t right) {
  std::optional<long double> highest;
  for (std::int32_t i = -Half; i <= Half; ++i) {
    if (i >= left && i <= right) continue;
    if (!highest || pattern.At(i) > *highest) highest = pattern.At(i);
  }
  if (!highest || !(*highest > 0)) return std::nullopt;
  return Decibels(*highest);
}

}  // namespace

TPatternFigures AnalysePattern(const TPatternParams& p) {
  TPatternFigures figures;
  const std::optional<TNormalisedPattern> pattern = SamplePattern(p);
  if (!pattern) return figures;
  const TLobeSide right = WalkLobeSide(*pattern, +1);
  const TLobeSide left = WalkLobeSide(*pattern, -1);
  if (right.HalfPower && left.HalfPower)
    figures.HalfPowerBeamwidth = *right.HalfPower - *left.HalfPower;
  if (right.Null && left.Null) {
    figures.FirstNullBeamwidth = GridDegrees(*right.Null) - GridDegrees(*left.Null);
    figures.SideLobeDb = SideLobe(*pattern, *left.Null, *right.Null);
  }
  const long double back = pattern->At(Half);
  if (back > 0) figures.FrontToBackDb = Decibels(pattern->At(0) / back);
  figures.DirectivityDbi = Directivity(*pattern);
  return figures;
}

TFormulaFigures DesignFormulas(const TDesignInput& in, const THelixDesign& d) {
  TFormulaFigures figures;
  const long double n = in.n;
  const long double C = in.O;
  const long double S = std::tan(DegreesToRadians(in.Alfa)) * in.O;
  const long double beam = C * std::sqrt(n * S);
  figures.HalfPowerBeamwidth = 52 / beam;
  figures.FirstNullBeamwidth = 115 / beam;
  figures.AxialRatio = (2 * n + 1) / (2 * n);
  figures.AxialRatioDb = Decibels(figures.AxialRatio);
  const long double pitch = std::tan(DegreesToRadians(12.5L)) / std::tan(DegreesToRadians(in.Alfa));
  const long double kingWong = 8.3L * std::pow(C, std::sqrt(n + 2) - 1) * std::pow(n * S, 0.8L) *
                               std::pow(pitch, std::sqrt(n) / 2);
  figures.GainKingWongDbi = 10 * std::log10(kingWong);
  figures.GainClassicDbi = d.G;
  return figures;
}

TBandFeedFigures BandAndFeed(const TDesignInput& in, const THelixDesign& d, long double Z0) {
  TBandFeedFigures figures;
  const long double fMHz = in.f / 1000000;
  figures.BandLowMHz = fMHz * 0.75L / in.O;
  figures.BandHighMHz = fMHz * (4.0L / 3) / in.O;
  figures.Resistance = d.R;
  if (Z0 > 0 && std::isfinite(Z0)) {
    figures.Vswr = std::max(d.R / Z0, Z0 / d.R);
    figures.TransformerZ = std::sqrt(d.R * Z0);
  }
  figures.QuarterWaveCm = d.Lambda / 4 * 100;
  figures.WireMinMm = 0.006L * d.Lambda * 1000;
  figures.WireMaxMm = 0.05L * d.Lambda * 1000;
  return figures;
}

TAnalysis AnalyseDesign(const TDesignInput& in, const THelixDesign& d, long double Z0) {
  return {AnalysePattern(PatternParams(d, in.n)), DesignFormulas(in, d), BandAndFeed(in, d, Z0)};
}

}  // namespace model
