// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas's record drawn again: on an SVG generator, as shapes rather than pixels.
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <algorithm>

#include "platform/widgets/CanvasRecord.h"

namespace platform {

namespace {

using Kind = TCanvasStep::Kind;

// A pen of one pixel is the device's thinnest line (a cosmetic pen), unless `scaledLines` asks
// for one of the canvas's pixels, scaled with the picture.
QPen PenOf(const TRecordedPen& r, bool scaledLines) {
  QPen pen(r.colour);
  pen.setWidth(r.width <= 1 ? (scaledLines ? 1 : 0) : r.width);
  pen.setStyle(r.style == TPenStyle::psDot ? Qt::DotLine : Qt::SolidLine);
  return pen;
}

// Clips segment a-b to `box` (Liang and Barsky); false when nothing of it is inside.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& box) {
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(),
                       box.bottom() - a.y()};
  double t0 = 0, t1 = 1;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  const QPointF from = a;
  a = from + QPointF(dx * t0, dy * t0);
  b = from + QPointF(dx * t1, dy * t1);
  return true;
}

// A polyline reaching out of `clip` is drawn as the parts within it: an SVG file keeps no clip.
void PaintPolyline(QPainter& painter, const std::vector<QPoint>& points, const QRect& clip) {
  const QRectF box(QPointF(clip.left(), clip.top()), QPointF(clip.right(), clip.bottom()));
  QPolygonF run;
  for (std::size_t i = 1; i < points.size(); ++i) {
    QPointF a = points[i - 1], b = points[i];
    if (!ClipSegment(a, b, box)) continue;
    if (run.isEmpty() || run.constLast() != a) {
      if (run.size() > 1) painter.drawPolyline(run);
      run = QPolygonF{a};
    }
    run.append(b);
  }
  if (run.size() > 1) painter.drawPolyline(run);
}

void PaintSteps(QPainter& painter, const TCanvasSteps& steps, const QRect& clip, bool scaledLines) {
  for (const TCanvasStep& s : steps) {
    if (!s.bounds.intersects(clip)) continue;
    switch (s.kind) {
      case Kind::Lines:
        painter.setPen(PenOf(s.pen, scaledLines));
        painter.setBrush(Qt::NoBrush);
        if (clip.contains(s.bounds))
          painter.drawPolyline(s.points.data(), static_cast<int>(s.points.size()));
        else
          PaintPolyline(painter, s.points, clip);
        break;
      case Kind::Rectangle:
      case Kind::Ellipse:
        painter.setPen(PenOf(s.pen, scaledLines));
        painter.setBrush(s.brush);
        if (s.kind == Kind::Rectangle)
          painter.drawRect(s.shape);
        else
          painter.drawEllipse(s.shape);
        break;
      case Kind::Fill:
        // Pixels, not a line's centre: half a pixel back from where lines are placed.
        painter.fillRect(QRectF(s.shape & clip).translated(-0.5, -0.5), s.brush);
        break;
      case Kind::Copy:
        PaintSteps(painter, *s.copied, clip & s.bounds, scaledLines);
        break;
    }
  }
}

}  // namespace

void CanvasRecord::Paint(QPainter& painter, const QRect& shown, bool scaledLines) const {
  painter.save();
  // A line through a pixel's centre covers that pixel, as the canvas draws it without
  // anti-aliasing.
  painter.translate(0.5, 0.5);
  PaintSteps(painter, steps_, shown, scaledLines);
  painter.restore();
}

}  // namespace platform
