#pragma once
// The polar chart window: the pattern as distance from the centre, 0° at the top.

#include <QWidget>

#include "model/Pattern.h"

class QPrinter;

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
};

extern TForm8* Form8;
