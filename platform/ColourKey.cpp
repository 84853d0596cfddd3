#include "platform/ColourKey.h"

#include <QBitmap>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QWidget>

namespace platform {

void ApplyColourKey(QWidget* window, const QColor& key) {
  window->clearMask();
  const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (shot.isNull()) return;
  // createMaskFromColor marks the key pixels; MaskOutColor leaves the others set.
  const QImage mask = shot.createMaskFromColor(key.rgb(), Qt::MaskOutColor);
  window->setMask(QBitmap::fromImage(mask));
}

void ClearColourKey(QWidget* window) { window->clearMask(); }

}  // namespace platform
