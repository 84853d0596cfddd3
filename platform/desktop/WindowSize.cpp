// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/WindowSize.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QWidget>

namespace platform {

void ResizeNow(QWidget* window, QSize size) {
  const QSize old = window->size();
  window->resize(size);
  // A visible window has had its event; a hidden one has it pending until shown: send it now
  // and take it off the pending list, so that the first showing does not repeat it.
  if (window->testAttribute(Qt::WA_PendingResizeEvent)) {
    window->setAttribute(Qt::WA_PendingResizeEvent, false);
    QResizeEvent event(window->size(), old);
    QCoreApplication::sendEvent(window, &event);
  }
}

}  // namespace platform
