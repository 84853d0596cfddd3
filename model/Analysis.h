// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Figures a helix builder asks for beyond dimensions and gain: the beam read off the pattern
// itself, the textbook closed forms, the working band and the feed.

#include <optional>

#include "model/DesignInput.h"
#include "model/HelixDesign.h"
#include "model/Pattern.h"

namespace model {

// Read off the pattern on a fine grid of its own, F normalised to its maximum. A figure the
// pattern does not have (no -3 dB crossing or no null on one side of the main lobe, a zero at
// the back) is left empty rather than guessed.
struct TPatternFigures {
  std::optional<long double> HalfPowerBeamwidth;  // degrees
  std::optional<long double> FirstNullBeamwidth;  // degrees
  std::optional<long double> SideLobeDb;          // highest level outside the main lobe
  std::optional<long double> FrontToBackDb;       // 20·log10(F(0°) / F(180°))
  std::optional<long double> DirectivityDbi;      // rotational symmetry about the axis
};

// The closed forms, with Cλ = O, Sλ = tan(Alfa)·O.
struct TFormulaFigures {
  long double HalfPowerBeamwidth = 0;  // 52° / (Cλ·√(n·Sλ))
  long double FirstNullBeamwidth = 0;  // 115° / (Cλ·√(n·Sλ))
  long double AxialRatio = 0;          // (2n + 1) / 2n
  long double AxialRatioDb = 0;
  long double GainKingWongDbi = 0;  // King and Wong's empirical gain (1980)
  long double GainClassicDbi = 0;   // the main window's G
};

struct TBandFeedFigures {
  long double BandLowMHz = 0;               // the circumference is 4/3 λ
  long double BandHighMHz = 0;              // ... and 3/4 λ
  long double Resistance = 0;               // 140·Cλ Ω
  std::optional<long double> Vswr;          // against Z0
  std::optional<long double> TransformerZ;  // quarter-wave transformer √(R·Z0)
  long double QuarterWaveCm = 0;            // its free-space length λ/4
  long double WireMinMm = 0;                // 0,006 λ
  long double WireMaxMm = 0;                // 0,05 λ
};

struct TAnalysis {
  TPatternFigures Pattern;
  TFormulaFigures Formulas;
  TBandFeedFigures BandFeed;
};

// The grid step of the pattern figures, degrees: fine enough that the beamwidths hold to
// 0,01° whatever step the run used.
inline constexpr long double AnalysisGridStep = 0.01L;

TPatternFigures AnalysePattern(const TPatternParams& p);
TFormulaFigures DesignFormulas(const TDesignInput& in, const THelixDesign& d);
// Z0 that is not a positive finite number leaves the VSWR and the transformer empty.
TBandFeedFigures BandAndFeed(const TDesignInput& in, const THelixDesign& d, long double Z0);
TAnalysis AnalyseDesign(const TDesignInput& in, const THelixDesign& d, long double Z0);

}  // namespace model
