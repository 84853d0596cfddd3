#pragma once
// The polar chart window: the pattern as distance from the centre, 0° at the top.

#include "charts/ChartWindow.h"
#include "model/Pattern.h"
#include "model/PolarGeometry.h"

class TForm8 : public TChartWindow {
  Q_OBJECT
 public:
  explicit TForm8(QWidget* parent = nullptr);

  // Drawing by the Compute run: the frame (with the radius captions for the run's scale and
  // floor), the start at the first sample's value (floored), then the samples with the angles
  // in radians at which their values were computed, a block of them per call (drawn with one
  // painter).
  void DrawPolarFrame(model::TScale scale, long double Fmin);
  void ExtendTrace(std::span<const model::TDirection> directions,
                   std::span<const long double> values, model::TScale scale, long double Fmin);
  void ExtendTrace(long double thetaRadians, long double value, model::TScale scale,
                   long double Fmin) {
    const model::TDirection d = model::Direction(thetaRadians);
    ExtendTrace({&d, 1}, {&value, 1}, scale, Fmin);
  }

  // The chart's redraw from the lists and its NEC-2 trace (see TChartWindow).
  void FormResize() override;
  void DrawNecTrace(model::TScale scale, long double Fmin) override;

  // Label(number): Label1 … Label4 (radius) and Label5 … Label16 (angle); null for other
  // numbers.

 private:
  long double runR_ = 0;  // the radius of the run's frame; the run keeps it to its end
  // The trace starts at the first sample's value (floored), straight below the centre; the
  // run's radius is fixed here for the whole run.
  QPoint TraceStart(long double firstValue, model::TScale scale, long double Fmin) override;
  void CreateLabels();
  // The trace from the listed samples, on a circle of radius R.
  void RedrawListed(model::TScale scale, long double Fmin, long double R);
  // Steps of the frame; with `captions` the radius labels are captioned for scale and Fmin.
  void PaintFrame(bool captions, model::TScale scale, long double Fmin);
};

extern TForm8* Form8;
