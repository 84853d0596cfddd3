// SPDX-License-Identifier: GPL-3.0-or-later
// Compute and the default sweep on every core against the single-core bare model (the three
// passes of a Compute, the 2701 evaluations of each sweep step), timed in interleaved pairs;
// and a long run watched from outside.
//
//   bench_cores                the paired benchmarks (all cores, and a Compute on one worker)
//   bench_cores --long-run     k = 0,0001 with both charts: the longest gap between rounds of
//                              events (a 1 ms timer's ticks), the time Stop takes at several
//                              moments of a run, and the peak resident size of a whole run
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/ChartValuesWindow.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "app/ValuesWindow.h"
#include "bench/PairedTiming.h"
#include "bench/RunWindows.h"
#include "charts/ChartSettingsDialog.h"
#include "charts/PolarChartWindow.h"
#include "charts/RectChartWindow.h"
#include "model/BlockPool.h"
#include "model/DesignInput.h"
#include "model/HelixDesign.h"
#include "model/Pattern.h"
#include "model/Sweep.h"
#include "model/VectorState.h"
#include "platform/widgets/Gauge.h"
#include "platform/widgets/MemoList.h"
#include "sweep/SweepWindow.h"

namespace {

// Today's yardstick: the maximum pass, a rectangular and a polar pass on the dB scale, each
// evaluating F anew, on one core.
long double BareThreePasses() {
  model::ClearUpperVectorState();
  const model::TDesignInput in = model::ShippedDesignInput(bench::BenchStep);
  const auto p = model::PatternParams(model::ComputeHelixDesign(in), in.n);
  const long double m = model::PatternMaximum(p, in.k);
  long double sum = 0;
  model::ForEachGridAngle(in.k, [&](std::int64_t, long double theta) {
    sum += model::SampleValue(model::PatternFactor(p, theta), m, model::TScale::Decibel, -50);
    return true;
  });
  model::ForEachGridAngle(in.k, [&](std::int64_t, long double theta) {
    const long double t = model::PolarEvaluationRadians(theta);
    const model::TDirection d = model::Direction(t);
    sum += d.Sin +
           model::SampleValue(model::PatternFactorAtCos(p, d.Cos), m, model::TScale::Decibel, -50);
    return true;
  });
  return sum;
}

void ComputeAgainstBare(benchmark::State& state, unsigned workers) {
  bench::PrepareRun(bench::BenchStep);
  model::SetDefaultWorkerCount(workers);
  const std::int64_t N = model::GridLastIndex(bench::BenchStep);
  bench::PairedTiming timing;
  for (auto _ : state)
    timing.Pair(
        state, [] { Windows().main->Compute(); },
        [] { benchmark::DoNotOptimize(BareThreePasses()); });
  model::SetDefaultWorkerCount(0);
  if (Windows().values->sampleList->LineCount() != 1 + 2 * (N + 1))
    state.SkipWithError("incomplete run");
  timing.Report(state);
  state.counters["workers"] = workers ? workers : model::DefaultWorkerCount();
}
void BM_ComputeAllCores(benchmark::State& state) { ComputeAgainstBare(state, 0); }
void BM_ComputeOneWorker(benchmark::State& state) { ComputeAgainstBare(state, 1); }
BENCHMARK(BM_ComputeAllCores)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ComputeOneWorker)->Unit(benchmark::kMillisecond)->Iterations(20);

// The default sweep's evaluations, each anew, on one core.
long double BareSweep() {
  model::ClearUpperVectorState();
  const model::TSweepRange range{0.5L, 5, 3, 20};
  const std::int32_t PK = 1000, PU = 1800;
  const model::TSweepPlan plan = *model::SweepPlan(model::TSweepParameter::O, range, PK);
  model::TSweepAngles angles;
  model::SweepAnglesInto(PU, angles);
  model::TSweepTrace trace;
  long double sum = 0;
  long double counter = -1;
  for (std::int64_t i = 0; i < plan.Count; ++i) {
    counter += 1;
    const auto p =
        model::SweepStepParams(model::TSweepParameter::O, range, model::SweepValue(plan, counter));
    const long double m = model::SweepHalfCircleMaximum(p, PU);
    model::SweepTraceInto(p, angles, m, model::TScale::Decibel, -50, trace);
    sum += m + trace.Points.back().x;
  }
  return sum;
}

