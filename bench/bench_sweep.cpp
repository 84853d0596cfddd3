// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of the default circumference sweep (PK 1000, PU 1800, no delay) in the real window,
// against the bare model work of its 1001 × 2701 pattern evaluations, timed in turns in the
// same run. The counters "ratio" (wall clock) and "ratio_cpu" (the process's CPU time) are the
// window's time over the model's, the medians of the pairs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRadioButton>
#include <cstdint>

#include "app/Startup.h"
#include "bench/PairedTiming.h"
#include "model/Pattern.h"
#include "model/Sweep.h"
#include "platform/widgets/Gauge.h"
#include "sweep/SweepWindow.h"

namespace {

// The evaluations of the default sweep and nothing else: per step the half-circle maximum
// (900 angles) and the trace (the start point and 1800 angles).
long double ModelWork() {
  const model::TSweepRange range{0.5L, 5, 3, 20};
  const std::int32_t PK = 1000, PU = 1800;
  const model::TSweepPlan plan = *model::SweepPlan(model::TSweepParameter::O, range, PK);
  long double sum = 0;
  long double counter = -1;
  for (std::int64_t i = 0; i < plan.Count; ++i) {
    counter += 1;
    const auto p =
        model::SweepStepParams(model::TSweepParameter::O, range, model::SweepValue(plan, counter));
    sum += model::SweepHalfCircleMaximum(p, PU);
    sum += model::PatternFactor(p, -180);
    const long double a = 360.0L / PU;
    long double j = -1;
    for (std::int32_t k = 0; k < PU; ++k) {
      j += 1;
      sum += model::PatternFactor(p, j * a - 180);
    }
  }
  return sum;
}

// Drawing leaves the upper halves of the vector registers in use, which slows the maths
// library's SSE code that follows; the bare model is timed without that.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx"))) void ZeroUpperVectors() { __builtin_ia32_vzeroupper(); }
void CleanVectorState() {
  if (__builtin_cpu_supports("avx")) ZeroUpperVectors();
}
#else
void CleanVectorState() {}
#endif

void BM_SweepModel(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ModelWork());
  state.counters["evaluations"] = 1001.0 * 2701.0;
}
BENCHMARK(BM_SweepModel)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SweepWindow(benchmark::State& state) {
  CreateWindows();
  Windows().sweep->show();
  Windows().sweep->circumferenceButton->setChecked(true);
  QCoreApplication::processEvents();
  bench::PairedTiming timing;
  for (auto _ : state) {
    timing.Pair(
        state, [] { Windows().sweep->Start(); },
        [] {
          CleanVectorState();  // the model alone runs as it would without any drawing before it
          benchmark::DoNotOptimize(ModelWork());
        });
    if (Windows().sweep->gauge->Progress() != 1001)
      state.SkipWithError("the sweep did not run 1001 steps");
  }
  timing.Report(state);
  DestroyWindows();
}
BENCHMARK(BM_SweepWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
