// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart options as the settings dialog holds them at this moment. The dialog publishes every
// change to one store; readers call CurrentChartSettings() each time they draw or compute, and
// need no settings window (without one they get the defaults, or what was set last).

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
};

// The settings in force.
TChartSettings CurrentChartSettings();
// Replaces the settings in force (the settings dialog, on every change; tests).
void SetChartSettings(const TChartSettings& s);

// A colour of the settings resolved for drawing: an invalid colour is the button face.
QColor ResolveColour(const QColor& c);
