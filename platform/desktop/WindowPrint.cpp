// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/WindowPrint.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

namespace platform {

qreal PrintScale(int printerDpi, int screenDpi, QSizeF pagePixels, QSize window) {
  qreal scale = static_cast<qreal>(printerDpi) / (screenDpi > 0 ? screenDpi : 96);
  if (window.width() > 0 && pagePixels.width() > 0)
    scale = std::min(scale, pagePixels.width() / window.width());
  if (window.height() > 0 && pagePixels.height() > 0)
    scale = std::min(scale, pagePixels.height() / window.height());
  return scale;
}

QImage ShrunkSmoothly(const QImage& picture, qreal factor) {
  const QSize size(std::max(1, qRound(picture.width() * factor)),
                   std::max(1, qRound(picture.height() * factor)));
  return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool PrintWindow(QWidget* window, QPrinter& printer) {
  if (!window) return false;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // Pictures go into the file losslessly: a chart of thin lines and dots blurs as JPEG.
  painter.setRenderHint(QPainter::LosslessImageRendering);
  const qreal natural = static_cast<qreal>(printer.resolution()) /
                        (window->logicalDpiX() > 0 ? window->logicalDpiX() : 96);
  const qreal scale = PrintScale(printer.resolution(), window->logicalDpiX(),
                                 printer.pageRect(QPrinter::DevicePixel).size(), window->size());
  if (scale >= natural) {
    painter.scale(scale, scale);
    window->render(&painter, QPoint(), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return painter.end();
  }
  // A chart wider than the paper is shrunk to fit rather than cut off. The file's picture is
  // the window's, shrunk smoothly to the size it has on paper at screen resolution: a line of
  // one pixel turns lighter instead of dropping out wherever the picture is shown smaller.
  QImage picture(window->size(), QImage::Format_RGB32);
  picture.fill(Qt::white);
  window->render(&picture, QPoint(), QRegion(),
                 QWidget::DrawWindowBackground | QWidget::DrawChildren);
  const QImage shrunk = ShrunkSmoothly(picture, scale / natural);
  painter.drawImage(QRectF(0, 0, window->width() * scale, window->height() * scale), shrunk);
  return painter.end();
}

}  // namespace platform
