// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BandChart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <utility>

#include "charts/ChartStyle.h"
#include "platform/desktop/LocaleText.h"

// Paints a sweep as three stacked plots over a shared frequency range. SetPoints and SetBands
// store their data and request a repaint; no geometry is cached, so Layout() works out axes and
// rectangles again from the points, font and widget size for a paint or a geometry query. Value()
// decides what counts as missing or clipped, which keeps axes, traces, marker and PointAt() in
// agreement. Map() turns a frequency and a value into pixels through a layout. paintEvent() builds
// one layout and passes it through the drawing steps, whose order decides what covers what.
const QColor TBandChart::kGainColour(0, 0, 139);
const QColor TBandChart::kAxialRatioColour(0, 100, 0);
const QColor TBandChart::kVswrColour(139, 0, 0);
const QColor TBandChart::kMarkerColour(230, 120, 0);
// Translucent, because the bands are painted over the vertical gridlines, which must still show
// through.
const QColor TBandChart::kBandColour(255, 215, 0, 70);

namespace {

// No NEC-2 figure comes near these; beyond them a value or a frequency only flattens the rest
// of the chart (and its arithmetic would overflow), so it is left out.
constexpr double kAbsurdValue = 1e6;
constexpr double kAbsurdMHz = 1e9;

// Free space between the plots and the widget's edges, in pixels.
constexpr double kTopPad = 4;
constexpr double kPlotGap = 8;
constexpr double kSidePad = 8;
constexpr double kInnerPad = 6;  // keeps the outermost markers off the frame

const QColor kTextColour(40, 40, 40);
const QColor kFrameColour(150, 150, 150);

QString FrequencyText(double mhz) { return platform::ShortText(mhz, 7); }

// The smallest step of 1, 2 or 5 times a power of ten not below `raw` (> 0), and the decimals
// its multiples need.
std::pair<double, int> NiceStep(double raw) {
  // For raw = 30 the exponent is 1, so 10 and 20 fall short and 50 is returned with 0 decimals;
  // 0.03 gives 0.05 with 2 decimals. Zero would have no logarithm, so callers pass a share of a
  // range that Widen() has opened.
  int exponent = static_cast<int>(std::floor(std::log10(raw)));
  for (double mantissa : {1.0, 2.0, 5.0}) {
    // The tolerance lets a raw step that rounding left a hair above a nice value still take that
    // value instead of the next one up.
    if (mantissa * std::pow(10.0, exponent) >= raw * (1 - 1e-9))
      return {mantissa * std::pow(10.0, exponent), std::max(0, -exponent)};
  }
  // Above 5 times the power of ten the next power is taken: 70 gives 100, and 0.07 gives 0.1 with
  // 1 decimal.
  ++exponent;
  return {std::pow(10.0, exponent), std::max(0, -exponent)};
}

// Spreads a range too narrow to divide (one point, equal values) around its middle.
std::pair<double, double> Widen(double lo, double hi, double minPad) {
  // The limit is relative to the larger end, but never below 1e-9. What is returned always has hi
  // above lo, which Map() and NiceStep() need for their divisions and logarithm.
  if (hi - lo > 1e-9 * std::max({1.0, std::abs(lo), std::abs(hi)})) return {lo, hi};
  const double mid = lo / 2 + hi / 2;
  // Two percent of the middle, but at least minPad: a lone 2400 with minPad 1 becomes 2352 to
  // 2448, and a lone 0 becomes -1 to 1.
  const double pad = std::max(minPad, std::abs(mid) * 0.02);
  return {mid - pad, mid + pad};
}

// Gridline labels of a value axis, bottom to top.
QStringList AxisLabels(double lo, double step, int decimals, int count) {
  QStringList labels;
  // The count is of intervals, so there is one label more than that. Multiplying by k keeps
  // rounding errors from adding up along the axis.
  for (int k = 0; k <= count; ++k) labels << platform::FixedText(lo + k * step, decimals);
  return labels;
}

QColor TraceColour(int plot) {
  return plot == TBandChart::kGain         ? TBandChart::kGainColour
         : plot == TBandChart::kAxialRatio ? TBandChart::kAxialRatioColour
                                           : TBandChart::kVswrColour;
}

int StepCount(double lo, double hi, double step) {
  // Both bounds are multiples of the step, so the quotient is whole but for rounding; truncating
  // could turn 4.9999 into 4 and lose the top gridline.
  return static_cast<int>(std::lround((hi - lo) / step));
}

}  // namespace

