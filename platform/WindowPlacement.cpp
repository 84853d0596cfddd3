/*
 * Moves a window so that its middle falls on the middle of its screen's available area.
 */
#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

void CentreOnScreen(QWidget* window) {
  const QScreen* s = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (s) window->move(s->availableGeometry().center() - window->rect().center());
}

}  // namespace platform
