// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The floor of the dB scale, Fmin: one rule for every window that reads it. The main window,
// the settings dialog and the chart redraws keep -3 out ([-1000, -3)); the sweep lets it in
// ([-1000, -3]), as it always has.

#include "platform/text/Translatable.h"

namespace model {

struct TFloorBounds {
  long double Lowest = -1000;
  long double Highest = -3;
  bool HighestIncluded = false;
};

inline constexpr TFloorBounds ChartFloor{-1000, -3, false};
inline constexpr TFloorBounds SweepFloor{-1000, -3, true};

// What the main window, the settings dialog and the chart redraws say of a floor out of range.
inline constexpr const char* FloorOutOfRangeMessage = VELMORAT_TRANSLATE_NOOP(
    "model", "Mimimálna hodnota F(theta) musí byť reálne záporné číslo v rozsahu (-1000 až -3)dB. "
    "F(theta) zmeníte v nastaveniach.");

inline bool FloorInRange(long double Fmin, TFloorBounds b = ChartFloor) {
  if (Fmin < b.Lowest) return false;
  return b.HighestIncluded ? Fmin <= b.Highest : Fmin < b.Highest;
}

}  // namespace model