TBandChart::TBandChart(QWidget* parent) : QWidget(parent) {
  // Qt then leaves the background alone before a paint, so paintEvent() has to fill the whole
  // widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TBandChart::SetPoints(std::vector<TBandPoint> points) {
  // This goes before the sort: a NaN frequency would break the strict ordering that the comparison
  // must provide.
  std::erase_if(points, [](const TBandPoint& p) {
    return !std::isfinite(p.mhz) || std::abs(p.mhz) > kAbsurdMHz;
  });
  // Layout() reads the range from the first and last point, and traces join neighbours, so both
  // depend on this order.
  std::stable_sort(points.begin(), points.end(),
                   [](const TBandPoint& a, const TBandPoint& b) { return a.mhz < b.mhz; });
  points_ = std::move(points);
  update();
}

void TBandChart::SetBands(std::optional<model::TNecBandFigures> bands) {
  bands_ = std::move(bands);
  update();
}

std::optional<std::pair<double, double>> TBandChart::BandSpan(int plot) const {
  // Without points the layout has only a placeholder frequency range, in which a band's position
  // would mean nothing.
  if (points_.empty()) return std::nullopt;
  return BandSpan(Layout(), plot);
}

// A band in pixels: its edges, or the plot's own where the band reaches past the run.
std::optional<std::pair<double, double>> TBandChart::BandSpan(const TLayout& layout,
                                                              int plot) const {
  if (!bands_ || plot < 0 || plot >= kPlotCount) return std::nullopt;
  // The order must match TPlot, since the plot number is the index.
  const model::TNecBandEdges* edges[kPlotCount] = {&bands_->gain, &bands_->axialRatio,
                                                   &bands_->vswr};
  const model::TNecBandEdges& e = *edges[plot];
  if (!e.found) return std::nullopt;
  const QRectF& r = layout.plots[plot];
  // A missing or non-finite edge takes the frame's side. A known edge beyond the run is clamped to
  // the frame. The value passed to Map() is irrelevant, as only x is used.
  const auto x = [&](const std::optional<double>& mhz, double outside) {
    if (!mhz || !std::isfinite(*mhz)) return outside;
    return std::clamp(Map(layout, plot, *mhz, 0).x(), r.left(), r.right());
  };
  const double left = x(e.lowMHz, r.left()), right = x(e.highMHz, r.right());
  // A band wholly outside the run can have both edges clamped to the same side, which leaves no
  // width to shade.
  if (!(right > left)) return std::nullopt;
  return std::pair{left, right};
}

void TBandChart::DrawBands(QPainter& p, const TLayout& layout) const {
  p.setPen(Qt::NoPen);
  p.setBrush(kBandColour);
  for (int plot = 0; plot < kPlotCount; ++plot) {
    const auto span = BandSpan(layout, plot);
    if (!span) continue;
    const QRectF& r = layout.plots[plot];
    p.drawRect(QRectF(span->first, r.top(), span->second - span->first, r.height()));
  }
}

std::optional<double> TBandChart::Value(int plot, std::size_t i) const {
  if (i >= points_.size()) return std::nullopt;
  const TBandPoint& p = points_[i];
  const std::optional<double> v = plot == kGain         ? p.gainDbi
                                  : plot == kAxialRatio ? p.axialRatioDb
                                  : plot == kVswr       ? p.vswr
                                                        : std::nullopt;
  if (!v || !std::isfinite(*v)) return std::nullopt;
  // Clipping comes before the absurd-value test, so a VSWR of 1e7 is drawn at the ceiling rather
  // than dropped. An infinite one has already been treated as missing.
  if (plot == kVswr && *v > kVswrCeiling) return kVswrCeiling;
  if (std::abs(*v) > kAbsurdValue) return std::nullopt;
  return *v;
}

std::optional<std::size_t> TBandChart::HighestGainIndex() const {
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const std::optional<double> g = Value(kGain, i);
    // The strict comparison keeps the first of equal gains, which is the lowest frequency because
    // the points are sorted. An index is stored only when it has a value, so reading it back is
    // valid.
    if (g && (!best || *g > *Value(kGain, *best))) best = i;
  }
  return best;
}

std::optional<double> TBandChart::HighestGainMHz() const {
  const std::optional<std::size_t> best = HighestGainIndex();
  if (!best) return std::nullopt;
  return points_[*best].mhz;
}

QString TBandChart::HighestGainText() const {
  const std::optional<std::size_t> best = HighestGainIndex();
  if (!best) return {};
  // The two-argument form of arg() fills both places in one pass, so inserted text is not searched
  // for place markers.
  return QStringLiteral("max %1 dBi @ %2 MHz")
      .arg(platform::FixedText(*Value(kGain, *best), 1), FrequencyText(points_[*best].mhz));
}

