// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rectangular chart window: the pattern against the angle, in dB or absolute values.

#include "charts/ChartWindow.h"
#include "model/Pattern.h"

class RectChartWindow : public ChartWindow {
  Q_OBJECT
 public:
  explicit RectChartWindow(platform::DesignDocument& doc, QWidget* parent = nullptr);

  // Drawing by the Compute run, in this order: the frame for the run's scale and floor, the
  // start of the trace (the value at ±180° on the scale, dB without the floor), then the
  // samples in grid order, a block of them per call (drawn with one painter).
  void DrawRectFrame(model::TScale scale, long double Fmin);
  void ExtendTrace(std::span<const long double> thetaDeg, std::span<const long double> values,
                   model::TScale scale, long double Fmin);

  // The chart's redraw from the lists and its NEC-2 trace (see ChartWindow).
  void RedrawAtSize() override;
  void DrawNecTrace(model::TScale scale, long double Fmin) override;

  // Label(number): 1 (title), 2 (angle axis), the angle and the value labels; null for the
  // numbers that do not exist (0, 27, 28, 29, above 45).

 private:
  // The trace starts at the value at ±180° on the left edge.
  QPoint TraceStart(long double startValue, model::TScale scale, long double Fmin) override;
  void CreateLabels();
  // The trace from the listed samples, at the image's size Wp × Hp.
  void RedrawListed(model::TScale scale, long double Fmin, int Wp, int Hp);
  void PaintFrame(model::TScale scale, long double Fmin);
  void PlaceAngleLabels(int W, int H, int Wp);
  void PlaceValueLabels(int H, int Hp, model::TScale scale, long double Fmin);
};
