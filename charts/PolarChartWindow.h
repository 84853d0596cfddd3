// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The polar chart window: the pattern as distance from the centre, 0° at the top.

#include "charts/ChartWindow.h"
#include "model/Pattern.h"
#include "model/PolarGeometry.h"

class PolarChartWindow : public ChartWindow {
  Q_OBJECT
 public:
  explicit PolarChartWindow(platform::DesignDocument& doc, QWidget* parent = nullptr);

  // The frame at the present size. The Compute run's frame has `captions`: its radius labels
  // are captioned for the run's scale and floor, and its radius is the run's to its end; a
  // redraw's keeps the captions.
  void DrawPolarFrame(bool captions, model::TScale scale, long double Fmin);

  // Drawing by the Compute run, after its frame: the start at the first sample's value
  // (floored), then the samples with the angles in radians at which their values were
  // computed, a block of them per call (drawn with one painter).
  void ExtendTrace(std::span<const model::TDirection> directions,
                   std::span<const long double> values, model::TScale scale, long double Fmin);

  // The chart's redraw from the lists and its NEC-2 trace (see ChartWindow).
  void RedrawAtSize() override;
  void DrawNecTrace(model::TScale scale, long double Fmin) override;

  // Label(number): Label1 … Label4 (radius) and Label5 … Label16 (angle); null for other
  // numbers.

 private:
  // Half the disc's diameter at the present size.
  long double DiscRadius() const;
  long double runR_ = 0;  // the radius of the run's frame; the run keeps it to its end
  // The trace starts at the first sample's value (floored), straight below the centre; the
  // run's radius is fixed here for the whole run.
  QPoint TraceStart(long double firstValue, model::TScale scale, long double Fmin) override;
  void CreateLabels();
  // The trace from the listed samples, on a circle of radius R.
  void RedrawListed(model::TScale scale, long double Fmin, long double R);
};
