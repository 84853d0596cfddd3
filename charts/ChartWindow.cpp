// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/ChartWindow.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <variant>

#include "charts/ChartStyle.h"
#include "model/RedrawInput.h"
#include "platform/desktop/LocaleText.h"
#include "platform/desktop/Services.h"
#include "platform/desktop/Translations.h"
#include "platform/session/ChartSettings.h"
#include "platform/session/DesignDocument.h"
#include "platform/session/NecTrace.h"
#include "platform/widgets/Accessible.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ChartPicture.h"
#include "platform/widgets/ColourKey.h"
#include "platform/widgets/PicturePrint.h"

namespace {

// A redraw's value, or nothing after its message was shown.
std::optional<long double> Shown(const std::variant<long double, model::TRedrawFailure>& r) {
  // A failure is reported here, once; callers that get nothing just stop and need no message of
  // their own.
  if (const auto* f = std::get_if<model::TRedrawFailure>(&r)) {
    platform::MessageDlg(platform::ModelText(f->message),
                         f->kind == model::TMessageKind::mtInformation
                             ? platform::TMsgDlgType::mtInformation
                             : platform::TMsgDlgType::mtWarning);
    return std::nullopt;
  }
  return std::get<long double>(r);
}

QFont BoldLabelFont() {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setBold(true);
  return f;
}

}  // namespace

ChartWindow::ChartWindow(platform::DesignDocument& doc, QWidget* parent, const TChartLayout& layout)
    : QWidget(parent), doc_(doc), labels_(static_cast<std::size_t>(layout.labelCount), nullptr) {
  setObjectName(QString::fromLatin1(layout.name));
  setWindowTitle(tr("Vyžarovacia charakteristika"));
  setMinimumSize(layout.minimum);
  setMaximumSize(layout.maximum);
  // The window is still hidden, so Qt holds the resize event back until the first show. By then
  // the derived class exists and can answer RedrawAtSize, which is pure virtual here; showing the
  // window in this constructor would break that.
  resize(layout.maximum);
  setAutoFillBackground(true);
  const QSize imageSize = layout.imageSize;
  canvas = new platform::Canvas(imageSize, this);
  canvas->setObjectName(QStringLiteral("Image1"));
  canvas->move(layout.imageAt);
  canvas->SetSize(imageSize.width(), imageSize.height());
  canvas->SetRepaintInterval(20);  // fewer than 60 repaints a second
  // The mask follows the drawing at a pause, not at every line; during a long run four times a
  // second.
  colourKeyPacer_ = new platform::ColourKeyPacer(this, *canvas, charts::style::ChartKey, 250);
  connect(&doc_.Nec(), &platform::TNecTrace::Changed, this, [this] { NecTraceChanged(); });
  // Passed as a function, so a picture can be taken with the window's size at that moment rather
  // than its size now.
  platform::AttachPictureMenu(this, [this] { return Picture(); });
  // A screen reader reads the chart's captions (its scale) as its value.
  platform::SetSpokenValue(canvas, QAccessible::Chart, [this] {
    QStringList shown;
    // Reads the labels when asked, since they are made after this constructor. Numbers without a
    // label are null and are skipped, as are hidden and empty ones.
    for (const QLabel* l : labels_)
      if (l && !l->isHidden() && !l->text().isEmpty()) shown << l->text();
    return shown.join(QStringLiteral(", "));
  });
}

// To be called once: the kind is appended to the present title, so a second call would add a
// second one. PrintWindow uses the same title.
void ChartWindow::SetKind(const QString& kind) {
  // The task switcher tells the two charts apart.
  setWindowTitle(windowTitle() + QStringLiteral(" – ") + kind);
  canvas->setAccessibleName(kind);
}

platform::TPictureSource ChartWindow::Picture() { return {this, canvas, rect()}; }

// The number is used as an index and must be from 0 to labelCount - 1. The window owns the label
// as its parent; labels_ only points to it.
QLabel* ChartWindow::MakeLabel(int number, const QString& caption, const QFont& font) {
  auto* l = new QLabel(caption, this);
  l->setObjectName(QStringLiteral("Label%1").arg(number));
  l->setFont(font);
  l->adjustSize();
  labels_[static_cast<std::size_t>(number)] = l;
  return l;
}

// A size in pixels stays the same at any screen resolution, while one in points, as below, grows
// with it.
QFont ChartWindow::LabelFontPixels(int pixels) {
  QFont f = BoldLabelFont();
  f.setPixelSize(pixels);
  return f;
}

QFont ChartWindow::LabelFontPoints(int points) {
  QFont f = BoldLabelFont();
  f.setPointSize(points);
  return f;
}

QLabel* ChartWindow::Label(int number) const {
  // Compared as int before the cast, because -1 turned into size_t would be a huge index.
  if (number < 0 || number >= static_cast<int>(labels_.size())) return nullptr;
  return labels_[static_cast<std::size_t>(number)];
}

// Unlike ColourKeyChanged, this also removes the old mask when the chart is no longer see-through.
void ChartWindow::ColourKeyAfterFrame() {
  if (colourKey_)
    ColourKeyChanged();
  else
    colourKeyPacer_->Clear();
}

void ChartWindow::ColourKeyChanged() {
  if (colourKey_) colourKeyPacer_->Changed();
}

