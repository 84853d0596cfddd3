// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/PolarChartWindow.h"

#include <QLabel>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <vector>

#include "charts/ChartGeometry.h"
#include "charts/ChartStyle.h"
#include "charts/ListedSamples.h"
#include "charts/PolarFrame.h"
#include "model/Constants.h"
#include "model/PolarGeometry.h"
#include "platform/desktop/LocaleText.h"
#include "platform/session/ChartSettings.h"
#include "platform/session/DesignDocument.h"
#include "platform/widgets/Canvas.h"

namespace {

// Angle labels around the circle: Left = Trunc(a·D + 30), Top = Trunc(b·D + 30).
struct AngleLabel {
  int number;
  const char* caption;
  // Fractions of the diameter for the label's top left corner, below 0 or above 1 where the label
  // stands outside the disc's square. At D = 300 the 30° label goes to Trunc(0.754 · 300 + 30) =
  // 256 and Trunc(0.034 · 300 + 30) = 40.
  long double a;
  long double b;
};
const AngleLabel AngleLabels[] = {
    {5, "0°", 0.492L, -0.03L},    {6, "-30°", 0.216L, 0.034L},   {7, "30°", 0.754L, 0.034L},
    {8, "-60°", 0.022L, 0.224L},  {9, "60°", 0.94L, 0.224L},     {10, "-90°", -0.05L, 0.486L},
    {11, "90°", 1.01L, 0.486L},   {12, "-120°", 0.006L, 0.752L}, {13, "120°", 0.934L, 0.752L},
    {14, "-150°", 0.204L, 0.94L}, {15, "150°", 0.748L, 0.94L},   {16, "180°", 0.476L, 1.01L}};

// Radius labels Label1 … Label4, from the innermost circle outwards.
const long double RadiusLabelLeft[4] = {0.604L, 0.704L, 0.804L, 0.904L};

using model::TScale;

// The angle labels around the disc.
constexpr TChartMargins Margins = {88, 107};
// The last number is one more than the highest label number, 16.
const TChartLayout Layout = {"Form8", {272, 269}, {572, 569}, {30, 30}, {500, 500}, 17};

// The diameter of 500 in Layout gives the same 9 points the labels are created with.
int LabelPoints(int D) { return D >= 350 ? 9 : (D >= 250 ? 8 : 7); }

}  // namespace

PolarChartWindow::PolarChartWindow(platform::DesignDocument& doc, QWidget* parent)
    : ChartWindow(doc, parent, Layout) {
  SetKind(tr("Polárny graf"));
  CreateLabels();
}

void PolarChartWindow::CreateLabels() {
  const QFont font = LabelFontPoints(9);
  auto make = [this, &font](int number, const QString& caption) {
    return MakeLabel(number, caption, font);
  };
  // Hidden until DrawPolarFrame draws a grid. The angle labels follow, which leaves Label(16) as
  // the last one made; RedrawAtSize takes it as the sign that all of them exist.
  for (int j = 1; j <= 4; ++j)
    make(j, platform::FloatText(static_cast<long double>(j) / 5))->hide();
  for (const AngleLabel& a : AngleLabels) {
    QLabel* l = make(a.number, QString::fromUtf8(a.caption));
    l->move(charts::PixelTrunc(a.a * 500 + 30), charts::PixelTrunc(a.b * 500 + 30));
  }
}

// Repaints the whole canvas, so a trace on it is gone and has to be drawn again afterwards. The
// disc sits in the top left corner with the shorter side as its diameter: 600 × 500 gives D = 500
// and leaves a strip 100 wide in the background colour. Scale and floor matter only for the
// captions.
void PolarChartWindow::DrawPolarFrame(bool captions, TScale scale, long double Fmin) {
  const TChartSettings s = doc_.Chart();
  const int Wp = DrawingSize(Margins).width(), Hp = DrawingSize(Margins).height();
  canvas->SetSize(Wp, Hp);
  const QColor background = ResolveColour(s.BackgroundColour);

  QPalette pal = palette();
  pal.setColor(QPalette::Window, background);
  setPalette(pal);

  platform::Canvas& c = *canvas;
  c.SetPenStyle(platform::TPenStyle::psSolid);
  c.SetPenColour(background);
  c.SetBrushColour(background);
  c.Rectangle(0, 0, Wp, Hp);
  const int D = std::min(Wp, Hp);
  // Hidden first, since the block that shows them is skipped without a grid.
  for (int j = 1; j <= 4; ++j) Label(j)->hide();
  colourKey_ = s.TransparentChart;
  // With a transparent chart the disc takes the key colour and the chosen fill colour is not used.
  charts::DrawPolarFrame(c, D, colourKey_ ? charts::style::ChartKey : ResolveColour(s.FillColour),
                         s.ShowGrid, model::TPixelRounding::Truncate);

  const QFont font = LabelFontPoints(LabelPoints(D));
  for (const AngleLabel& a : AngleLabels) {
    QLabel* l = Label(a.number);
    l->move(charts::PixelTrunc(a.a * D + 30), charts::PixelTrunc(a.b * D + 30));
    l->setFont(font);
    l->adjustSize();
  }

  if (s.ShowGrid) {
    for (int j = 1; j <= 4; ++j) {
      QLabel* l = Label(j);
      if (captions) {
        // The centre stands for the floor and the rim for 0 dB: with Fmin = -50 the captions from
        // the inside out are -40, -30, -20 and -10.
        if (scale == TScale::Decibel)
          l->setText(platform::FloatTextF(Fmin - Fmin * j / 5, 3, 0));
        else
          l->setText(platform::FloatText(static_cast<long double>(j) / 5));
      }
      // Each caption starts just outside its circle on the horizontal radius. At D = 300 the
      // centre is at 180 in the window, the circle at one fifth crosses at 210 and Label1 starts
      // at Trunc(0.604 · 300 + 30) = 211.
      l->move(charts::PixelTrunc(RadiusLabelLeft[j - 1] * D + 30),
              charts::PixelTrunc(0.502L * D + 30));
      l->setFont(font);
      l->adjustSize();
      l->show();
    }
  }
  ColourKeyAfterFrame();
  // The run's frame, the one with captions, fixes the radius its trace keeps to the end.
  if (captions) runR_ = static_cast<long double>(D) / 2;
}