QString TBandChart::HintText() { return tr("Pásmo ešte nebolo prepočítané v NEC-2."); }

QString TBandChart::PlotTitle(int plot) {
  switch (plot) {
    case kGain:
      return tr("Zisk [dBi]");
    case kAxialRatio:
      return tr("Osový pomer [dB]");
    case kVswr:
      return tr("PSV");
  }
  return {};
}

QSize TBandChart::minimumSizeHint() const { return QSize(420, 300); }
QSize TBandChart::sizeHint() const { return QSize(600, 420); }

TBandChart::TLayout TBandChart::Layout() const {
  TLayout layout;
  const QFontMetricsF metrics(font());
  const double titleRow = metrics.height() + 2;
  const double bottomRow = metrics.height() + 4;
  // With a font height of 16 and a widget height of 420, 326 pixels remain after padding, titles,
  // gaps and the label row, or about 108.7 per plot. At 20.8 pixels per label that allows 5
  // intervals. A widget too low for its text gets plots of zero height and 1 interval.
  const double plotHeight = std::max(
      0.0, (height() - kTopPad - bottomRow - kPlotCount * titleRow - 2 * kPlotGap) / kPlotCount);
  // As many gridlines as their labels have room for, at most six.
  const int intervals = std::clamp(static_cast<int>(plotHeight / (1.3 * metrics.height())), 1, 5);
  // The widest label of all three plots sets one left margin, so a frequency has the same x in
  // each plot.
  double labelWidth = 0;
  for (int plot = 0; plot < kPlotCount; ++plot) {
    TAxis& axis = layout.values[plot] = ValueAxis(plot, intervals);
    for (const QString& label :
         AxisLabels(axis.lo, axis.step, axis.decimals, StepCount(axis.lo, axis.hi, axis.step)))
      labelWidth = std::max(labelWidth, metrics.horizontalAdvance(label));
  }
  // A single point at 100 MHz gives a range of 98 to 102; no points give the placeholder -1 to 1.
  std::tie(layout.fLo, layout.fHi) = Widen(points_.empty() ? 0 : points_.front().mhz,
                                           points_.empty() ? 0 : points_.back().mhz, 1.0);

  // Value labels at the left, the frequency unit in the right margin beside its labels.
  const double left = kSidePad + labelWidth + 6;
  const double right = width() - kSidePad - metrics.horizontalAdvance(QStringLiteral("MHz")) - 4;
  double top = kTopPad;
  for (QRectF& r : layout.plots) {
    r = QRectF(left, top + titleRow, std::max(0.0, right - left), plotHeight);
    top = r.bottom() + kPlotGap;
  }
  return layout;
}

TBandChart::TAxis TBandChart::ValueAxis(int plot, int intervals) const {
  double lo = 0, hi = 0;
  bool any = false;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    if (const std::optional<double> v = Value(plot, i)) {
      lo = any ? std::min(lo, *v) : *v;
      hi = any ? std::max(hi, *v) : *v;
      any = true;
    }
  }
  // A plot without any value arrives here as 0 to 0 and gets the axis -1 to 1, so its frame can
  // still be drawn.
  std::tie(lo, hi) = Widen(lo, hi, 1.0);
  TAxis axis;
  // Gains from 9.3 to 13.2 over 5 intervals need steps of 0.78, which becomes 1; rounding outwards
  // to multiples of it gives an axis from 9 to 14.
  std::tie(axis.step, axis.decimals) = NiceStep((hi - lo) / intervals);
  axis.lo = std::floor(lo / axis.step) * axis.step;
  axis.hi = std::ceil(hi / axis.step) * axis.step;
  return axis;
}

QPointF TBandChart::Map(const TLayout& layout, int plot, double mhz, double value) const {
  const QRectF& r = layout.plots[plot];
  // In a narrow plot the padding shrinks to a quarter of the width, so at least half remains for
  // the data and x never runs backwards.
  const double pad = std::min(kInnerPad, r.width() / 4);
  const TAxis& axis = layout.values[plot];
  const double x =
      r.left() + pad + (mhz - layout.fLo) / (layout.fHi - layout.fLo) * (r.width() - 2 * pad);
  // Pixels count downwards, so the value is measured up from the bottom edge. Nothing is clamped
  // here: input outside the axis lands outside the plot.
  const double y = r.bottom() - (value - axis.lo) / (axis.hi - axis.lo) * r.height();
  return {x, y};
}

QRectF TBandChart::PlotArea(int plot) const {
  if (points_.empty() || plot < 0 || plot >= kPlotCount) return {};
  return Layout().plots[plot];
}

