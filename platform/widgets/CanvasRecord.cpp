// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/CanvasRecord.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

using Kind = TCanvasStep::Kind;

QRect PointBox(QPoint a, QPoint b) {
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// QRect::contains is not inline, and a sweep asks it thousands of times at every step.
bool Inside(const QRect& r, QPoint p) {
  return p.x() >= r.left() && p.x() <= r.right() && p.y() >= r.top() && p.y() <= r.bottom();
}

void Widen(QRect& box, QPoint p) {
  if (p.x() < box.left()) box.setLeft(p.x());
  if (p.x() > box.right()) box.setRight(p.x());
  if (p.y() < box.top()) box.setTop(p.y());
  if (p.y() > box.bottom()) box.setBottom(p.y());
}

// The pixels a shape surely paints: a dotted outline leaves gaps where what lies under it shows.
QRect PaintedPixels(const QRect& pixels, const TRecordedPen& pen) {
  return pen.style == TPenStyle::psSolid ? pixels : pixels.adjusted(1, 1, -1, -1);
}
// How far past its outline's line an ellipse paints (see EllipseCover); inside a dotted one, only
// what lies within the outline's gaps.
double OutlineMargin(const TRecordedPen& pen, double solid) {
  return pen.style == TPenStyle::psSolid ? solid : -0.5;
}

// The pixels a segment may pass, whichever way a line is rounded on to them: at each step along
// its longer side, both pixels beside the exact line (in whole numbers: a sweep tests thousands
// of segments at every step).
template <typename Test>
bool EveryPixel(QPoint a, QPoint b, const Test& holds) {
  const int dx = b.x() - a.x(), dy = b.y() - a.y();
  const int n = std::max(std::abs(dx), std::abs(dy));
  if (n <= 1) return holds(a) && holds(b);
  const bool alongX = std::abs(dx) >= std::abs(dy);
  const int step = (alongX ? dx : dy) > 0 ? 1 : -1;
  const std::int64_t slope = alongX ? dy : dx;
  for (int i = 0; i <= n; ++i) {
    const std::int64_t across = slope * i;
    std::int64_t below = across / n;
    if (across % n != 0 && across < 0) --below;
    const int major = (alongX ? a.x() : a.y()) + step * i;
    const int minor = (alongX ? a.y() : a.x()) + static_cast<int>(below);
    const bool between = across % n != 0;
    if (!holds(alongX ? QPoint(major, minor) : QPoint(minor, major))) return false;
    if (between && !holds(alongX ? QPoint(major, minor + 1) : QPoint(minor + 1, major)))
      return false;
  }
  return true;
}

// An opaque rectangle over `pixels`: convex, so it hides a segment when it holds both ends.
struct RectCover {
  QRect pixels;
  static constexpr std::uint32_t number = 0;
  bool Holds(QPoint p) const { return Inside(pixels, p); }
  bool HoldsBetween(QPoint, QPoint) const { return true; }
  bool HoldsRect(const QRect& r) const { return pixels.contains(r); }
  bool HoldsEllipse(const QRect& r) const { return HoldsRect(r); }
  bool HoldsArea(const QRegion&, const QRect& bounds) const { return HoldsRect(bounds); }
};

// An opaque ellipse over `pixels`, convex as the rectangle. Its outline's pixels lie up to `margin`
// past the line they follow (half a pixel across it, more where the outline steps diagonally), so a
// point that near counts as hidden too.
struct EllipseCover {
  explicit EllipseCover(const QRect& pixels, double margin_ = 0.5)
      : cx((pixels.left() + pixels.right()) / 2.0),
        cy((pixels.top() + pixels.bottom()) / 2.0),
        rx((pixels.right() - pixels.left()) / 2.0),
        ry((pixels.bottom() - pixels.top()) / 2.0),
        margin(margin_) {}
  static constexpr std::uint32_t number = 0;
  bool Holds(QPoint p) const {
    if (rx <= 0 || ry <= 0) return false;
    const double u = (p.x() - cx) / (rx + margin), v = (p.y() - cy) / (ry + margin);
    return u * u + v * v <= 1;
  }
  bool HoldsBetween(QPoint, QPoint) const { return true; }
  bool HoldsRect(const QRect& r) const {
    return Holds(r.topLeft()) && Holds(r.topRight()) && Holds(r.bottomLeft()) &&
           Holds(r.bottomRight());
  }
  // A smaller ellipse about the same centre lies within; any other needs its corners inside.
  bool HoldsEllipse(const QRect& r) const {
    const EllipseCover inner(r);
    if (inner.cx == cx && inner.cy == cy && inner.rx + 0.5 <= rx + margin &&
        inner.ry + 0.5 <= ry + margin)
      return true;
    return HoldsRect(r);
  }
  bool HoldsArea(const QRegion& area, const QRect& bounds) const {
    if (HoldsRect(bounds)) return true;
    for (const QRect& r : area)
      if (!HoldsRect(r)) return false;
    return true;
  }
  double cx, cy, rx, ry, margin;
};

// A copied area: any shape, so a segment is hidden when every pixel of it is. A pixel off the
// shown part of the canvas counts as hidden too: a sweep's trace may end just past the plot.
struct RegionCover {
  const QRegion& region;
  const std::vector<int>& rowStart;
  const std::vector<std::pair<int, int>>& spans;
  QRect box;
  QRect shown;
  std::uint32_t number;  // the same area on the same shown part has the same number
  bool Holds(QPoint p) const {
    if (!Inside(shown, p)) return true;
    if (!Inside(box, p)) return false;
    const int row = p.y() - box.top();
    for (int i = rowStart[row]; i < rowStart[row + 1]; ++i)
      if (p.x() >= spans[i].first && p.x() <= spans[i].second) return true;
    return false;
  }
  bool HoldsBetween(QPoint a, QPoint b) const {
    return EveryPixel(a, b, [this](QPoint p) { return Holds(p); });
  }
  // The corners first: the sweep's background square, tested at every step, fails there.
  bool HoldsRect(const QRect& r) const {
    if (!Holds(r.topLeft()) || !Holds(r.topRight()) || !Holds(r.bottomLeft()) ||
        !Holds(r.bottomRight()))
      return false;
    return QRegion(r & shown).subtracted(region).isEmpty();
  }
  bool HoldsEllipse(const QRect& r) const { return HoldsRect(r); }
  bool HoldsArea(const QRegion& area, const QRect&) const {
    return area == region || area.subtracted(region).isEmpty();
  }
};

// Whether `cover` hides the segment from a to b, whose ends it holds or not as said: unless they
// are neighbours, the pixels between count too.
template <typename Cover>
bool SegmentHidden(const Cover& cover, QPoint a, bool aHeld, QPoint b, bool bHeld) {
  if (!aHeld || !bHeld) return false;
  const QPoint d = b - a;
  return (std::abs(d.x()) <= 1 && std::abs(d.y()) <= 1) || cover.HoldsBetween(a, b);
}

// The parts of a polyline that `cover` leaves in sight, as polylines of their own; true when
// it was cut (a polyline left whole moves to `out` as it is). A polyline that showed past a
// copied area shows past the same area again: the sweep's leftovers are not tried at every step.
template <typename Cover>
bool KeepShown(TCanvasStep& lines, const Cover& cover, TCanvasSteps& out) {
  const std::vector<QPoint>& p = lines.points;
  // The charts' lines are one pixel wide; a wider one is kept whole rather than judged by its
  // middle.
  bool any = false;
  if (lines.pen.width <= 1 && (cover.number == 0 || lines.shownPast != cover.number)) {
    bool held = cover.Holds(p[0]);
    for (std::size_t i = 1; i < p.size() && !any; ++i) {
      const bool next = cover.Holds(p[i]);
      any = SegmentHidden(cover, p[i - 1], held, p[i], next);
      held = next;
    }
  }
  if (!any) {
    lines.shownPast = cover.number;
    out.push_back(std::move(lines));
    return false;
  }
  TCanvasStep* run = nullptr;
  bool held = cover.Holds(p[0]);
  for (std::size_t i = 1; i < p.size(); ++i) {
    const bool next = cover.Holds(p[i]);
    const bool hidden = SegmentHidden(cover, p[i - 1], held, p[i], next);
    held = next;
    if (hidden) {
      run = nullptr;
      continue;
    }
    if (!run) {
      TCanvasStep part;
      part.pen = lines.pen;
      part.points = {p[i - 1]};
      part.bounds = PointBox(p[i - 1], p[i - 1]);
      part.shownPast = cover.number;
      out.push_back(std::move(part));
      run = &out.back();
    }
    run->points.push_back(p[i]);
    Widen(run->bounds, p[i]);
  }
  return true;
}

template <typename Cover>
bool Hidden(const TCanvasStep& s, const Cover& cover) {
  switch (s.kind) {
    case Kind::Rectangle:
    case Kind::Fill:
      return cover.HoldsRect(s.bounds);
    case Kind::Ellipse:
      return cover.HoldsEllipse(s.bounds);
    case Kind::Copy:
      return cover.HoldsArea(s.area, s.bounds);
    case Kind::Lines:
      break;
  }
  return false;
}

// Lets go of a polyline drawn again later in the same pen: the later one paints its pixels
// over. What the sweep's traces leave past the edge of its disc repeats from step to step; only
// the pieces just cut (`cut`) are new, the others were compared before.
void DropRepeated(TCanvasSteps& steps, const std::vector<bool>& cut) {
  std::vector<bool> repeated(steps.size(), false);
  for (std::size_t j = 0; j < steps.size(); ++j) {
    if (!cut[j]) continue;
    const TCanvasStep& b = steps[j];
    for (std::size_t i = 0; i < j; ++i) {
      const TCanvasStep& a = steps[i];
      if (!repeated[i] && a.kind == Kind::Lines && a.bounds == b.bounds && a.pen == b.pen &&
          a.points == b.points)
        repeated[i] = true;
    }
  }
  std::size_t out = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (repeated[i]) continue;
    if (out != i) steps[out] = std::move(steps[i]);
    ++out;
  }
  steps.resize(out);
}

