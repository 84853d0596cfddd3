// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/RectChartWindow.h"

#include <QLabel>
#include <QResizeEvent>
#include <vector>

#include "charts/ChartGeometry.h"
#include "charts/ChartStyle.h"
#include "charts/ListedSamples.h"
#include "platform/desktop/LocaleText.h"
#include "platform/session/ChartSettings.h"
#include "platform/session/DesignDocument.h"
#include "platform/widgets/Canvas.h"

namespace {

using model::TScale;

// The angle labels below the drawing and the value labels left of it.
constexpr TChartMargins Margins = {70, 102};
// The last number is one more than the highest label number, 45.
const TChartLayout Layout = {"Form2", {434, 269}, {984, 662}, {38, 28}, {930, 598}, 46};

// Angle labels from -180 to 180: label number, caption and the place on the image at the
// largest size (n of Trunc(W' * n / 930) + 38); -1 marks the two ends, placed by rule.
struct AngleLabel {
  int number;
  const char* caption;
  // At W' = 465 the label "0" with n = 462 lands at 465 · 462 / 930 + 38 = 269.
  int n;
};
constexpr AngleLabel AngleLabels[] = {
    {5, "-180", -1},  {13, "-160", 37}, {12, "-140", 89}, {11, "-120", 142}, {10, "-100", 193},
    {9, "-80", 248},  {3, "-60", 301},  {18, "-40", 352}, {17, "-20", 403},  {16, "0", 462},
    {15, "20", 512},  {14, "40", 564},  {4, "60", 614},   {41, "80", 666},   {40, "100", 714},
    {42, "120", 765}, {44, "140", 816}, {43, "160", 868}, {45, "180", -1}};

// Value labels from the top edge (j = 0) to the bottom edge (j = 20).
constexpr int ValueLabels[21] = {7,  39, 26, 38, 25, 37, 24, 36, 23, 35, 8,
                                 34, 19, 33, 20, 32, 21, 30, 22, 31, 6};

// The grid lines that divide `extent` into `parts`, each `length` long, vertical or
// horizontal. Positions are accumulated, as the eye expects them to follow the steps of the
// grid.
void GridLines(platform::Canvas& c, int parts, int extent, int length, bool vertical) {
  const long double step = static_cast<long double>(extent) / parts;
  // Starts one step before 0, and each line lies one step past `a`, so both edges are left out. An
  // extent of 930 in 36 parts has a step of about 25.83 and 35 lines, at 25, 51 and so on up to
  // 904.
  long double a = -step;
  for (int j = 0; j < parts - 1; ++j) {
    a += step;
    const int at = charts::PixelTrunc(a + step);
    c.MoveTo(vertical ? at : 0, vertical ? 0 : at);
    c.LineTo(vertical ? at : length, vertical ? length : at);
  }
}

}  // namespace

RectChartWindow::RectChartWindow(platform::DesignDocument& doc, QWidget* parent)
    : ChartWindow(doc, parent, Layout) {
  SetKind(tr("Pravouhlý graf"));
  CreateLabels();
}

// All labels are made before any is placed, since the Place methods look them up through Label().
void RectChartWindow::CreateLabels() {
  auto make = [this](int number, const QString& caption) {
    return MakeLabel(number, caption, LabelFontPixels(number == 1 ? 12 : 11));
  };
  make(1, QStringLiteral("F(Theta,Fi)"))->move(24, 5);
  make(2, tr("Uhol [°]"));
  for (const AngleLabel& a : AngleLabels) make(a.number, QString::fromLatin1(a.caption));
  for (int number : ValueLabels) make(number, QString());
  // The places of the design, at the largest size, until the first drawing.
  const int W = OuterWidth(), H = OuterHeight();
  PlaceAngleLabels(W, H, W - Margins.width);
  PlaceValueLabels(H, H - Margins.height, TScale::Decibel, -50);
}