void BM_SweepAllCores(benchmark::State& state) {
  Windows().sweep->show();
  Windows().sweep->circumferenceButton->setChecked(true);
  QCoreApplication::processEvents();
  bench::PairedTiming timing;
  for (auto _ : state) {
    timing.Pair(
        state, [] { Windows().sweep->Start(); }, [] { benchmark::DoNotOptimize(BareSweep()); });
    if (Windows().sweep->gauge->Progress() != 1001)
      state.SkipWithError("the sweep did not run 1001 steps");
  }
  timing.Report(state);
  Windows().sweep->hide();
}
BENCHMARK(BM_SweepAllCores)->Unit(benchmark::kMillisecond)->Iterations(5);

// One run at the smallest step, watched by a 1 ms timer: its ticks come only in rounds of
// events, so the longest time between two ticks is the longest gap the run leaves. With
// `stopAfterMs` above 0, Esc is pressed on the main window then and the time until Compute
// returns is the latency. The gauge's end tells the pass (N the maximum or rectangular pass,
// N + 1 polar).
struct TWatched {
  double longestGapMs = 0;
  double stopLatencyMs = -1;
  double runMs = 0;
  std::int64_t lines = 0;
  long peakSeenKiB = 0;         // the largest resident size seen at a round of events
  std::int64_t peakSeenAt = 0;  // lines listed then
};

// The resident size now.
long ResidentKiB() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
TWatched WatchLongRun(int stopAfterMs) {
  bench::PrepareRun(model::SmallestAngleStep);
  TWatched w;
  QElapsedTimer clock;
  qint64 lastTick = -1, stoppedAt = -1;
  QTimer ticks;
  ticks.setInterval(1);
  QObject::connect(&ticks, &QTimer::timeout, [&] {
    const qint64 now = clock.nsecsElapsed();
    if (lastTick >= 0) w.longestGapMs = std::max(w.longestGapMs, (now - lastTick) / 1e6);
    lastTick = now;
    if (const long rss = ResidentKiB(); rss > w.peakSeenKiB) {
      w.peakSeenKiB = rss;
      w.peakSeenAt = Windows().values->sampleList->LineCount();
    }
    if (stopAfterMs > 0 && stoppedAt < 0 && now >= stopAfterMs * 1'000'000LL) {
      stoppedAt = clock.nsecsElapsed();
      // Esc, as a user stops a run from the keyboard.
      QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
      QApplication::sendEvent(Windows().main, &esc);
    }
  });
  ticks.start();
  clock.start();
  lastTick = 0;
  Windows().main->Compute();
  const qint64 end = clock.nsecsElapsed();
  ticks.stop();
  if (lastTick >= 0) w.longestGapMs = std::max(w.longestGapMs, (end - lastTick) / 1e6);
  if (stoppedAt >= 0) w.stopLatencyMs = (end - stoppedAt) / 1e6;
  w.runMs = end / 1e6;
  w.lines = Windows().values->sampleList->LineCount();
  return w;
}

int LongRun() {
  const long before = bench::PeakRssKiB();
  const TWatched whole = WatchLongRun(0);
  std::printf("k = 0,0001, both charts, %u workers: %.0f ms, %lld lines\n",
              model::DefaultWorkerCount(), whole.runMs, static_cast<long long>(whole.lines));
  std::printf("  longest gap between rounds of events: %.1f ms\n", whole.longestGapMs);
  std::printf(
      "  peak RSS: %ld KiB (before the run %ld KiB; the most seen at a round of events "
      "%ld KiB, with %lld lines listed)\n",
      bench::PeakRssKiB(), before, whole.peakSeenKiB, static_cast<long long>(whole.peakSeenAt));
  // Stop in the maximum pass, and later in the chart passes.
  for (const int at : {100, 400, 1500, 3000, 6000}) {
    if (at >= whole.runMs) break;
    const TWatched s = WatchLongRun(at);
    std::printf("  Stop at %d ms: ended %.1f ms later (%lld lines listed), longest gap %.1f ms\n",
                at, s.stopLatencyMs, static_cast<long long>(s.lines), s.longestGapMs);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  bench::PreferOffscreen();
  bool longRun = false;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--long-run") == 0) longRun = true;
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  bench::ShowRunWindows();
  int rc = 0;
  if (longRun) {
    rc = LongRun();
  } else {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }
  DestroyWindows();
  return rc;
}
