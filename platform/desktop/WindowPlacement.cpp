// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include "platform/desktop/Fonts.h"

namespace platform {

void CentreOnScreen(QWidget* window) {
  const QScreen* s = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (s) window->move(s->availableGeometry().center() - window->rect().center());
}

void FitOnScreen(QWidget* window, QSize content) {
  const QScreen* s = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!s) {
    window->resize(content);
    return;
  }
  // A title bar and borders as the common desktops draw them, before the window has a frame.
  constexpr int FrameWidth = 16, FrameHeight = 40;
  const QSize free = s->availableGeometry().size() - QSize(FrameWidth, FrameHeight);
  // A scroll bar takes room across when the height is cut, and down when the width is.
  const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  QSize wanted = content;
  if (wanted.height() > free.height()) wanted.rwidth() += bar;
  if (wanted.width() > free.width()) wanted.rheight() += bar;
  window->resize(wanted.boundedTo(free));
}

void SetUpFixedWindow(QWidget* window, const QString& name, const QString& title, int width,
                      int height) {
  window->setObjectName(name);
  window->setWindowTitle(title);
  InstallFontSubstitutions();
  window->setFixedSize(width, height);
}

}  // namespace platform
