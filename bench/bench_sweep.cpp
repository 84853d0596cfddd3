// Cost of the default circumference sweep (PK 1000, PU 1800, no delay) in the real window,
// against the bare model work of its 1001 × 2701 pattern evaluations, timed in the same run.
// The counters "ratio" (wall clock) and "ratio_cpu" (this thread's CPU time) are the window's
// time over the model's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRadioButton>
#include <chrono>
#include <cstdint>
#include <ctime>

#include "app/Startup.h"
#include "model/Pattern.h"
#include "model/Sweep.h"
#include "platform/Gauge.h"
#include "sweep/Unit9.h"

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

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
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

// CPU time of this thread: other programs on a busy machine do not count against either side.
double ThreadSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + 1e-9 * static_cast<double>(ts.tv_nsec);
}

void BM_SweepModel(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ModelWork());
  state.counters["evaluations"] = 1001.0 * 2701.0;
}
BENCHMARK(BM_SweepModel)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SweepWindow(benchmark::State& state) {
  CreateForms();
  Form9->show();
  Form9->RadioButton3->setChecked(true);
  QCoreApplication::processEvents();
  double window = 0, bare = 0, windowCpu = 0, bareCpu = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const double c0 = ThreadSeconds();
    Form9->BitBtn1Click();
    windowCpu += ThreadSeconds() - c0;
    window += Seconds(std::chrono::steady_clock::now() - t0);
    state.PauseTiming();
    CleanVectorState();  // the model alone runs as it would without any drawing before it
    const auto m0 = std::chrono::steady_clock::now();
    const double mc0 = ThreadSeconds();
    benchmark::DoNotOptimize(ModelWork());
    bareCpu += ThreadSeconds() - mc0;
    bare += Seconds(std::chrono::steady_clock::now() - m0);
    state.ResumeTiming();
    if (Form9->Gauge1->Progress() != 1001) state.SkipWithError("the sweep did not run 1001 steps");
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["ratio"] = window / bare;
  state.counters["ratio_cpu"] = windowCpu / bareCpu;
  state.counters["window_ms"] = 1000 * window / n;
  state.counters["model_ms"] = 1000 * bare / n;
  DestroyForms();
}
BENCHMARK(BM_SweepWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
