#pragma once
// The polar chart window: the pattern as distance from the centre, 0° at the top.

#include <QWidget>
#include <array>

#include "model/Pattern.h"

class QLabel;
class QPrinter;
class QTimer;

namespace platform {
class Canvas;
}

class TForm8 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm8(QWidget* parent = nullptr);

  platform::Canvas* Image1 = nullptr;

  // Drawing by the Compute run: the frame (with the radius captions for the run's scale and
  // floor), the start at the first sample's value (floored), then one call per sample with
  // the angle in radians at which the value was computed.
  void DrawPolarFrame(model::TScale scale, long double Fmin);
  void BeginTrace(long double firstValue, model::TScale scale, long double Fmin);
  void ExtendTrace(long double thetaRadians, long double value, model::TScale scale,
                   long double Fmin);

  // Prints the client area on one page of `printer`, scaled by its resolution over the
  // screen's; false when the printer could not be used.
  bool PrintWindow(QPrinter& printer);

  // Redraws frame and trace at the present size from the listed samples, the settings, the
  // floor and the step as they are now (the window's resize handler).
  void FormResize();

  // Label1 … Label4 (radius) and Label5 … Label16 (angle); null for other numbers.
  QLabel* Label(int number) const;

  // The outer size the chart's arithmetic is based on: the client area plus the frame.
  int OuterWidth() const { return width() + 16; }
  int OuterHeight() const { return height() + 38; }

  // Recomputes the see-through mask now instead of at the next pause of drawing.
  void UpdateColourKey();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void CreateLabels();
  // Steps of the frame; with `captions` the radius labels are captioned for scale and Fmin.
  void PaintFrame(bool captions, model::TScale scale, long double Fmin);
  void ColourKeyChanged();

  std::array<QLabel*, 17> labels_{};
  long double runR_ = 0;  // the radius of the run's frame; the run keeps it to its end
  bool colourKey_ = false;
  QTimer* colourKeyTimer_ = nullptr;
};

extern TForm8* Form8;
