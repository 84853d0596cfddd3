// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/Canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QTimer>
#include <cstring>

namespace platform {

// The record starts with the same white ground as the image, so shapes replayed by PaintVectors
// lie on it too.
Canvas::Canvas(QSize maxSize, QWidget* parent)
    : QWidget(parent), image_(maxSize, QImage::Format_RGB32) {
  image_.fill(Qt::white);
  record_.Fill(image_.rect(), Qt::white, image_.rect());
  // paintEvent copies image pixels over the whole exposed rectangle, so Qt need not erase first;
  // this relies on SetSize keeping the image at least as large as the widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Canvas::SetSize(int width, int height) {
  DrawDeferred();
  // The image only grows, each side by itself: 400x300 asked for 500x200 becomes 500x300, with the
  // old picture kept at the top left.
  if (width > image_.width() || height > image_.height()) {
    QImage bigger(qMax(width, image_.width()), qMax(height, image_.height()), QImage::Format_RGB32);
    bigger.fill(Qt::white);
    QPainter p(&bigger);
    p.drawImage(0, 0, image_);
    p.end();
    image_ = std::move(bigger);
  }
  resize(width, height);
}

QPen Canvas::Pen() const {
  QPen pen(penColour_);
  // Width 0 is Qt's cosmetic pen, one pixel wide under any transform.
  pen.setWidth(penWidth_ <= 1 ? 0 : penWidth_);
  pen.setStyle(penStyle_ == TPenStyle::psDot ? Qt::DotLine : Qt::SolidLine);
  return pen;
}

void Canvas::LineTo(int x, int y) {
  DrawDeferred();
  QPainter p(&image_);
  p.setPen(Pen());
  p.drawLine(pen_, QPoint(x, y));
  record_.Line(pen_, QPoint(x, y), RecordedPen());
  pen_ = QPoint(x, y);
  RequestRepaint();
}

void Canvas::PolylineTo(const QPoint* points, qsizetype count) {
  DrawDeferred();
  if (count <= 0) return;
  QPainter p(&image_);
  p.setPen(Pen());
  // Separate segments, as LineTo draws them: a polyline's joins can miss a vertex's pixel.
  QLine batch[1024];
  int used = 0;
  QPoint from = pen_;
  // Recorded while pen_ still holds the start point; the batches below affect only the pixels.
  record_.Lines(pen_, points, count, RecordedPen());
  for (qsizetype i = 0; i < count; ++i) {
    batch[used++] = QLine(from, points[i]);
    from = points[i];
    if (used == 1024) {
      p.drawLines(batch, used);
      used = 0;
    }
  }
  if (used > 0) p.drawLines(batch, used);
  pen_ = from;
  RequestRepaint();
}

// Limits the repaint rate: with an interval of 40 ms and the last paint 15 ms ago, the timer is
// set for the remaining 25 ms, and requests arriving meanwhile are absorbed by it.
void Canvas::RequestRepaint() {
  if (painting_) return;
  if (repaintIntervalMs_ <= 0 || !lastPaint_.isValid()) {
    update();
    return;
  }
  if (repaintTimer_ && repaintTimer_->isActive()) return;
  const qint64 left = repaintIntervalMs_ - lastPaint_.elapsed();
  if (left <= 0) {
    update();
    return;
  }
  if (!repaintTimer_) {
    repaintTimer_ = new QTimer(this);
    repaintTimer_->setSingleShot(true);
    connect(repaintTimer_, &QTimer::timeout, this, [this] { update(); });
  }
  repaintTimer_->start(static_cast<int>(left));
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) { Shape(x1, y1, x2, y2, false); }

void Canvas::Ellipse(int x1, int y1, int x2, int y2) { Shape(x1, y1, x2, y2, true); }

void Canvas::Shape(int x1, int y1, int x2, int y2, bool ellipse) {
  DrawDeferred();
  // For x1 = 10 and x2 = 20 the pixels are 10 to 19. Qt outlines a QRect one pixel past its right
  // and bottom, so `shape` ends at 18 to paint exactly those.
  const QRect pixels(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
  // The pen's outline runs through the outermost pixels.
  const QRect shape = pixels.adjusted(0, 0, -1, -1);
  QPainter p(&image_);
  p.setPen(Pen());
  p.setBrush(brushColour_);
  if (ellipse) {
    p.drawEllipse(shape);
    record_.Ellipse(shape, pixels, RecordedPen(), brushColour_);
  } else {
    p.drawRect(shape);
    record_.Rectangle(shape, pixels, RecordedPen(), brushColour_, Shown());
  }
  RequestRepaint();
}

void Canvas::PaintVectors(QPainter& painter, bool scaledLines) const {
  DrawDeferred();
  record_.Paint(painter, Shown(), scaledLines);
}

void Canvas::CopyFrom(const Canvas& from, const QRegion& area) {
  // This canvas's own pending drawing lies under the copy, so it goes first; the source's must be
  // made before its record and pixels are read.
  DrawDeferred();
  from.DrawDeferred();
  record_.Copy(from.record_, area, Shown());
  const QImage& source = from.image_;
  // Copying bytes needs the same format on both sides and pixels of whole bytes; otherwise the
  // painter converts.
  if (source.format() != image_.format() || image_.depth() < 8 || image_.depth() % 8 != 0) {
    QPainter p(&image_);
    p.setClipRegion(area);
    p.drawImage(0, 0, source);
  } else {
    // Row by row: a painter hands a large clipped copy to worker threads, and on a busy
    // machine waiting for them costs more than the copy.
    const QRect bounds = image_.rect() & source.rect();
    const int bytes = image_.depth() / 8;
    for (const QRect& r : area) {
      const QRect part = r & bounds;
      for (int y = part.top(); y <= part.bottom(); ++y) {
        std::memcpy(image_.scanLine(y) + part.left() * bytes,
                    source.constScanLine(y) + part.left() * bytes,
                    static_cast<std::size_t>(part.width() * bytes));
      }
    }
  }
  RequestRepaint();
}

void Canvas::DeferDrawing(std::function<void()> draw) {
  deferred_ = std::move(draw);
  RequestRepaint();
}

void Canvas::DrawDeferredNow() const {
  // Taken out first: the drawing itself goes through this canvas's methods.
  const std::function<void()> draw = std::move(deferred_);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly; otherwise
  // the first drawing call inside `draw` could enter here again.
  deferred_ = nullptr;
  draw();
}

void Canvas::paintEvent(QPaintEvent* e) {
  painting_ = true;  // what the deferred drawing draws is shown now, not in another repaint
  DrawDeferred();
  painting_ = false;
  // Started after the deferred drawing, so its duration does not count towards the repaint
  // interval.
  lastPaint_.start();
  ++paintCount_;
  QPainter p(this);
  p.drawImage(e->rect(), image_, e->rect());
}

}  // namespace platform
