// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart options as the settings dialog shows them: chart kinds, scale and floor, colours,
// grid, transparency and the display options. They belong to the design document; drawing code
// reads them there each time it draws or computes.

#include <QColor>
#include <QString>

struct TChartSettings {
  bool ShowPolar = true;
  bool ShowRectangular = false;
  bool DecibelScale = true;
  QString FminText = QStringLiteral("-50");
  QColor BackgroundColour;  // invalid: the palette's button face, resolved when drawn
  QColor FillColour;        // invalid: the palette's button face
  QColor TraceColour = QColor(255, 0, 0);
  bool ShowGrid = true;
  bool AutoShow = false;
  bool TransparentChart = false;
  bool MainOnTop = false;
  bool RedrawOnResize = true;
  bool ShowHints = true;
  // The full-wave (NEC-2) pattern over the program's own, once a check has been run.
  bool ShowNecTrace = true;
  QColor NecTraceColour = QColor(0, 0, 255);

  bool operator==(const TChartSettings&) const = default;
};

// A colour of the settings resolved for drawing: an invalid colour is the button face.
QColor ResolveColour(const QColor& c);