// Whether step `s` covers all of `area`, so that nothing drawn before it shows there.
bool HidesArea(const TCanvasStep& s, const QRegion& area) {
  const QRect box = area.boundingRect();
  switch (s.kind) {
    case Kind::Rectangle:
    case Kind::Fill:
      return PaintedPixels(s.bounds, s.pen).contains(box);
    case Kind::Ellipse:
      // An area cut out as the pixels of the same ellipse, as the sweep's disc is, has them
      // all: any stair step of its outline lies within a pixel of the outline's line.
      return EllipseCover(s.bounds, OutlineMargin(s.pen, 1.0)).HoldsArea(area, box);
    case Kind::Copy:
      return area.subtracted(s.area).isEmpty();
    case Kind::Lines:
      break;
  }
  return false;
}

std::int64_t PointsOf(const TCanvasSteps& steps) {
  std::int64_t n = 0;
  for (const TCanvasStep& s : steps)
    n += s.kind == Kind::Copy ? PointsOf(*s.copied) : static_cast<std::int64_t>(s.points.size());
  return n;
}

}  // namespace

bool CanvasRecord::Extends(TCanvasStep& last, QPoint from, QPoint to, const TRecordedPen& pen) {
  if (last.kind != Kind::Lines || !(last.pen == pen)) return false;
  snapshot_.reset();
  return Follows(last, from, to);
}