std::optional<QPointF> TBandChart::PointAt(int plot, std::size_t i) const {
  // Value() also rejects an index or plot out of range, so points_[i] below is valid.
  const std::optional<double> v = Value(plot, i);
  if (!v) return std::nullopt;
  return Map(Layout(), plot, points_[i].mhz, *v);
}

void TBandChart::DrawText(QPainter& p, const QRectF& box, int flags, const QString& text) const {
  p.drawText(box, flags, text);
  // Text painted without going through here would be missing from DrawnTexts().
  drawnTexts_ << text;
}

void TBandChart::paintEvent(QPaintEvent*) {
  // The list describes one paint only; without this it would grow with each repaint.
  drawnTexts_.clear();
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Qt::white);
  p.setPen(kTextColour);
  if (points_.empty()) {
    DrawText(p, QRectF(rect()).adjusted(kSidePad, 0, -kSidePad, 0),
             Qt::AlignCenter | Qt::TextWordWrap, HintText());
    return;
  }
  const TLayout layout = Layout();
  DrawFrequencyAxis(p, layout);
  // Bands come after the vertical gridlines but before the frames, so the shade does not tint the
  // horizontal gridlines, labels or frame.
  DrawBands(p, layout);
  for (int plot = 0; plot < kPlotCount; ++plot) DrawPlotFrame(p, layout, plot);
  // The marker goes under the traces, so that they stay whole where it crosses them.
  DrawHighestGain(p, layout);
  for (int plot = 0; plot < kPlotCount; ++plot) DrawTrace(p, layout, plot);
}

void TBandChart::DrawPlotFrame(QPainter& p, const TLayout& layout, int plot) const {
  const QRectF& r = layout.plots[plot];
  const TAxis& axis = layout.values[plot];
  const double lineHeight = QFontMetricsF(font()).height();
  const int count = StepCount(axis.lo, axis.hi, axis.step);
  const QStringList labels = AxisLabels(axis.lo, axis.step, axis.decimals, count);
  for (int k = 0; k <= count; ++k) {
    const double y = r.bottom() - double(k) / count * r.height();
    p.setPen(QPen(charts::style::BandGrid, 1));
    // The lowest and highest gridlines would coincide with the frame, so only their labels are
    // drawn.
    if (k > 0 && k < count) p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    p.setPen(kTextColour);
    DrawText(p, QRectF(0, y - lineHeight / 2, r.left() - 6, lineHeight),
             Qt::AlignRight | Qt::AlignVCenter, labels[k]);
  }
  p.setPen(QPen(kFrameColour, 1));
  // DrawBands() leaves its brush set, which would otherwise fill the whole plot with the band
  // shade.
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);

  QFont bold = font();
  bold.setBold(true);
  p.setFont(bold);
  p.setPen(TraceColour(plot));
  DrawText(p, QRectF(r.left(), r.top() - lineHeight - 2, r.width(), lineHeight),
           Qt::AlignLeft | Qt::AlignVCenter, PlotTitle(plot));
  // Later steps measure their text with the widget's normal font, so the painter must not stay
  // bold.
  p.setFont(font());
}

std::vector<TBandChart::TTick> TBandChart::FrequencyTicks(const TLayout& layout) const {
  const QFontMetricsF metrics(font());
  const QRectF& r = layout.plots[kPlotCount - 1];
  std::vector<TTick> ticks;
  // The densest step whose labels stay apart; a coarser one at each try, down to none.
  double raw = (layout.fHi - layout.fLo) / 8;
  for (int attempt = 0; attempt < 60; ++attempt) {
    const auto [step, decimals] = NiceStep(raw);
    // The first multiple of the step inside the range. For 2300 to 2500 the first raw step is 25,
    // which becomes 50 and gives five ticks, 2300 to 2500.
    const double first = std::ceil(layout.fLo / step) * step;
    // The small addition keeps a tick that falls on the upper bound despite rounding. If no
    // multiple lies in the range the count is 0, which passes as a fit and gives an empty axis.
    const int count = static_cast<int>(std::floor((layout.fHi - first) / step + 1e-9)) + 1;
    bool fits = count <= 50;
    double lastRight = -1e300;
    ticks.clear();
    for (int k = 0; k < count && fits; ++k) {
      const double mhz = first + k * step;
      const QString text = platform::FixedText(mhz, decimals);
      const double w = metrics.horizontalAdvance(text);
      // Kept inside the plot's width, clear of the value labels and the unit.
      const double x = Map(layout, kPlotCount - 1, mhz, 0).x();
      // A label near an end is shifted inwards, while its gridline stays at the true frequency.
      const double left = std::max(r.left(), std::min(x - w / 2, r.right() - w));
      // Labels need 8 pixels between them. One that fails ends the attempt, and the next attempt
      // clears the list.
      fits = left >= lastRight + 8 && w <= r.width();
      lastRight = left + w;
      ticks.push_back({mhz, text, QRectF(left, r.bottom() + 3, w, metrics.height())});
    }
    if (fits) return ticks;
    // Just above the current step, so that NiceStep() must move on to the next: 50 becomes 50.5
    // and then 100.
    raw = step * 1.01;
  }
  return {};
}

