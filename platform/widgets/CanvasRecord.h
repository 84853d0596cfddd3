// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a canvas drew since its picture was last covered whole, kept as shapes so that the
// picture can be written again as vectors (an SVG file) rather than as pixels. Lines drawn one
// after another with the same pen are kept as one polyline; whatever a later opaque shape hides
// completely is let go, so that a canvas redrawn again and again keeps only what shows.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <cstdint>
#include <memory>
#include <vector>

class QPainter;

namespace platform {

enum class TPenStyle { psSolid, psDot };

// The pen a step was drawn with.
struct TRecordedPen {
  QColor colour;
  TPenStyle style = TPenStyle::psSolid;
  int width = 1;
  bool operator==(const TRecordedPen& o) const {
    return style == o.style && width == o.width && colour == o.colour;
  }
};

struct TCanvasStep;
using TCanvasSteps = std::vector<TCanvasStep>;

// One drawing step; coordinates are the canvas's pixels.
struct TCanvasStep {
  enum class Kind : std::uint8_t { Lines, Rectangle, Ellipse, Fill, Copy };
  Kind kind = Kind::Lines;
  TRecordedPen pen;
  QColor brush;
  // Rectangle, Ellipse: the rectangle given to the painter; Fill: the pixels filled.
  QRect shape;
  // The pixels the step may touch (for Copy: those of its area).
  QRect bounds;
  std::vector<QPoint> points;   // Lines: the polyline
  std::uint32_t shownPast = 0;  // Lines: the copied area it was found to show past, by number
  // Copy: what the source canvas showed, and the area taken from it.
  std::shared_ptr<const TCanvasSteps> copied;
  QRegion area;
};

class CanvasRecord {
 public:
  // A line from `from` to `to`; joins the last polyline when it ends at `from` in the same pen.
  void Line(QPoint from, QPoint to, const TRecordedPen& pen) {
    if (!steps_.empty() && Extends(steps_.back(), from, to, pen)) return;
    StartLines(from, to, pen);
  }
  // Lines from `from` through `count` points, as Line would record them one by one.
  void Lines(QPoint from, const QPoint* points, std::int64_t count, const TRecordedPen& pen);
  // A rectangle outlined with `pen` and filled with `brush`, covering `pixels`; `shape` is the
  // rectangle the painter was given. `shown` is the part of the canvas on screen.
  void Rectangle(const QRect& shape, const QRect& pixels, const TRecordedPen& pen,
                 const QColor& brush, const QRect& shown);
  void Ellipse(const QRect& shape, const QRect& pixels, const TRecordedPen& pen,
               const QColor& brush);
  // `pixels` filled with `colour`, without an outline.
  void Fill(const QRect& pixels, const QColor& colour, const QRect& shown);
  // The part `area` of what `source` shows, copied over what is there.
  void Copy(const CanvasRecord& source, const QRegion& area, const QRect& shown);

  // Draws the steps again on `painter`, in the canvas's pixels, clipped to `shown`. Lines of
  // one pixel are the device's thinnest, or with `scaledLines` one of the canvas's pixels wide
  // (on paper, where the thinnest line of a printer all but vanishes).
  void Paint(QPainter& painter, const QRect& shown, bool scaledLines = false) const;

  std::size_t StepCount() const { return steps_.size(); }
  // Points kept in polylines, a copy's with every copy.
  std::int64_t PointCount() const;

 private:
  bool Extends(TCanvasStep& last, QPoint from, QPoint to, const TRecordedPen& pen);
  // Whether the polyline `last` takes the line from `from` to `to` (adding it when needed).
  bool Follows(TCanvasStep& last, QPoint from, QPoint to);
  void StartLines(QPoint from, QPoint to, const TRecordedPen& pen);
  void Append(TCanvasStep step);
  // A step drawn inside a rectangle: once it covers all that shows, no earlier step can show
  // again; else it lets go of the steps it hides.
  void CoverRect(const QRect& pixels, const QRect& shown);
  void AppendShape(TCanvasStep::Kind kind, const QRect& shape, const QRect& pixels,
                   const TRecordedPen& pen, const QColor& brush);
  std::shared_ptr<const TCanvasSteps> Snapshot() const;
  void FindRows(const QRegion& area, const QRect& shown);
  std::shared_ptr<const TCanvasSteps> CopiedPart(const std::shared_ptr<const TCanvasSteps>& all,
                                                 const QRegion& area);
  // Lets go of what `cover` hides completely.
  template <typename Cover>
  void Hide(const Cover& cover);

  TCanvasSteps steps_;
  // The pen went back along the last segment of the last polyline: it stands on the point
  // before the polyline's end, and going forth again adds nothing either.
  bool retraced_ = false;
  mutable std::shared_ptr<const TCanvasSteps> snapshot_;  // steps_ as copies share them
  // Rows of the last copied area, for finding quickly whether it holds a point, and its number.
  QRegion rowsOf_;
  QRect rowsShown_;
  std::uint32_t areaNumber_ = 0;
  std::vector<int> rowStart_;
  std::vector<std::pair<int, int>> spans_;
  // The last copy's part of its source, shared while the source and the area stay the same.
  std::shared_ptr<const TCanvasSteps> copiedFrom_, copiedPart_;
  QRegion copiedArea_;
};

}  // namespace platform
