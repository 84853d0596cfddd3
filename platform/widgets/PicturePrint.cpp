// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/PicturePrint.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

namespace platform {

// Puts a chart on one page in two steps: the title takes its height off the top, then a single
// painter transform maps the window's coordinates into the space left, so that the chart is drawn
// in its own units.
bool PrintPicture(const TPictureSource& source, QPrinter& printer, const QString& title) {
  if (!source.window) return false;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The painter's origin is the printable area's corner.
  const QSizeF page = printer.pageRect(QPrinter::DevicePixel).size();
  qreal top = 0;
  if (!title.isEmpty()) {
    QFont font = source.window->font();
    font.setPointSize(14);
    font.setBold(true);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &printer);
    const QString shown = metrics.elidedText(title, Qt::ElideRight, page.width());
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 0, page.width(), metrics.height()), Qt::AlignHCenter | Qt::AlignTop,
                     shown);
    top = metrics.height() * 1.5;
  }
  const QSize area = PictureArea(source).size();
  if (!area.isEmpty()) {
    // One factor for both axes keeps the proportions: a 400 x 300 area on a 2000 x 3000 page with
    // top 60 gives min(5, 9.8) = 5. A title taller than the page gives 0, not a negative scale.
    const qreal scale = std::min(page.width() / area.width(),
                                 std::max<qreal>(0, page.height() - top) / area.height());
    painter.translate((page.width() - area.width() * scale) / 2, top);
    painter.scale(scale, scale);
    painter.setClipRect(QRect(QPoint(0, 0), area));  // as much as the window shows
    PaintPictureVectors(painter, source);
  }
  return painter.end();
}

}  // namespace platform
