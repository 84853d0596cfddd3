// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ChartRunView.h"

#include <QCoreApplication>
#include <QWidget>

#include "charts/PolarChartWindow.h"
#include "charts/RectChartWindow.h"
#include "platform/desktop/LongCommand.h"
#include "platform/widgets/Gauge.h"

namespace app {

namespace {
// Turns the callbacks of a running computation into calls on the widgets that show it. For each
// chart and scale a Begin call draws the frame and opens the trace, Draw calls then extend that
// trace batch by batch, and Completed adds the full-wave traces at the end. Either chart pointer
// may be null, so a chart is tested before each use; the captioned widget and the gauge are held
// by reference and must outlive the view.
const QString IdleCaption = QStringLiteral("Velmorat");
// Only marked for translation here. Started translates it at each run, so the language in force at
// that moment counts; its context there must stay "MainWindow" too, or the lookup finds nothing.
const char* const RunningCaption =
    QT_TRANSLATE_NOOP("MainWindow", "Velmorat - Prebieha výpočet vyžarovacej funkcie...");
}  // namespace

void ChartRunView::Started() {
  captioned_.setWindowTitle(QCoreApplication::translate("MainWindow", RunningCaption));
}

void ChartRunView::Ended() { captioned_.setWindowTitle(IdleCaption); }

void ChartRunView::SetProgressEnd(std::int64_t end) { gauge_.SetMaxValue(end); }

void ChartRunView::SetProgress(std::int64_t done) { gauge_.SetProgress(done); }

void ChartRunView::BeginRectangular(model::TScale scale, long double Fmin, long double start) {
  if (!charts_.rectangular) return;
  charts_.rectangular->DrawRectFrame(scale, Fmin);
  charts_.rectangular->BeginTrace(start, scale, Fmin);
}

void ChartRunView::BeginPolar(model::TScale scale, long double Fmin, long double first) {
  if (!charts_.polar) return;
  charts_.polar->DrawPolarFrame(true, scale, Fmin);
  charts_.polar->BeginTrace(first, scale, Fmin);
}

void ChartRunView::DrawRectangular(std::span<const long double> thetaDeg,
                                   std::span<const long double> values, model::TScale scale,
                                   long double Fmin) {
  if (charts_.rectangular) charts_.rectangular->ExtendTrace(thetaDeg, values, scale, Fmin);
}

void ChartRunView::DrawPolar(std::span<const model::TDirection> directions,
                             std::span<const long double> values, model::TScale scale,
                             long double Fmin) {
  if (charts_.polar) charts_.polar->ExtendTrace(directions, values, scale, Fmin);
}

bool ChartRunView::MustEnd() { return command_.MustEnd(); }

void ChartRunView::Completed(const TChartSettings& s, const model::TDesignInput& input) {
  // AutoShow decides only whether the windows open. The traces below go on the charts either way,
  // so a chart opened later by hand has them as well.
  if (s.AutoShow) {
    if (s.ShowRectangular && charts_.rectangular) charts_.rectangular->show();
    if (s.ShowPolar && charts_.polar) charts_.polar->show();
  }
  // A full-wave check of this design goes over the new charts (each draws it only when there
  // is one and the settings show it).
  const model::TScale scale = s.DecibelScale ? model::TScale::Decibel : model::TScale::Absolute;
  if (s.ShowRectangular && charts_.rectangular)
    charts_.rectangular->DrawNecTrace(scale, input.Fmin);
  if (s.ShowPolar && charts_.polar) charts_.polar->DrawNecTrace(scale, input.Fmin);
}

}  // namespace app
