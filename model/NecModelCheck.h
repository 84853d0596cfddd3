// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What makes a NEC-2 model's figures less trustworthy, found before and after nec2c runs: a
// segment too short for its wire's thickness (NEC-2's thin-wire currents no longer hold), a
// segment too long for the wavelength, an average gain away from 1, or a wire as thick as the
// turn spacing. Findings are figures; NecFindingText words one in Slovak for the windows.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/DesignInput.h"
#include "model/MessageTemplate.h"
#include "model/NecModelOptions.h"

namespace model {

// A segment must be this many wire radii long at least, and at most this many wavelengths.
inline constexpr double NecShortestSegmentRadii = 4;
inline constexpr double NecLongestSegmentLambda = 0.1;

enum class TNecFindingKind {
  SegmentShort,  // value: the shortest segment in radii of its wire; limit: 4
  SegmentLong,   // value: the longest segment in wavelengths; limit: 0,1
  AverageGain,   // value: the average gain; limit: the bound it passes, 0,95 or 1,05
  WireThick,     // value: the wire's diameter [mm]; limit: the turn spacing [mm]
};

struct TNecFinding {
  TNecFindingKind kind;
  double value = 0;
  double limit = 0;
};

// The findings of the model the options build, in the order of TNecFindingKind.
// `averageGain`: nec2c's, once it has run; `atMHz` > 0 judges the segments' lengths at that
// frequency (a band's highest) instead of the design frequency. A model the deck refuses for
// another reason than its wire has no findings (the deck's message says why).
std::vector<TNecFinding> NecModelCheck(const TDesignInput& in, const TNecModelOptions& options,
                                       std::optional<double> averageGain = std::nullopt,
                                       double atMHz = 0);

// One Slovak sentence with the finding's numbers, `sep` the decimal separator.
// The finding's sentence as a pattern marked for translation and its parts.
TMessageTemplate NecFindingMessage(const TNecFinding& finding, std::string_view sep);
std::string NecFindingText(const TNecFinding& finding, std::string_view sep);

}  // namespace model
