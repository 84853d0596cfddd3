// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a band run of nec2c says about the helix's working band: the peak gain and where it
// lies, and the bands where the gain stays within 3 dB of the peak, the axial ratio on the
// axis within 3 dB and the VSWR within 2. Each band is the run's stretch of frequencies around
// the peak (gain) or the design frequency (the others) where its condition holds, its edges
// interpolated linearly between the run's frequencies.

#include <optional>
#include <vector>

#include "model/NecOutput.h"

namespace model {

inline constexpr double NecBandGainDropDb = 3;
inline constexpr double NecBandAxialRatioDb = 3;
inline constexpr double NecBandVswr = 2;

// One frequency of the run.
struct TNecBandPoint {
  double mhz = 0;
  std::optional<double> gainDbi;       // the highest gain, corrected by the average gain
  std::optional<double> rawGainDbi;    // the highest gain as nec2c printed it
  std::optional<double> axialRatioDb;  // on the axis
  std::optional<double> vswr;          // against Z0
};

// The run's points in its order; the frequencies the deck wrote (`deckMHz`, where it has one
// for the point) rather than nec2c's five printed digits. z0 as NecVswr takes it.
std::vector<TNecBandPoint> NecBandPoints(const TNecOutput& band, const std::vector<double>& deckMHz,
                                         double z0);

// A band's edges. `found`: the condition holds at the band's reference frequency, which lies
// within the run. An edge is empty when the band is not found, or when the condition still
// holds at the run's end on that side: the band reaches past the run there.
struct TNecBandEdges {
  bool found = false;
  std::optional<double> lowMHz;
  std::optional<double> highMHz;
};

struct TNecBandFigures {
  std::optional<double> peakGainDbi;  // the highest corrected gain of the run
  std::optional<double> peakMHz;      // its frequency
  TNecBandEdges gain;                 // within NecBandGainDropDb of the peak, around the peak
  TNecBandEdges axialRatio;           // at most NecBandAxialRatioDb, around the design frequency
  TNecBandEdges vswr;                 // at most NecBandVswr, around the design frequency
};

// The figures of the points (ascending frequencies) for a design at `designMHz`.
TNecBandFigures NecBandFigures(const std::vector<TNecBandPoint>& points, double designMHz);

// The outputs of the band decks' parts (NecBandDecks) one after another, as one band run.
TNecOutput NecJoinOutputs(const std::vector<TNecOutput>& parts);

}  // namespace model
