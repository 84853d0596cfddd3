#include "platform/WindowPrint.h"

#include <QPainter>
#include <QPrinter>
#include <QWidget>

namespace platform {

bool PrintWindow(QWidget* window, QPrinter& printer) {
  if (!window) return false;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const int screenX = window->logicalDpiX() > 0 ? window->logicalDpiX() : 96;
  const int screenY = window->logicalDpiY() > 0 ? window->logicalDpiY() : 96;
  painter.scale(static_cast<qreal>(printer.resolution()) / screenX,
                static_cast<qreal>(printer.resolution()) / screenY);
  window->render(&painter, QPoint(), QRegion(),
                 QWidget::DrawWindowBackground | QWidget::DrawChildren);
  return painter.end();
}

}  // namespace platform
