// SPDX-License-Identifier: GPL-3.0-or-later
// A whole Compute on the real windows (offscreen) against the bare model cost of the same
// passes, timed in turns in the same run; the counter "ratio" is the window's time over the
// model's (the median of the pairs).
//
//   bench_compute                  the paired benchmark
//   bench_compute --peak-rss-run   one Compute at k = 0,0001 with both chart kinds, then the
//                                  peak resident size (for memory checks)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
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
#include "model/DesignInput.h"
#include "model/HelixDesign.h"
#include "model/Pattern.h"
#include "platform/widgets/MemoList.h"

namespace {

// The model alone: the maximum pass, a rectangular and a polar pass on the dB scale.
long double BareModelPasses() {
  const model::TDesignInput in = model::ShippedDesignInput(bench::BenchStep);
  const auto p = model::PatternParams(model::ComputeHelixDesign(in), in.n);
  const std::int64_t N = model::GridLastIndex(in.k);
  long double m = 1;
  long double i = -1;
  for (std::int64_t j = 0; j <= N; ++j) {
    i += 1;
    const long double F = model::PatternFactor(p, model::GridAngle(in.k, i));
    if (!(m >= F)) m = F;
  }
  long double sum = 0;
  i = -1;
  for (std::int64_t j = 0; j <= N; ++j) {
    i += 1;
    const long double theta = model::GridAngle(in.k, i);
    sum += model::SampleValue(model::PatternFactor(p, theta), m, model::TScale::Decibel, -50);
  }
  i = -1;
  for (std::int64_t j = 0; j <= N; ++j) {
    i += 1;
    const long double t = model::PolarEvaluationRadians(model::GridAngle(in.k, i));
    sum += model::SampleValue(model::PatternFactorAtRadians(p, t), m, model::TScale::Decibel, -50);
  }
  return sum;
}

// The real command (validation, outputs, the three passes with drawing, listing and event
// processing, the report) and the bare model passes, in turns.
void BM_ComputeAgainstModel(benchmark::State& state) {
  bench::PrepareRun(bench::BenchStep);
  const std::int64_t N = model::GridLastIndex(bench::BenchStep);
  bench::PairedTiming timing;
  for (auto _ : state)
    timing.Pair(
        state, [] { Windows().main->Compute(); },
        [] { benchmark::DoNotOptimize(BareModelPasses()); });
  if (Windows().values->sampleList->LineCount() != 1 + 2 * (N + 1))
    state.SkipWithError("incomplete run");
  timing.Report(state);
  state.SetItemsProcessed(state.iterations() * 3 * (N + 1));
}
BENCHMARK(BM_ComputeAgainstModel)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) {
  bench::PreferOffscreen();
  bool peakRun = false;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--peak-rss-run") == 0) peakRun = true;
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  bench::ShowRunWindows();

  if (peakRun) {
    const long before = bench::PeakRssKiB();
    bench::PrepareRun(model::SmallestAngleStep);
    Windows().main->Compute();
    std::printf("lines listed: %lld\npeak RSS before the run: %ld KiB\npeak RSS: %ld KiB\n",
                static_cast<long long>(Windows().values->sampleList->LineCount()), before,
                bench::PeakRssKiB());
    DestroyWindows();
    return 0;
  }

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  DestroyWindows();
  return 0;
}
