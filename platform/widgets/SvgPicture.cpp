// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>

// Renders an SVG resource into a transparent pixmap of the logical size times the pixel ratio, and
// builds icons from such pixmaps at several square sizes, leaving out those that fail.
QPixmap SvgPixmap(const QString& resource, QSize size, qreal devicePixelRatio) {
  QSvgRenderer renderer(resource);
  if (!renderer.isValid() || size.isEmpty()) return {};
  const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  QPixmap pixmap(size * dpr);
  pixmap.setDevicePixelRatio(dpr);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  // The painter counts in logical pixels: at ratio 2, a size of 16 x 16 fills 32 x 32.
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return pixmap;
}

QIcon SvgIcon(const QString& resource) { return SvgIcon(resource, {16, 24, 32, 48, 64, 128, 256}); }

QIcon SvgIcon(const QString& resource, std::initializer_list<int> sides) {
  QIcon icon;
  for (const int side : sides) {
    const QPixmap p = SvgPixmap(resource, QSize(side, side));
    if (!p.isNull()) icon.addPixmap(p);
  }
  return icon;
}