void CanvasRecord::Lines(QPoint from, const QPoint* points, std::int64_t count,
                         const TRecordedPen& pen) {
  if (count <= 0) return;
  snapshot_.reset();
  // The pen is compared once for the whole polyline: a sweep draws thousands of points a step.
  TCanvasStep* last = nullptr;
  if (!steps_.empty() && steps_.back().kind == Kind::Lines && steps_.back().pen == pen)
    last = &steps_.back();
  for (std::int64_t i = 0; i < count; ++i) {
    if (!last || !Follows(*last, from, points[i])) {
      StartLines(from, points[i], pen);
      last = &steps_.back();
      last->points.reserve(static_cast<std::size_t>(count - i + 1));
    }
    from = points[i];
  }
}

bool CanvasRecord::Follows(TCanvasStep& last, QPoint from, QPoint to) {
  std::vector<QPoint>& p = last.points;
  const std::size_t n = p.size();
  if (retraced_) {
    if (from != p[n - 2]) return false;
    if (to == from) return true;
    retraced_ = false;
    if (to == p[n - 1]) return true;  // forth again along the same segment
    p.push_back(from);
  } else {
    if (from != p[n - 1]) return false;
    if (to == from) return true;
    if (n >= 2 && to == p[n - 2]) {  // back along the last segment: nothing new is drawn
      retraced_ = true;
      return true;
    }
  }
  p.push_back(to);
  Widen(last.bounds, to);
  return true;
}

void CanvasRecord::StartLines(QPoint from, QPoint to, const TRecordedPen& pen) {
  TCanvasStep s;
  s.pen = pen;
  s.points = {from, to};
  s.bounds = PointBox(from, to);
  Append(std::move(s));
}

void CanvasRecord::Append(TCanvasStep step) {
  snapshot_.reset();
  retraced_ = false;
  steps_.push_back(std::move(step));
}