// The drawing starts at 28 and is H - 102 high, so it ends at H - 74 and the captions begin 6
// pixels under it.
void RectChartWindow::PlaceAngleLabels(int W, int H, int Wp) {
  for (const AngleLabel& a : AngleLabels) {
    QLabel* l = Label(a.number);
    int left = 0;
    // The end labels must not reach the formula with their n of -1: at Wp = 930 it would put both
    // at 37. Instead -180 stays at the left and 180 follows the window's right edge.
    if (a.number == 5)
      left = 28;
    else if (a.number == 45)
      left = W - 38;
    else
      left = charts::PixelTrunc(static_cast<long double>(Wp) * a.n / 930) + 38;
    l->move(left, H - 68);
  }
  Label(2)->move(W - 64, H - 55);
}

// The labels go down in 20 equal steps, from 0 dB to Fmin or from 1 to 0. With Fmin = -50, j = 1
// stands for -2.5 dB and j = 10 for -25 dB; in absolute values they are 0.95 and 0.5.
void RectChartWindow::PlaceValueLabels(int H, int Hp, TScale scale, long double Fmin) {
  for (int j = 0; j <= 20; ++j) {
    QLabel* l = Label(ValueLabels[j]);
    int left = 0;
    if (scale == TScale::Decibel) {
      // Written from a plain 0, as Fmin * 0 / 20 is a negative zero for a negative floor.
      if (j == 0) {
        left = 7;
        l->setText(platform::FloatText(0));
      } else {
        left = 5;
        l->setText(platform::FloatTextF(Fmin * j / 20, 4, 2));
      }
    } else {
      l->setText(platform::FloatText(static_cast<long double>(20 - j) / 20));
      // Longer captions start further left: 1 and 0 at 28, tenths such as 0.9 at 20, hundredths
      // such as 0.95 at 14.
      left = (j == 0 || j == 20) ? 28 : (j % 2 == 0 ? 20 : 14);
    }
    l->adjustSize();
    // The same limit of 350 halves the number of horizontal grid parts in PaintFrame. Change both
    // together, or lines and captions no longer pair up.
    const bool coarse = H <= 350;
    if (coarse && j % 2 == 1) {
      l->hide();
      // A hidden label keeps its old height and gets a new one when it is next shown.
      l->move(left, l->y());
      continue;
    }
    l->show();
    // A caption starts a little above its line: at Hp = 299, j = 10 gives 299 · 292 / 598 + 28 =
    // 174, with the line at 177. The top label stays at 20, 8 pixels above the edge, whatever the
    // height.
    const int top =
        j == 0 ? 20 : charts::PixelTrunc(static_cast<long double>(Hp) * (30 * j - 8) / 598) + 28;
    l->move(left, top);
  }
}

void RectChartWindow::DrawRectFrame(TScale scale, long double Fmin) {
  canvas->SetSize(DrawingSize(Margins).width(), DrawingSize(Margins).height());
  PaintFrame(scale, Fmin);
}

// Background, frame, grid and labels for the present size; the image already has it.
void RectChartWindow::PaintFrame(TScale scale, long double Fmin) {
  const TChartSettings s = doc_.Chart();
  const int W = OuterWidth(), H = OuterHeight();
  const int Wp = W - Margins.width, Hp = H - Margins.height;

  QPalette pal = palette();
  pal.setColor(QPalette::Window, ResolveColour(s.BackgroundColour));
  setPalette(pal);

  platform::Canvas& c = *canvas;
  c.SetPenStyle(platform::TPenStyle::psSolid);
  c.SetPenColour(charts::style::Frame);
  if (s.TransparentChart) {
    c.SetBrushColour(charts::style::ChartKey);
    colourKey_ = true;
  } else {
    c.SetBrushColour(ResolveColour(s.FillColour));
    colourKey_ = false;
  }
  // Filled with the brush, so it wipes the former frame and trace. The pen turns dotted only after
  // this outline.
  c.Rectangle(0, 0, Wp, Hp);
  c.SetPenColour(charts::style::Grid);
  c.SetPenStyle(platform::TPenStyle::psDot);

  Label(1)->setText(scale == TScale::Decibel ? QStringLiteral("F(Theta) [dB]")
                                             : QStringLiteral("F(Theta)"));
  Label(1)->adjustSize();

  if (s.ShowGrid) {
    // 36 parts are 10° each and 18 parts are 20° each, so in a narrow window every vertical line
    // has its angle label.
    GridLines(c, W <= 670 ? 18 : 36, Wp, Hp, true);
    GridLines(c, H <= 350 ? 10 : 20, Hp, Wp, false);
  }

  PlaceAngleLabels(W, H, Wp);
  PlaceValueLabels(H, Hp, scale, Fmin);
  ColourKeyAfterFrame();
}

