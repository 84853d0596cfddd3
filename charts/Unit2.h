#pragma once
// The rectangular chart window: the pattern against the angle, in dB or absolute values.

#include <QWidget>

#include "model/Pattern.h"

class QPrinter;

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
};

extern TForm2* Form2;