// Takes the same shorter side as DrawPolarFrame and divides as long double, so an odd diameter
// keeps its half: 501 gives 250.5.
long double PolarChartWindow::DiscRadius() const {
  const QSize drawing = DrawingSize(Margins);
  return static_cast<long double>(std::min(drawing.width(), drawing.height())) / 2;
}

QPoint PolarChartWindow::TraceStart(long double firstValue, TScale scale, long double Fmin) {
  // Before the first frame with captions the radius is still 0, so the present size supplies it.
  if (runR_ <= 0) runR_ = DiscRadius();
  if (scale == TScale::Decibel && firstValue < Fmin) firstValue = Fmin;
  const long double r0 = charts::PolarRadius(firstValue, scale, Fmin, runR_);
  // Rounded to the nearest whole number before the truncation, while RedrawListed truncates
  // directly: a radius of 251.5 gives 252 here and 251 there.
  return {charts::PixelTrunc(std::nearbyint(runR_)),
          charts::PixelTrunc(std::nearbyint(runR_ + r0))};
}

void PolarChartWindow::ExtendTrace(std::span<const model::TDirection> directions,
                                   std::span<const long double> values, TScale scale,
                                   long double Fmin) {
  // Directions and values are paired by index, so `values` needs at least as many entries. runR_
  // must already be set, by the run's frame or by TraceStart.
  for (std::size_t i = 0; i < directions.size(); ++i) {
    long double value = values[i];
    if (scale == TScale::Decibel && value < Fmin) value = Fmin;
    const long double r = charts::PolarRadius(value, scale, Fmin, runR_);
    const model::TPixel p = model::PolarPointAt(runR_, directions[i], r);
    QueueTrace(p.x, p.y);
  }
  DrawQueuedTrace();
}

void PolarChartWindow::RedrawAtSize() {
  if (!canvas || !Label(16)) return;  // still being built
  const TChartSettings s = doc_.Chart();
  const TScale scale = s.DecibelScale ? TScale::Decibel : TScale::Absolute;
  const auto floor = RedrawFloor(scale, s.FminText);
  // Without a floor the old picture stays, as the canvas has not been touched yet.
  if (!floor) return;
  const long double Fmin = *floor;
  DrawPolarFrame(false, scale, Fmin);
  if (!s.RedrawOnResize) return;
  // The overlay comes last and so lies on top of the listed trace.
  RedrawListed(scale, Fmin, DiscRadius());
  DrawNecTrace(scale, Fmin);
}

void PolarChartWindow::RedrawListed(TScale scale, long double Fmin, long double R) {
  platform::Canvas& c = TracePen();
  const platform::SampleStore& listed = doc_.Samples();
  // With no samples the trace starts at the centre, otherwise below it by the first value's
  // radius.
  QPoint current(charts::PixelTrunc(R), charts::PixelTrunc(R));
  if (listed.Count() > 0)
    current.setY(charts::PixelTrunc(R + charts::PolarRadius(listed.Value(0), scale, Fmin, R)));

  const auto k = RedrawStep();
  if (!k) return;
  const std::int64_t count = RedrawCount(listed, *k);

  // The start is set here because the points leave it out: samples that stay on the start pixel
  // add nothing.
  c.MoveTo(current.x(), current.y());
  charts::TPolarMapper map(scale, Fmin, R);
  const std::vector<QPoint> points =
      charts::ListedTracePoints(map, {current.x(), current.y()}, listed, count);
  c.PolylineTo(points.data(), static_cast<qsizetype>(points.size()));
  ColourKeyChanged();
}

void PolarChartWindow::DrawNecTrace(TScale scale, long double Fmin) {
  // The radius comes from the present size and not from runR_, so that the overlay matches
  // RedrawListed.
  const long double R = DiscRadius();
  DrawNecOverlay(scale, Fmin, [&](long double theta, long double v) {
    return model::PolarPointRadians(R, model::DegreesToRadians(theta),
                                    charts::PolarRadius(v, scale, Fmin, R));
  });
}
