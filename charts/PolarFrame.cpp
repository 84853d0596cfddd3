// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/PolarFrame.h"

#include "charts/ChartStyle.h"
#include "platform/widgets/Canvas.h"

namespace charts {

void DrawPolarFrame(platform::Canvas& c, int D, const QColor& brush, bool grid,
                    model::TPixelRounding rounding) {
  c.SetPenStyle(platform::TPenStyle::psSolid);
  c.SetPenColour(style::Frame);
  c.SetBrushColour(brush);
  c.Ellipse(0, 0, D, D);
  // Set before the early return, so the pen is left the same with and without a grid.
  c.SetPenColour(style::Grid);
  c.SetPenStyle(platform::TPenStyle::psDot);
  if (!grid) return;
  const int inset = model::PolarGridInset(D, rounding);
  // Each ellipse is filled, so the circles go from the largest inwards and the diameters follow; a
  // larger circle drawn later would cover them.
  for (int j = 1; j <= 4; ++j) c.Ellipse(j * inset, j * inset, D - j * inset, D - j * inset);
  for (const model::TSegment& d : model::PolarGridDiameters(D, rounding)) {
    c.MoveTo(d.from.x, d.from.y);
    c.LineTo(d.to.x, d.to.y);
  }
}

}  // namespace charts
