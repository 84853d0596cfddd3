// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours every chart of the program draws its frame with: one place to change the look of
// the grids, the frames and the see-through keys.

#include <QColor>

namespace charts::style {

// The frame's outline: the rectangle's border and the polar disc's rim.
inline const QColor Frame(0, 0, 0);
// The dotted grid lines and circles of the pattern charts and the sweep's plot.
inline const QColor Grid(128, 128, 128);
// The band chart's light grid behind its three curves.
inline const QColor BandGrid(222, 222, 222);
// The colours the see-through parts are filled with: the chart windows' and the sweep's (a
// colour of its own, as its disc is cut from a window of other colours).
inline const QColor ChartKey(128, 0, 0);
inline const QColor SweepKey(128, 0, 128);

}  // namespace charts::style