template <typename Cover>
void CanvasRecord::Hide(const Cover& cover) {
  TCanvasSteps kept;
  kept.reserve(steps_.size());
  std::vector<bool> cut;
  for (TCanvasStep& s : steps_) {
    if (s.kind == Kind::Lines) {
      const bool wasCut = KeepShown(s, cover, kept);
      cut.resize(kept.size(), wasCut);
    } else if (!Hidden(s, cover)) {
      kept.push_back(std::move(s));
      cut.push_back(false);
    }
  }
  DropRepeated(kept, cut);
  steps_ = std::move(kept);
}

void CanvasRecord::CoverRect(const QRect& pixels, const QRect& shown) {
  if (pixels.contains(shown))
    steps_.clear();
  else
    Hide(RectCover{pixels});
}

void CanvasRecord::AppendShape(Kind kind, const QRect& shape, const QRect& pixels,
                               const TRecordedPen& pen, const QColor& brush) {
  TCanvasStep s;
  s.kind = kind;
  s.pen = pen;
  s.brush = brush;
  s.shape = shape;
  s.bounds = pixels;
  Append(std::move(s));
}

void CanvasRecord::Rectangle(const QRect& shape, const QRect& pixels, const TRecordedPen& pen,
                             const QColor& brush, const QRect& shown) {
  CoverRect(PaintedPixels(pixels, pen), shown);
  AppendShape(Kind::Rectangle, shape, pixels, pen, brush);
}

void CanvasRecord::Ellipse(const QRect& shape, const QRect& pixels, const TRecordedPen& pen,
                           const QColor& brush) {
  Hide(EllipseCover(pixels, OutlineMargin(pen, 0.5)));
  AppendShape(Kind::Ellipse, shape, pixels, pen, brush);
}

void CanvasRecord::Fill(const QRect& pixels, const QColor& colour, const QRect& shown) {
  CoverRect(pixels, shown);
  AppendShape(Kind::Fill, pixels, pixels, TRecordedPen{}, colour);
}

void CanvasRecord::Copy(const CanvasRecord& source, const QRegion& area, const QRect& shown) {
  if (area.isEmpty()) return;
  FindRows(area, shown);
  Hide(RegionCover{rowsOf_, rowStart_, spans_, rowsOf_.boundingRect(), shown, areaNumber_});
  TCanvasStep s;
  s.kind = Kind::Copy;
  s.copied = CopiedPart(source.Snapshot(), area);
  s.area = area;
  s.bounds = area.boundingRect();
  Append(std::move(s));
}

void CanvasRecord::FindRows(const QRegion& area, const QRect& shown) {
  // A sweep copies the same area at every step: its rows are found once.
  if (rowsOf_ == area && rowsShown_ == shown) return;
  ++areaNumber_;
  rowsOf_ = area;
  rowsShown_ = shown;
  const QRect box = area.boundingRect();
  std::vector<std::vector<std::pair<int, int>>> rows(static_cast<std::size_t>(box.height()));
  for (const QRect& r : area)
    for (int y = r.top(); y <= r.bottom(); ++y)
      rows[static_cast<std::size_t>(y - box.top())].emplace_back(r.left(), r.right());
  rowStart_.assign(1, 0);
  spans_.clear();
  for (const auto& row : rows) {
    spans_.insert(spans_.end(), row.begin(), row.end());
    rowStart_.push_back(static_cast<int>(spans_.size()));
  }
}

// Of the source's steps, those that show in `area`: from the last one that covers all of it,
// and only those that reach into it. A shape reaching out of the area is kept whole (an SVG file
// keeps no clip), so a copied drawing should keep its shapes within the area it is copied by.
std::shared_ptr<const TCanvasSteps> CanvasRecord::CopiedPart(
    const std::shared_ptr<const TCanvasSteps>& all, const QRegion& area) {
  if (all == copiedFrom_ && area == copiedArea_) return copiedPart_;
  std::size_t first = 0;
  for (std::size_t i = all->size(); i-- > 0;) {
    if (HidesArea((*all)[i], area)) {
      first = i;
      break;
    }
  }
  auto part = std::make_shared<TCanvasSteps>();
  const QRect box = area.boundingRect();
  for (std::size_t i = first; i < all->size(); ++i)
    if ((*all)[i].bounds.intersects(box)) part->push_back((*all)[i]);
  copiedFrom_ = all;
  copiedArea_ = area;
  copiedPart_ = std::move(part);
  return copiedPart_;
}

std::shared_ptr<const TCanvasSteps> CanvasRecord::Snapshot() const {
  if (!snapshot_) snapshot_ = std::make_shared<const TCanvasSteps>(steps_);
  return snapshot_;
}

std::int64_t CanvasRecord::PointCount() const { return PointsOf(steps_); }

}  // namespace platform
