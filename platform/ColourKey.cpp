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
  // The key pixels are set in this image; QBitmap::fromImage inverts a mono image whose
  // colour table runs black, white (as createMaskFromColor's does), so they end up clear,
  // which setMask cuts away.
  const QImage mask = shot.createMaskFromColor(key.rgb(), Qt::MaskInColor);
  window->setMask(QBitmap::fromImage(mask));
}

void ClearColourKey(QWidget* window) { window->clearMask(); }

}  // namespace platform
