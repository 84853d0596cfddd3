// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/session/ChartSettings.h"

#include <QApplication>
#include <QPalette>

// Resolves unset colours from the application's palette at each call, storing nothing.
QColor ResolveColour(const QColor& c) {
  return c.isValid() ? c : QApplication::palette().color(QPalette::Button);
}
