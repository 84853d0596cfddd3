// SPDX-License-Identifier: GPL-3.0-or-later
// Chart drawing costs: the redraw on resize over 3 600 001 listed samples (k = 0,0001) for
// both chart windows and both scales, and how often a chart repaints while a run draws.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <cmath>

#include "app/ChartValuesWindow.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "charts/ChartSettingsDialog.h"
#include "charts/ListedSamples.h"
#include "charts/PolarChartWindow.h"
#include "charts/RectChartWindow.h"
#include "model/HelixDesign.h"
#include "model/Pattern.h"
#include "platform/desktop/LocaleText.h"
#include "platform/session/SampleStore.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/MemoList.h"

namespace {

// The grid step set here only fills the design input; a caller walks its own k, as
// BM_PolarRunRepaintRate does with 0,001.
model::TPatternParams DefaultParams() {
  const model::TDesignInput in = model::ShippedDesignInput(0.0001L);
  return model::PatternParams(model::ComputeHelixDesign(in), in.n);
}

// Lists the default design's samples at step k on `scale`, as a finished run leaves them.
void ListSamples(long double k, model::TScale scale) {
  const model::TPatternParams p = DefaultParams();
  // Each SampleValue below takes m, so the maximum has to be found before the first sample is
  // listed.
  const long double m = model::PatternMaximum(p, k);
  platform::SampleStore* store = Windows().chartValues->angleList->Store();
  // The benchmarks share this one store, so without the Clear each call would add its samples to
  // those already listed.
  store->Clear(platform::DecimalSeparator());
  const std::int64_t N = model::GridLastIndex(k);
  // Starts one below the grid because the loop adds 1 before use: the first angle has index 0 and
  // the last N, N + 1 samples in all.
  long double i = -1;
  for (std::int64_t j = 0; j <= N; ++j) {
    i += 1;
    const long double theta = model::GridAngle(k, i);
    store->Append(theta, model::SampleValue(model::PatternFactor(p, theta), m, scale, -50));
  }
  // The step field and the scale button are set to agree with the samples just listed.
  Windows().main->stepEdit->setText(platform::FloatText(k));
  (scale == model::TScale::Decibel ? Windows().settings->decibelButton
                                   : Windows().settings->absoluteButton)
      ->setChecked(true);
}

// Form is either chart window. Its maximumSize() must be a real limit, since Qt's default of
// 16777215 a side would be no usable size.
template <class Form>
void Redraw(benchmark::State& state, Form* form, model::TScale scale) {
  ListSamples(0.0001L, scale);
  form->show();
  // Gets the events of the first showing out of the way before the timed loop.
  QApplication::processEvents();
  const QSize big = form->maximumSize();
  const QSize small = big - QSize(7, 5);
  bool flip = false;
  // The sizes alternate, small first, so each pass changes both width and height; Qt sends no
  // resize event for an unchanged size. Nothing here calls processEvents, so work left to later
  // events stays out of the time.
  for (auto _ : state) {
    form->resize(flip ? big : small);  // each size change redraws the whole chart
    flip = !flip;
  }
  form->hide();
  state.counters["samples"] = static_cast<double>(Windows().chartValues->angleList->LineCount());
}

void BM_RectRedraw_dB(benchmark::State& s) {
  Redraw(s, Windows().rectChart, model::TScale::Decibel);
}
void BM_RectRedraw_Absolute(benchmark::State& s) {
  Redraw(s, Windows().rectChart, model::TScale::Absolute);
}
void BM_PolarRedraw_dB(benchmark::State& s) {
  Redraw(s, Windows().polarChart, model::TScale::Decibel);
}
void BM_PolarRedraw_Absolute(benchmark::State& s) {
  Redraw(s, Windows().polarChart, model::TScale::Absolute);
}
// MinTime is in seconds. The library may call the function several times with growing iteration
// counts, and each call lists the samples anew outside the timed loop.
BENCHMARK(BM_RectRedraw_dB)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_RectRedraw_Absolute)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_PolarRedraw_dB)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_PolarRedraw_Absolute)->Unit(benchmark::kMillisecond)->MinTime(2);

// The floor under the redraws: reading the listed samples once through the path a redraw
// reads them (the store's batches of charts::ForEachListed), with nothing drawn.
void BM_ReadListedSamples(benchmark::State& state) {
  ListSamples(0.0001L, model::TScale::Decibel);
  const platform::SampleStore& store = *Windows().chartValues->angleList->Store();
  const std::int64_t n = store.Count();
  for (auto _ : state) {
    long double sum = 0;
    charts::ForEachListed(store, n, [&sum](long double a, long double v) { sum += a + v; });
    // Using both columns and handing the sum over keeps the compiler from dropping the reads.
    benchmark::DoNotOptimize(sum);
  }
  state.counters["samples"] = static_cast<double>(n);
}
BENCHMARK(BM_ReadListedSamples)->Unit(benchmark::kMillisecond)->MinTime(2);

// A polar pass at k = 0,001 with events processed every 10 ms, as a run does: how many
// times a second the picture reaches the screen.
void BM_PolarRunRepaintRate(benchmark::State& state) {
  const model::TPatternParams p = DefaultParams();
  const long double k = 0.001L;
  const long double m = model::PatternMaximum(p, k);
  const std::int64_t N = model::GridLastIndex(k);
  Windows().polarChart->show();
  QApplication::processEvents();
  double paints = 0, seconds = 0;
  for (auto _ : state) {
    // The canvas's count runs on between iterations, so only the difference belongs to this one.
    const long long before = Windows().polarChart->canvas->PaintCount();
    QElapsedTimer clock;
    clock.start();
    qint64 lastEvents = 0;
    Windows().polarChart->DrawPolarFrame(true, model::TScale::Decibel, -50);
    Windows().polarChart->BeginTrace(-50, model::TScale::Decibel, -50);
    long double i = -1;
    for (std::int64_t j = 0; j <= N; ++j) {
      i += 1;
      const model::TDirection d =
          model::Direction(model::PolarEvaluationRadians(model::GridAngle(k, i)));
      const long double v =
          model::SampleValue(model::PatternFactorAtCos(p, d.Cos), m, model::TScale::Decibel, -50);
      Windows().polarChart->ExtendTrace({&d, 1}, {&v, 1}, model::TScale::Decibel, -50);
      // Nanoseconds, so 10 ms. lastEvents is read after the events are done: a round ending at 14
      // ms puts the next no earlier than 24 ms.
      if (clock.nsecsElapsed() - lastEvents >= 10'000'000) {
        QApplication::processEvents();
        lastEvents = clock.nsecsElapsed();
      }
    }
    // Lets a repaint still pending after the last samples happen before the count is read.
    QApplication::processEvents();
    paints += static_cast<double>(Windows().polarChart->canvas->PaintCount() - before);
    seconds += clock.nsecsElapsed() / 1e9;
  }
  Windows().polarChart->hide();
  // Total paints over total seconds, so a longer iteration weighs more than a short one.
  state.counters["paints_per_s"] = seconds > 0 ? paints / seconds : 0;
}
BENCHMARK(BM_PolarRunRepaintRate)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  // Must precede QApplication, which picks its platform when constructed. It replaces a value set
  // by the caller, unlike bench::PreferOffscreen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Set before the windows exist, so that a default QLocale writes a decimal comma from the start.
  QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
  CreateWindows();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Widgets must go while the QApplication still lives; app is destroyed only when main returns.
  DestroyWindows();
  return 0;
}
