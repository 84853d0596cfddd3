// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// nec2c's gains corrected by the model's own average gain. Whatever a sound model radiates,
// its power gain averages to 1 over the whole sphere; a model whose feed or thick wire makes
// the currents wrong averages to more or less, and every gain it prints is off by that factor.
// Dividing the gains by the average (in dB: subtracting 10·log10 of it) takes the error out
// of the gains; the impedance keeps it, so the model check says how far off the model is.

#include <optional>

#include "model/NecOutput.h"

namespace model {

// The sound range of the average gain: ±5 %, about ±0,2 dB.
inline constexpr double NecAverageGainLow = 0.95;
inline constexpr double NecAverageGainHigh = 1.05;

// 10·log10(average gain), dB; empty without an average.
std::optional<double> NecAverageGainDb(const TNecFrequency& f);

// A gain printed by nec2c less the average gain, dB (NecNoGainDb stays as it is).
double NecCorrectedDb(double rawDb, double averageGain);

// The highest total gain, corrected; empty without a pattern or an average.
std::optional<double> NecCorrectedHighestGain(const TNecFrequency& f);

// The circular gains on the axis, corrected (the axial ratio and the sense as NecAxis gives
// them); empty without the axis or an average.
std::optional<TNecAxis> NecCorrectedAxis(const TNecFrequency& f);

// Of a run's frequencies, the average gain farthest from 1 (by its ratio either way): what the
// model check judges a band by. Empty when no frequency has one.
std::optional<double> NecFarthestAverageGain(const TNecOutput& out);

}  // namespace model
