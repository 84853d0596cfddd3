// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/desktop/Fonts.h"

namespace platform {

void CentreOnScreen(QWidget* window) {
  const QScreen* s = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (s) window->move(s->availableGeometry().center() - window->rect().center());
}

void SetUpFixedWindow(QWidget* window, const QString& name, const QString& title, int width,
                      int height) {
  window->setObjectName(name);
  window->setWindowTitle(title);
  InstallFontSubstitutions();
  window->setFixedSize(width, height);
}

}  // namespace platform
