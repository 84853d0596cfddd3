#pragma once
// The rectangular chart window: the pattern against the angle, in dB or absolute values.

#include <QWidget>
#include <array>

#include "model/Pattern.h"

class QLabel;
class QPrinter;
class QTimer;

namespace platform {
class Canvas;
}

class TForm2 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm2(QWidget* parent = nullptr);

  platform::Canvas* Image1 = nullptr;

  // Drawing by the Compute run, in this order: the frame for the run's scale and floor, the
  // start of the trace (the value at ±180° on the scale, dB without the floor), then one call
  // per sample in grid order.
  void DrawRectFrame(model::TScale scale, long double Fmin);
  void BeginTrace(long double startValue, model::TScale scale, long double Fmin);
  void ExtendTrace(long double thetaDeg, long double value, model::TScale scale, long double Fmin);

  // Prints the client area on one page of `printer`, scaled by its resolution over the
  // screen's; false when the printer could not be used.
  bool PrintWindow(QPrinter& printer);

  // Redraws frame and trace at the present size from the listed samples, the settings, the
  // floor and the step as they are now (the window's resize handler).
  void FormResize();

  // The labels by number: 1 (title), 2 (angle axis), the angle and the value labels; null for
  // the numbers that do not exist (0, 27, 28, 29, above 45).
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
  void PaintFrame(model::TScale scale, long double Fmin);
  void PlaceAngleLabels(int W, int H, int Wp);
  void PlaceValueLabels(int H, int Hp, model::TScale scale, long double Fmin);
  void ColourKeyChanged();

  std::array<QLabel*, 46> labels_{};
  bool colourKey_ = false;
  QTimer* colourKeyTimer_ = nullptr;
};

extern TForm2* Form2;
