// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the rectangular and the polar chart windows share: the drawing surface, the labels by
// number, the see-through mask kept up with the drawing, printing, and the checks of the floor
// and the angle step a redraw reads.

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "model/Pattern.h"
#include "model/PolarGeometry.h"

class QFont;
class QLabel;
class QPrinter;

namespace platform {
class Canvas;
class ColourKeyPacer;
class DesignDocument;
class SampleStore;
struct TPictureSource;
}  // namespace platform

// What a chart's labels and the window's frame take of the outer size, across and down.
struct TChartMargins {
  int width, height;
};

// A chart window's frame as designed: its object name, the range of its size (it opens at
// the largest), where its image stands and how large the image can be, and how many label
// numbers it has room for.
struct TChartLayout {
  const char* name;
  QSize minimum, maximum;
  QPoint imageAt;
  QSize imageSize;
  int labelCount;
};

class ChartWindow : public QWidget {
  Q_OBJECT
 public:
  platform::Canvas* canvas = nullptr;

  // Prints the chart with its labels on one page of `printer`, as vectors and text under a
  // title; false when the printer could not be used.
  bool PrintWindow(QPrinter& printer);

  // The label with this number; null for the numbers the window does not have.
  QLabel* Label(int number) const;

  // The outer size the chart's arithmetic is based on: the client area plus the frame.
  int OuterWidth() const { return width() + 16; }
  int OuterHeight() const { return height() + 38; }
  // The chart's drawing at the present size: the outer size less the margins its labels and
  // frame take.
  QSize DrawingSize(const TChartMargins& m) const {
    return {OuterWidth() - m.width, OuterHeight() - m.height};
  }

  // The start of a run's trace, after the frame: the solid trace pen of width 1 moved to the
  // chart's pixel of the start value.
  void BeginTrace(long double value, model::TScale scale, long double Fmin);

  // Recomputes the see-through mask now instead of at the next pause of drawing.
  void UpdateColourKey();

  // The chart's picture for saving and copying (its context menu): the whole client area.
  platform::TPictureSource Picture();

 protected:
  // Sets up the window at its largest size with its image as large as it can be.
  ChartWindow(platform::DesignDocument& doc, QWidget* parent, const TChartLayout& layout);
  // Which chart the window shows ("Polárny graf"), in its title and its image's name.
  void SetKind(const QString& kind);

  // A new label `number` with `caption`, bold in `font`; Label(number) finds it.
  QLabel* MakeLabel(int number, const QString& caption, const QFont& font);
  static QFont LabelFontPixels(int pixels);
  static QFont LabelFontPoints(int points);

  // The frame has been painted with colourKey_ as it is now: the mask follows soon, or goes.
  void ColourKeyAfterFrame();
  // The drawing has changed: when the chart is see-through, the mask follows at the next pause.
  void ColourKeyChanged();
  // The trace on to `p`, drawn with the other queued points by DrawQueuedTrace (one painter
  // for a block of samples); a segment that stays on its pixel adds nothing.
  void QueueTrace(int x, int y);
  void DrawQueuedTrace();

  // The solid trace pen in the settings' colour, on the image.
  platform::Canvas& TracePen();
  // Draws the NEC-2 pattern, when there is one and the settings show it, in its own colour;
  // `map` places an angle (degrees) and a value on the chart's scale, as for the main trace.
  void DrawNecOverlay(model::TScale scale, long double Fmin,
                      const std::function<model::TPixel(long double, long double)>& map);
  // The chart's pixel where a run's trace starts, for BeginTrace.
  virtual QPoint TraceStart(long double value, model::TScale scale, long double Fmin) = 0;
  // The window's redraw from the lists, and the NEC-2 trace at the present size: on every
  // resize.
  void resizeEvent(QResizeEvent* e) override;
  virtual void RedrawAtSize() = 0;
  virtual void DrawNecTrace(model::TScale scale, long double Fmin) = 0;
  // A NEC-2 check came or went: the chart redraws when the settings let it, else the new
  // trace is drawn over what is there.
  void NecTraceChanged();

  // The floor a redraw uses: -50 on the absolute scale, else the settings' text, which must
  // be a number in [-1000, -3); nothing (after a message) when it is not.
  static std::optional<long double> RedrawFloor(model::TScale scale, const QString& fminText);
  // The smallest angle step as typed in the main window, which must be in (0, 36]; nothing
  // (after a message) when the step is not valid.
  std::optional<long double> RedrawStep() const;
  // How many listed samples a redraw with step `k` reads: one turn's worth, at most the lists.
  static std::int64_t RedrawCount(const platform::SampleStore& listed, long double k);

  platform::DesignDocument& doc_;
  bool colourKey_ = false;

 private:
  std::vector<QLabel*> labels_;
  std::vector<QPoint> queuedTrace_;
  platform::ColourKeyPacer* colourKeyPacer_ = nullptr;
};
