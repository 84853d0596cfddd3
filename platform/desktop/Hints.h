// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tooltips of the whole application: their colour, delays, and a switch that turns them all
// on or off.

#include <QColor>

namespace platform {

inline QColor HintColour() { return QColor(0, 253, 187); }
inline constexpr int HintPauseMs = 1000;      // hover time before a hint shows
inline constexpr int HintHidePauseMs = 5000;  // time a hint stays

// Installs the application-wide tooltip handling (once per application; later calls do
// nothing).
void InstallHints();
void SetHintsEnabled(bool on);
bool HintsEnabled();

}  // namespace platform