void ChartWindow::UpdateColourKey() {
  if (colourKey_)
    colourKeyPacer_->Now();
  else
    colourKeyPacer_->Clear();
}

// Sets style and colour but not the width, which is left to the caller, as BeginTrace does.
platform::Canvas& ChartWindow::TracePen() {
  platform::Canvas& c = *canvas;
  c.SetPenStyle(platform::TPenStyle::psSolid);
  c.SetPenColour(doc_.Chart().TraceColour);
  return c;
}

// Leaves the canvas with the NEC-2 colour and at the end of that trace, so a main trace drawn
// afterwards has to start from BeginTrace again.
void ChartWindow::DrawNecOverlay(
    model::TScale scale, long double Fmin,
    const std::function<model::TPixel(long double, long double)>& map) {
  const TChartSettings s = doc_.Chart();
  const std::vector<platform::TNecTracePoint>& trace = doc_.Nec().Points();
  if (!s.ShowNecTrace || trace.empty()) return;
  platform::Canvas& c = *canvas;
  c.SetPenStyle(platform::TPenStyle::psSolid);
  c.SetPenColour(s.NecTraceColour);
  c.SetPenWidth(1);
  const bool decibel = scale == model::TScale::Decibel;
  std::vector<QPoint> points;
  points.reserve(trace.size());
  for (const platform::TNecTracePoint& p : trace) {
    const model::TPixel at = map(p.ThetaDeg, platform::NecChartValue(p.GainDb, decibel, Fmin));
    points.emplace_back(at.x, at.y);
  }
  // The empty case has returned above, so front() exists. The first point only places the pen and
  // the rest are drawn from it: 361 points give 360 segments.
  c.MoveTo(points.front().x(), points.front().y());
  c.PolylineTo(points.data() + 1, static_cast<qsizetype>(points.size()) - 1);
  ColourKeyChanged();
}

std::optional<long double> ChartWindow::RedrawFloor(model::TScale scale, const QString& fminText) {
  return Shown(
      model::CheckRedrawFloor(scale, fminText.toStdString(), platform::DecimalSeparator()));
}

// Takes the step as typed now, which need not be the one the listed samples were computed with;
// RedrawCount therefore limits the count to the list.
std::optional<long double> ChartWindow::RedrawStep() const {
  return Shown(model::CheckRedrawStep(doc_.Inputs().k.toStdString(), platform::DecimalSeparator()));
}

std::int64_t ChartWindow::RedrawCount(const platform::SampleStore& store, long double k) {
  // Lines past the end of the lists read as nothing and draw nothing.
  const long double wanted = static_cast<long double>(model::GridLastIndex(k)) + 1;
  const std::int64_t listed = store.Count();
  // Compared as long double and cast only when smaller than the list, since a tiny step could give
  // a count too large for the integer. A last index of 360 wants 361 samples; with 200 listed the
  // result is 200.
  return wanted < static_cast<long double>(listed) ? static_cast<std::int64_t>(wanted) : listed;
}

bool ChartWindow::PrintWindow(QPrinter& printer) {
  // Drawn as vectors with the labels as text, under the chart's title and the design it shows.
  QString title = windowTitle();
  // The texts come from the run's record, not from the present inputs, so the title fits the run.
  // Without a record it stays plain.
  if (const auto& run = doc_.Run().Record())
    title += tr(" – f = %1 MHz, O = %2, Alfa = %3°, n = %4")
                 .arg(run->fText, run->OText, run->AlfaText, run->nText);
  return platform::PrintPicture(Picture(), printer, title);
}

void ChartWindow::QueueTrace(int x, int y) {
  const QPoint p(x, y);
  // With nothing queued the canvas's pen position is the last point, so repeats are dropped across
  // blocks too. From (10, 10), the points (10, 10), (10, 10) and (11, 10) queue only the last.
  if (p == (queuedTrace_.empty() ? canvas->PenPos() : queuedTrace_.back())) return;
  queuedTrace_.push_back(p);
}

void ChartWindow::DrawQueuedTrace() {
  if (queuedTrace_.empty()) return;
  // The line goes on from the pen's position, so the queue does not hold its own starting point.
  canvas->PolylineTo(queuedTrace_.data(), static_cast<qsizetype>(queuedTrace_.size()));
  queuedTrace_.clear();
  ColourKeyChanged();
}

// Draws nothing yet; it places the pen so that the first queued point is joined to the start
// value.
void ChartWindow::BeginTrace(long double value, model::TScale scale, long double Fmin) {
  platform::Canvas& c = TracePen();
  c.SetPenWidth(1);
  const QPoint p = TraceStart(value, scale, Fmin);
  c.MoveTo(p.x(), p.y());
}

void ChartWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  RedrawAtSize();
}

void ChartWindow::NecTraceChanged() {
  const TChartSettings s = doc_.Chart();
  // A full redraw paints the chart anew, while the way below only adds the trace to the present
  // drawing.
  if (s.RedrawOnResize) return RedrawAtSize();
  const model::TScale scale = s.DecibelScale ? model::TScale::Decibel : model::TScale::Absolute;
  // Without a valid floor the message has already been shown and nothing is drawn.
  if (const auto floor = RedrawFloor(scale, s.FminText)) DrawNecTrace(scale, *floor);
}
