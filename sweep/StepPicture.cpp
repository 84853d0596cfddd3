// SPDX-License-Identifier: GPL-3.0-or-later
#include "sweep/StepPicture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/widgets/Canvas.h"
#include "platform/widgets/ColourKey.h"

namespace {

QPoint ToPoint(const model::TPixel& p) { return {p.x, p.y}; }

long long Distance2(QPoint a, QPoint b) {
  const long long dx = a.x() - b.x(), dy = a.y() - b.y();
  return dx * dx + dy * dy;
}

// The squared distance from `centre` of the nearest pixel around and inside the disc's
// bounding box that the disc does not cover, found row by row from the gaps between its spans.
long long NearestUncovered2(const QRegion& disc, QPoint centre) {
  const QRect box = disc.boundingRect().adjusted(-1, -1, 1, 1);
  std::vector<std::vector<std::pair<int, int>>> rows(static_cast<std::size_t>(box.height()));
  for (const QRect& r : disc)
    for (int y = r.top(); y <= r.bottom(); ++y)
      rows[static_cast<std::size_t>(y - box.top())].emplace_back(r.left(), r.right());
  long long nearest2 = -1;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    auto& spans = rows[static_cast<std::size_t>(y - box.top())];
    std::sort(spans.begin(), spans.end());
    auto gap = [&](int from, int to) {  // the uncovered pixels from … to of this row
      if (from > to) return;
      const long long d2 = Distance2(QPoint(std::clamp(centre.x(), from, to), y), centre);
      if (nearest2 < 0 || d2 < nearest2) nearest2 = d2;
    };
    int from = box.left();
    for (const auto& [left, right] : spans) {
      gap(from, left - 1);
      from = std::max(from, right + 1);
    }
    gap(from, box.right());
  }
  return nearest2;
}

}  // namespace

QRegion SweepDiscArea(platform::Canvas& scratch) {
  const int size = model::SweepPlotSize;
  scratch.SetPenStyle(platform::TPenStyle::psSolid);
  scratch.SetPenColour(Qt::black);
  scratch.SetBrushColour(Qt::black);
  scratch.Rectangle(0, 0, size, size);
  scratch.SetPenColour(Qt::white);
  scratch.SetBrushColour(Qt::white);
  scratch.Ellipse(0, 0, size, size);
  return platform::ColourRegion(scratch.Image(), Qt::white);
}

TSweepStepPicture::TSweepStepPicture(platform::Canvas& plot, const platform::Canvas& frame,
                                     const QRegion& disc, QPoint centre)
    : plot_(plot), frame_(frame), disc_(disc), centre_(centre) {
  // Within the distance of the nearest pixel the disc does not cover, less two pixels, a
  // segment's pixels are covered: they lie within one pixel of the segment, and a segment
  // between two points within a circle stays within it.
  const long long nearest2 = NearestUncovered2(disc, centre);
  const long double reach = std::sqrt(static_cast<long double>(nearest2)) - 2;
  inside2_ = reach > 0 ? static_cast<long long>(reach * reach) : -1;
}

bool TSweepStepPicture::WellInside(QPoint p) const { return Distance2(p, centre_) <= inside2_; }

void TSweepStepPicture::Show(const model::TSweepTrace& trace, const QColor& brush,
                             const QColor& colour) {
  trace_ = &trace;
  colour_ = colour;
  pending_ = true;
  plot_.DeferDrawing([this, brush, colour] { Draw(brush, colour); });
}

void TSweepStepPicture::Draw(const QColor& brush, const QColor& colour) {
  pending_ = false;
  plot_.CopyFrom(frame_, disc_);
  plot_.SetBrushColour(brush);
  plot_.SetPenStyle(platform::TPenStyle::psSolid);
  plot_.SetPenColour(colour);
  plot_.MoveTo(trace_->Start.x, trace_->Start.y);
  points_.clear();
  for (const model::TPixel& p : trace_->Points) points_.push_back(ToPoint(p));
  plot_.PolylineTo(points_.data(), static_cast<qsizetype>(points_.size()));
}

void TSweepStepPicture::Retire() {
  if (!pending_) return;
  pending_ = false;
  plot_.DropDeferred();
  // The segments the next disc may not cover, drawn as the whole trace would draw them: runs
  // of them as one polyline each (a polyline is drawn segment by segment).
  plot_.SetPenStyle(platform::TPenStyle::psSolid);
  plot_.SetPenColour(colour_);
  points_.clear();
  auto drawRun = [this] {
    if (points_.size() > 1) {
      plot_.MoveTo(points_.front().x(), points_.front().y());
      plot_.PolylineTo(points_.data() + 1, static_cast<qsizetype>(points_.size() - 1));
    }
    points_.clear();
  };
  QPoint from = ToPoint(trace_->Start);
  for (const model::TPixel& p : trace_->Points) {
    const QPoint to = ToPoint(p);
    if (WellInside(from) && WellInside(to)) {
      drawRun();
    } else {
      if (points_.empty()) points_.push_back(from);
      points_.push_back(to);
    }
    from = to;
  }
  drawRun();
}
