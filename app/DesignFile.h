// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Design files (*.velmorat): a helix design with everything around it — the five inputs as
// typed, the chart settings, the sweep's and the integrals' fields, the analysis window's line
// impedance and wire — as JSON with a format version. Reading checks the whole file before
// anything changes; writing goes through the safe save.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>
#include <optional>

#include "charts/ChartSettings.h"

namespace app {

inline constexpr int DesignFormatVersion = 1;

struct TDesignDocument {
  // The main window's inputs as typed.
  QString f, O, Alfa, n, k;
  TChartSettings chart;
  // The sweep window's and the integral window's inputs by objectName: a field's text
  // (QString) or a check or radio button's state (bool).
  QMap<QString, QVariant> sweep;
  QMap<QString, QVariant> integrals;
  // The analysis window's line impedance and wire diameter as typed.
  QString z0, wireDiameter;
};

struct TDesignReadResult {
  std::optional<TDesignDocument> document;
  QString message;  // why the file was refused
};

QByteArray DesignJson(const TDesignDocument& d);
TDesignReadResult ParseDesignJson(const QByteArray& json);
TDesignReadResult ReadDesignFile(const QString& path);
// False when the file could not be written whole (an old file then stays as it was).
bool WriteDesignFile(const QString& path, const TDesignDocument& d);

// The windows' state as a document, and a document put into the windows: every field and
// setting as saved; nothing runs.
TDesignDocument CaptureDesign();
void ApplyDesign(const TDesignDocument& d);

// Opens a design file into the windows as the menu does, with its message on refusal; for
// the file named on the command line at start.
bool OpenDesignFile(const QString& path);

}  // namespace app
