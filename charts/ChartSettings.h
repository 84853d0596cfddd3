#pragma once
// The chart options as the settings dialog holds them at this moment. Readers call
// CurrentChartSettings() each time they draw or compute: nothing is cached.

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
};

// Reads the settings dialog's controls.
TChartSettings CurrentChartSettings();

// A colour of the settings resolved for drawing: an invalid colour is the button face.
QColor ResolveColour(const QColor& c);
