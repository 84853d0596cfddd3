// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing surface in the manner of a picture control with its canvas: the widget owns an
// image of the largest size it will ever show and paints its top-left part, the part that
// fits the widget. Drawing goes through a pen position (MoveTo / LineTo), a pen and a brush,
// without anti-aliasing. Repaints are requested with update(), which Qt coalesces. What is
// drawn is also kept as shapes (CanvasRecord), so that the picture can be written as vectors.
// A drawing can be deferred until the picture is next shown or used (DeferDrawing).

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QWidget>
#include <functional>

#include "platform/widgets/CanvasRecord.h"

class QPainter;
class QTimer;

namespace platform {

class Canvas : public QWidget {
  Q_OBJECT
 public:
  // `maxSize` is the size of the image behind the widget; it grows if the widget ever does.
  explicit Canvas(QSize maxSize, QWidget* parent = nullptr);

  // The shown part; sets the widget's size (the image grows to hold it if needed).
  void SetSize(int width, int height);

  void SetPenColour(const QColor& c) {
    DrawDeferred();
    penColour_ = c;
  }
  void SetPenStyle(TPenStyle s) {
    DrawDeferred();
    penStyle_ = s;
  }
  void SetPenWidth(int w) {
    DrawDeferred();
    penWidth_ = w;
  }
  void SetBrushColour(const QColor& c) {
    DrawDeferred();
    brushColour_ = c;
  }
  QColor PenColour() const {
    DrawDeferred();
    return penColour_;
  }
  TPenStyle PenStyle() const {
    DrawDeferred();
    return penStyle_;
  }
  QColor BrushColour() const {
    DrawDeferred();
    return brushColour_;
  }

  void MoveTo(int x, int y) {
    DrawDeferred();
    pen_ = QPoint(x, y);
  }
  void LineTo(int x, int y);
  // Lines from the pen position through `count` points, with one painter; the pen ends on
  // the last point. For long traces, where a painter per segment would dominate.
  void PolylineTo(const QPoint* points, qsizetype count);
  QPoint PenPos() const {
    DrawDeferred();
    return pen_;
  }
  // Outline with the pen, inside filled with the brush; the right and bottom edges are
  // exclusive, as x2 and y2 name the first pixel outside.
  void Rectangle(int x1, int y1, int x2, int y2);
  void Ellipse(int x1, int y1, int x2, int y2);

  const QImage& Image() const {
    DrawDeferred();
    return image_;
  }
  QColor Pixel(int x, int y) const { return Image().pixelColor(x, y); }
  // Copies the pixels of `source` inside `area` (picture coordinates) into the picture, for
  // a drawing composed once and shown again and again.
  void CopyFrom(const Canvas& source, const QRegion& area);

  // `draw` (which draws on this canvas) is made only when the picture is next painted or
  // used in any way: for a succession of whole pictures faster than a screen can show them,
  // where a newer one replaces the one before unseen and undrawn.
  void DeferDrawing(std::function<void()> draw);
  // Forgets the deferred drawing: it is not to be made at all.
  void DropDeferred() { deferred_ = nullptr; }
  // Makes the deferred drawing now, if there is one.
  void DrawDeferred() const {
    if (deferred_) DrawDeferredNow();
  }

  // Draws the shown picture again as shapes on `painter`, the canvas's top-left corner at the
  // painter's origin: for an SVG file, where a picture of pixels would not scale. With
  // `scaledLines` lines of one pixel keep one of the canvas's pixels wide (for paper).
  void PaintVectors(QPainter& painter, bool scaledLines = false) const;
  // What is kept of the drawing, to see that it stays small.
  std::size_t RecordedSteps() const {
    DrawDeferred();
    return record_.StepCount();
  }
  std::int64_t RecordedPoints() const {
    DrawDeferred();
    return record_.PointCount();
  }

  // Shows drawings at most every `ms` milliseconds (0, the default: at the next repaint Qt
  // grants), so that a long run does not repaint faster than a screen can show.
  void SetRepaintInterval(int ms) { repaintIntervalMs_ = ms; }
  // Times the widget was painted, for measuring the repaint rate.
  long long PaintCount() const { return paintCount_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QPen Pen() const;
  TRecordedPen RecordedPen() const { return {penColour_, penStyle_, penWidth_}; }
  QRect Shown() const { return rect() & image_.rect(); }
  void RequestRepaint();
  void Shape(int x1, int y1, int x2, int y2, bool ellipse);
  void DrawDeferredNow() const;

  QImage image_;
  QPoint pen_;
  QColor penColour_ = Qt::black;
  QColor brushColour_ = Qt::white;
  TPenStyle penStyle_ = TPenStyle::psSolid;
  int penWidth_ = 1;
  int repaintIntervalMs_ = 0;
  QTimer* repaintTimer_ = nullptr;
  QElapsedTimer lastPaint_;
  long long paintCount_ = 0;
  bool painting_ = false;
  CanvasRecord record_;
  // Logically drawn already: making it on a read of a const canvas is a matter of timing.
  mutable std::function<void()> deferred_;
};

}  // namespace platform
