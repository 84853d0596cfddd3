// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plot of a running sweep, drawn when it is seen. Each step's picture (the disc copied
// from the composed frame, the trace over it) waits on the canvas until the canvas is painted
// or used, and the next step replaces it unseen: of steps that come faster than a screen
// shows them, only those that are seen cost drawing. A replaced step still leaves what the
// next disc would not cover (a trace reaching past the outer circle), so the canvas always
// ends as drawing every step in full would leave it.

#include <QColor>
#include <QRegion>

#include "model/Sweep.h"

namespace platform {
class Canvas;
}

// The pixels the plot's outer disc covers, outline included, found by drawing it on `scratch`
// (whose picture is lost): everything the frame draws lies there or outside the picture.
QRegion SweepDiscArea(platform::Canvas& scratch);

class TSweepStepPicture {
 public:
  // `frame` holds the composed disc; `disc` is the area it covers, around the plot's centre.
  TSweepStepPicture(platform::Canvas& plot, const platform::Canvas& frame, const QRegion& disc,
                    QPoint centre);

  // The step's picture: the frame's disc, `brush` as the brush from then on, the trace in
  // `colour`. `trace` must stay as it is until the next Retire.
  void Show(const model::TSweepTrace& trace, const QColor& brush, const QColor& colour);
  // Called before the frame of the next step is composed: a step that was not drawn leaves
  // only the parts of its trace that may lie outside the disc.
  void Retire();

 private:
  void Draw(const QColor& brush, const QColor& colour);
  bool WellInside(QPoint p) const;

  platform::Canvas& plot_;
  const platform::Canvas& frame_;
  QRegion disc_;
  QPoint centre_;
  // Squared distance from the centre within which a segment's every pixel lies in the disc.
  long long inside2_ = 0;
  const model::TSweepTrace* trace_ = nullptr;
  QColor colour_;
  bool pending_ = false;
  std::vector<QPoint> points_;
};