void TBandChart::DrawFrequencyAxis(QPainter& p, const TLayout& layout) const {
  const std::vector<TTick> ticks = FrequencyTicks(layout);
  p.setPen(QPen(charts::style::BandGrid, 1));
  for (int plot = 0; plot < kPlotCount; ++plot) {
    const QRectF& r = layout.plots[plot];
    for (const TTick& tick : ticks) {
      const double x = Map(layout, plot, tick.mhz, 0).x();
      p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
  }
  p.setPen(kTextColour);
  for (const TTick& tick : ticks) DrawText(p, tick.box, Qt::AlignCenter, tick.text);
  const QRectF& bottom = layout.plots[kPlotCount - 1];
  DrawText(p,
           QRectF(bottom.right() + 4, bottom.bottom() + 3, width() - bottom.right() - 4,
                  QFontMetricsF(font()).height()),
           Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("MHz"));
}

void TBandChart::DrawTrace(QPainter& p, const TLayout& layout, int plot) const {
  const QColor colour = TraceColour(plot);
  // A missing value ends one run of the line; the next value starts another.
  QPolygonF run;
  const auto drawRun = [&] {
    // A value with no neighbour has no line; the second loop still gives it a marker.
    if (run.size() > 1) p.drawPolyline(run);
    run.clear();
  };
  p.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  for (std::size_t i = 0; i < points_.size(); ++i) {
    if (const std::optional<double> v = Value(plot, i))
      run << Map(layout, plot, points_[i].mhz, *v);
    else
      drawRun();
  }
  // The last run has no missing value after it to end it.
  drawRun();

  // A clipped VSWR is a triangle pointing up and out of the plot.
  p.setPen(QPen(colour, 1));
  p.setBrush(colour);
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const std::optional<double> v = Value(plot, i);
    if (!v) continue;
    const QPointF at = Map(layout, plot, points_[i].mhz, *v);
    // Value() has already clipped its result, so the stored figure tells whether the ceiling was
    // exceeded; exactly 10 remains a dot.
    if (plot == kVswr && *points_[i].vswr > kVswrCeiling)
      p.drawPolygon(QPolygonF{at + QPointF(-3.5, 3), at + QPointF(3.5, 3), at + QPointF(0, -3)});
    else
      p.drawEllipse(at, 2.5, 2.5);
  }
}

void TBandChart::DrawHighestGain(QPainter& p, const TLayout& layout) const {
  const std::optional<double> mhz = HighestGainMHz();
  if (!mhz) return;
  const QRectF& gain = layout.plots[kGain];
  // On a pixel's middle, so that the line covers exactly one column of pixels.
  const double x = std::floor(Map(layout, kGain, *mhz, 0).x()) + 0.5;
  p.setPen(QPen(kMarkerColour, 1, Qt::DashLine));
  p.drawLine(QPointF(x, gain.top()), QPointF(x, layout.plots[kPlotCount - 1].bottom()));

  // The label stands in the gain plot's title row, beside the line where there is room,
  // else at the row's right end, clear of the title and of the peak itself.
  const QString text = HighestGainText();
  const QFontMetricsF metrics(font());
  QFont bold = font();
  bold.setBold(true);
  // Measured in bold because DrawPlotFrame() draws the title in bold.
  const double titleEnd = gain.left() + QFontMetricsF(bold).horizontalAdvance(PlotTitle(kGain));
  const double w = metrics.horizontalAdvance(text);
  double left = x + 4;
  if (left + w > gain.right()) left = x - 4 - w;
  // With the plot's right edge at 500, a label 120 wide and the line at 400, the right side would
  // end at 524, so left becomes 276. If the title ends at 280, that is too close and the label
  // moves to 380.
  if (left < titleEnd + 12) left = gain.right() - w;
  p.setPen(kMarkerColour.darker(140));
  DrawText(p, QRectF(left, gain.top() - metrics.height() - 2, w, metrics.height()),
           Qt::AlignLeft | Qt::AlignVCenter, text);
}
