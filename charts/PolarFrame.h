// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The polar frame the polar chart and the sweep's plot share: a disc with its rim, and with the
// grid four dotted circles and six diameters.

#include <QColor>

#include "model/PolarGeometry.h"

namespace platform {
class Canvas;
}  // namespace platform

namespace charts {

// Draws the disc of diameter D from (0, 0) filled with `brush`; with `grid`, its circles and
// diameters dotted in the grid's colour, their ends placed on pixels by `rounding`. Leaves the
// canvas's brush at `brush` and its pen dotted.
void DrawPolarFrame(platform::Canvas& c, int D, const QColor& brush, bool grid,
                    model::TPixelRounding rounding);

}  // namespace charts
