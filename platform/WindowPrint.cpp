/*
 * Prints a widget on one page: PrintWindow opens a painter on the printer, takes a single factor
 * from PrintScale and renders the window through it.
 */
#include "platform/WindowPrint.h"

#include <QPainter>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

namespace platform {

// 600 dpi over 96 dpi gives 6.25; a window 1000 pixels wide on a page of 4800 lowers that to 4.8.
// The smallest limit wins for both directions, so the proportions hold.
qreal PrintScale(int printerDpi, int screenDpi, QSizeF pagePixels, QSize window) {
  qreal scale = static_cast<qreal>(printerDpi) / (screenDpi > 0 ? screenDpi : 96);
  if (window.width() > 0 && pagePixels.width() > 0)
    scale = std::min(scale, pagePixels.width() / window.width());
  if (window.height() > 0 && pagePixels.height() > 0)
    scale = std::min(scale, pagePixels.height() / window.height());
  return scale;
}

bool PrintWindow(QWidget* window, QPrinter& printer) {
  if (!window) return false;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // A chart wider than the paper is shrunk to fit rather than cut off.
  const qreal scale = PrintScale(printer.resolution(), window->logicalDpiX(),
                                 printer.pageRect(QPrinter::DevicePixel).size(), window->size());
  painter.scale(scale, scale);
  window->render(&painter, QPoint(), QRegion(),
                 QWidget::DrawWindowBackground | QWidget::DrawChildren);
  return painter.end();
}

}  // namespace platform
