// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/ColourKey.h"

#include <QBitmap>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "platform/widgets/Canvas.h"

namespace platform {

namespace {

// The runs of `key` in `area` of `image`, one rectangle per run, shifted by `offset`: rows in
// order and runs in order within a row, as QRegion::setRects wants them.
QRegion KeyRuns(const QImage& image, const QRect& area, QRgb key, QPoint offset) {
  std::vector<QRect> runs;
  key |= 0xff000000u;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int x = area.left();
    while (x <= area.right()) {
      if ((row[x] | 0xff000000u) != key) {
        ++x;
        continue;
      }
      const int start = x;
      while (x <= area.right() && (row[x] | 0xff000000u) == key) ++x;
      runs.emplace_back(start + offset.x(), y + offset.y(), x - start, 1);
    }
  }
  QRegion r;
  r.setRects(runs.data(), static_cast<int>(runs.size()));
  return r;
}

// `area` of the window as it paints itself, mask or no mask, as an RGB32 image.
QImage Rendered(QWidget* window, const QRect& area) {
  QImage shot(area.size(), QImage::Format_ARGB32_Premultiplied);
  shot.fill(Qt::transparent);
  window->render(&shot, QPoint(), QRegion(area),
                 QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
  return shot.convertToFormat(QImage::Format_RGB32);
}

QImage Rgb32(const QImage& image) {
  if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32)
    return image;
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QRegion ColourRegion(const QImage& image, const QColor& colour) {
  return KeyRuns(Rgb32(image), image.rect(), colour.rgb(), QPoint());
}

QRegion KeyRegion(QWidget* window, const Canvas& canvas, const QColor& key) {
  if (!canvas.isVisibleTo(window)) return {};
  const QImage image = Rgb32(canvas.Image());
  // The canvas shows the top-left part of its image that fits the widget and the window.
  const QRect shown = canvas.rect() & image.rect() & window->rect().translated(-canvas.pos());
  QRegion keyed = KeyRuns(image, shown, key.rgb(), canvas.pos());
  if (keyed.isEmpty()) return keyed;
  // Where another child lies over the canvas, the window decides what shows: render just there.
  const QRect area = shown.translated(canvas.pos());
  for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child == &canvas || child->isWindow() || !child->isVisibleTo(window)) continue;
    const QRect over = child->geometry() & area;
    if (over.isEmpty() || !keyed.intersects(over)) continue;
    const QImage patch = Rendered(window, over);
    keyed = keyed.subtracted(over).united(KeyRuns(patch, patch.rect(), key.rgb(), over.topLeft()));
  }
  return keyed;
}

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

void ApplyColourKey(QWidget* window, const Canvas& canvas, const QColor& key) {
  const QRegion mask = QRegion(window->rect()).subtracted(KeyRegion(window, canvas, key));
  QWindow* native = window->windowHandle();
  if (!native) return window->setMask(mask);  // taken on when the window is created
  // The shape goes to the native window alone: a widget's own mask would clip every repaint
  // to its thousands of rectangles, each then sent to the display on its own.
  if (!window->mask().isEmpty()) window->clearMask();
  if (native->mask() != mask) native->setMask(mask);
}

void ClearColourKey(QWidget* window) {
  window->clearMask();
  QWindow* native = window->windowHandle();
  if (native && !native->mask().isEmpty()) native->setMask(QRegion());
}

QRegion ColourKeyMask(const QWidget* window) {
  const QWindow* native = window->windowHandle();
  return native && !native->mask().isEmpty() ? native->mask() : window->mask();
}

ColourKeyPacer::ColourKeyPacer(QWidget* window, const Canvas& canvas, QColor key, int longestWaitMs)
    : QObject(window), window_(window), canvas_(&canvas), key_(key), longestWaitMs_(longestWaitMs) {
  pause_ = new QTimer(this);
  pause_->setSingleShot(true);
  pause_->setInterval(50);
  connect(pause_, &QTimer::timeout, this, [this] { PauseEnded(); });
}

void ColourKeyPacer::Changed() {
  ++changes_;
  if (pause_->isActive()) return;
  seen_ = changes_;
  pending_.start();
  pause_->start();
}

void ColourKeyPacer::PauseEnded() {
  // Each new shape makes the display server recompute the window's clip, which costs far more
  // than the drawing: while drawing goes on, the mask waits, though never too long.
  if (changes_ != seen_ && pending_.elapsed() < longestWaitMs_) {
    seen_ = changes_;
    pause_->start();
    return;
  }
  Now();
}

void ColourKeyPacer::Now() {
  pause_->stop();
  ApplyColourKey(window_, *canvas_, key_);
}

void ColourKeyPacer::Clear() {
  pause_->stop();
  ClearColourKey(window_);
}

}  // namespace platform
