// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/ChartSettings.h"

#include <QApplication>
#include <QPalette>

namespace {
// Built on first use, so a read before any write gets the defaults.
TChartSettings& Store() {
  static TChartSettings settings;
  return settings;
}
}  // namespace

TChartSettings CurrentChartSettings() { return Store(); }

void SetChartSettings(const TChartSettings& s) { Store() = s; }

// Looks the palette up on each call, so invalid colours follow its changes.
QColor ResolveColour(const QColor& c) {
  return c.isValid() ? c : QApplication::palette().color(QPalette::Button);
}
