// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the closed forms stop holding: each formula was derived, or fitted to measurements,
// over a region of circumference, pitch angle and length, and outside it gives plausible
// numbers that mean nothing. A warning names the quantity, its value, the bound it passes and
// the source of the region.
//   Axial mode (Kraus): the helix radiates along its axis for O of about 0,8 … 1,2 λ (the
//     classic 3/4 … 4/3 λ is the range over which the pattern stays axial), with pitch angles
//     of 12° … 15° and at least 3 turns.
//   The classic gain 15·n·Cλ²·Sλ (Kraus): 12° … 14°, 3/4 … 4/3 λ, more than 3 turns.
//   King and Wong's gain ("Characteristics of 1 to 8 wavelength uniform helical antennas",
//     IEEE Trans. AP-28, 1980): measured for 12,8° … 14°, axial lengths of 1 … 8 λ (about
//     5 … 35 turns) and O of 0,8 … 1,2 λ.

#include <string>
#include <string_view>
#include <vector>

#include "model/DesignInput.h"
#include "model/MessageTemplate.h"

namespace model {

enum class TDesignWarningKind {
  AxialModeCircumference,    // O outside 0,8 … 1,2 λ
  AxialModePitch,            // Alfa outside 12° … 15°
  AxialModeTurns,            // fewer than 3 turns
  ClassicGainCircumference,  // O outside 3/4 … 4/3 λ
  ClassicGainPitch,          // Alfa outside 12° … 14°
  ClassicGainTurns,          // not more than 3 turns
  KingWongCircumference,     // O outside 0,8 … 1,2 λ
  KingWongPitch,             // Alfa outside 12,8° … 14°
  KingWongLength,            // n·Sλ outside 1 … 8 λ
};

struct TDesignWarning {
  TDesignWarningKind kind;
  long double value = 0;  // O [λ], Alfa [°], n, or the axial length [λ]
  long double limit = 0;  // the bound it passes
  std::string text;       // one Slovak sentence with both
};

// Every warning of the design, in the order of TDesignWarningKind; none inside every region.
// `sep` is the decimal separator of the texts.
std::vector<TDesignWarning> DesignWarnings(const TDesignInput& in, std::string_view sep);

// The sentence of a warning as a pattern marked for translation and its parts.
TMessageTemplate DesignWarningMessage(const TDesignWarning& warning, std::string_view sep);
// The sentence of a warning (DesignWarnings fills it in already).
std::string DesignWarningText(const TDesignWarning& warning, std::string_view sep);

}  // namespace model