QPoint RectChartWindow::TraceStart(long double startValue, TScale scale, long double Fmin) {
  // Only the height of this point is used; x is set to the left edge. A dB value below Fmin is
  // passed on as it is, while the polar chart raises it to the floor.
  const model::TPixel p = charts::RectPoint(
      -180, startValue, scale, Fmin, DrawingSize(Margins).width(), DrawingSize(Margins).height());
  return {0, p.y};
}

void RectChartWindow::ExtendTrace(std::span<const long double> thetaDeg,
                                  std::span<const long double> values, TScale scale,
                                  long double Fmin) {
  // The size is read again for each block, whereas the polar chart keeps one radius for the run.
  // `values` needs at least as many entries as `thetaDeg`.
  const int Wp = DrawingSize(Margins).width(), Hp = DrawingSize(Margins).height();
  for (std::size_t i = 0; i < thetaDeg.size(); ++i) {
    const model::TPixel p = charts::RectPoint(thetaDeg[i], values[i], scale, Fmin, Wp, Hp);
    QueueTrace(p.x, p.y);
  }
  DrawQueuedTrace();
}

void RectChartWindow::RedrawAtSize() {
  if (!canvas || !Label(1)) return;  // still being built
  const TChartSettings s = doc_.Chart();
  const int Wp = DrawingSize(Margins).width(), Hp = DrawingSize(Margins).height();
  // PaintFrame expects the canvas at its new size, so this comes first, as in DrawRectFrame.
  canvas->SetSize(Wp, Hp);

  const TScale scale = s.DecibelScale ? TScale::Decibel : TScale::Absolute;
  const auto floor = RedrawFloor(scale, s.FminText);
  if (!floor) return;
  const long double Fmin = *floor;
  PaintFrame(scale, Fmin);
  // With the redraw switched off the frame is painted alone, without either trace.
  if (!s.RedrawOnResize) return;
  RedrawListed(scale, Fmin, Wp, Hp);
  DrawNecTrace(scale, Fmin);
}

void RectChartWindow::RedrawListed(TScale scale, long double Fmin, int Wp, int Hp) {
  platform::Canvas& c = TracePen();

  const platform::SampleStore& listed = doc_.Samples();
  // The bottom left corner serves as the start when there are no samples.
  QPoint previous(0, Hp);
  if (listed.Count() > 0)
    previous.setY(charts::RectPoint(listed.Angle(0), listed.Value(0), scale, Fmin, Wp, Hp).y);

  const auto k = RedrawStep();
  // Without a step no trace is drawn and the frame stays empty.
  if (!k) return;
  const std::int64_t count = RedrawCount(listed, *k);

  c.MoveTo(previous.x(), previous.y());
  const charts::TRectMapper map(scale, Fmin, Wp, Hp);
  const std::vector<QPoint> points =
      charts::ListedTracePoints(map, {previous.x(), previous.y()}, listed, count);
  // One polyline continues from the point set by MoveTo, which the list itself does not contain.
  c.PolylineTo(points.data(), static_cast<qsizetype>(points.size()));
  ColourKeyChanged();
}

void RectChartWindow::DrawNecTrace(TScale scale, long double Fmin) {
  const int Wp = DrawingSize(Margins).width(), Hp = DrawingSize(Margins).height();
  // The same mapping as in ExtendTrace, so the overlay shares the axes of the computed trace.
  DrawNecOverlay(scale, Fmin, [&](long double theta, long double v) {
    return charts::RectPoint(theta, v, scale, Fmin, Wp, Hp);
  });
}
