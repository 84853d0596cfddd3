// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of running an integration in the special functions window against the bare sum of the
// same terms, measured in the same run: the window adds the gauge, the stop test and event
// processing at most every 10 ms, which must stay a small part of the run. Both the wall time
// and the CPU time of the thread are reported; on a shared machine the CPU time is the
// steadier of the two.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "app/Startup.h"
#include "model/SpecialFunctions.h"
#include "platform/desktop/Fonts.h"
#include "platform/widgets/Gauge.h"
#include "specfun/IntegralsWindow.h"

namespace {

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

double ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct TTimes {
  double wall = 0;
  double cpu = 0;
};

template <typename F>
TTimes Timed(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  const double cpu = ThreadCpuSeconds();
  f();
  return {Seconds(std::chrono::steady_clock::now() - start), ThreadCpuSeconds() - cpu};
}

// The bare sum of tab `tab` with the window's defaults (x = 1, n = 0) and N steps; returns a
// value to keep.
long double BareSum(int tab, std::int32_t N) {
  switch (tab) {
    case 0: {
      auto s = model::StartSiCi(1, N);
      model::Advance(s, s.Steps);
      return s.A + s.B;
    }
    case 1: {
      auto s = model::StartFresnel(1, N);
      model::Advance(s, s.Steps);
      return s.S + s.C;
    }
    default: {
      auto s = model::StartBessel(1, 0, N);  // the order field's default, 0
      model::Advance(s, s.Steps);
      return s.J;
    }
  }
}

// One run of tab `tab` in the window with x = 1 and the given precision text.
void WindowRun(int tab, const QString& precision) {
  IntegralsWindow& w = *Windows().integrals;
  w.tabs->setCurrentIndex(tab);
  QComboBox* combo = tab == 0   ? w.siCiPrecisionBox
                     : tab == 1 ? w.fresnelPrecisionBox
                                : w.besselPrecisionBox;
  combo->setEditText(precision);
  if (tab == 0)
    w.ComputeSiCi();
  else if (tab == 1)
    w.ComputeFresnel();
  else
    w.ComputeBessel();
}

void BM_WindowVsBareSum(benchmark::State& state) {
  const int tab = static_cast<int>(state.range(0));
  const std::int32_t N = 100'000'000;
  TTimes bare, window;
  for (auto _ : state) {
    // The bare sum before and after the window's run, so that a drift of the machine's
    // speed falls on both sides.
    const TTimes bare1 = Timed([&] { benchmark::DoNotOptimize(BareSum(tab, N)); });
    window = Timed([&] { WindowRun(tab, QStringLiteral("1e8")); });
    const TTimes bare2 = Timed([&] { benchmark::DoNotOptimize(BareSum(tab, N)); });
    bare = {(bare1.wall + bare2.wall) / 2, (bare1.cpu + bare2.cpu) / 2};
    state.SetIterationTime(window.wall);
  }
  state.counters["bare_wall_s"] = bare.wall;
  state.counters["window_wall_s"] = window.wall;
  state.counters["ratio_wall"] = window.wall / bare.wall;
  state.counters["bare_cpu_s"] = bare.cpu;
  state.counters["window_cpu_s"] = window.cpu;
  state.counters["ratio_cpu"] = window.cpu / bare.cpu;
}
BENCHMARK(BM_WindowVsBareSum)
    ->ArgName("tab")
    ->DenseRange(0, 2)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

// The largest listed precision, once, on the first tab.
void BM_WindowRun1e9(benchmark::State& state) {
  for (auto _ : state) {
    const TTimes t = Timed([] { WindowRun(0, QStringLiteral("1e9")); });
    state.SetIterationTime(t.wall);
    state.counters["window_wall_s"] = t.wall;
    state.counters["window_cpu_s"] = t.cpu;
  }
}
BENCHMARK(BM_WindowRun1e9)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::InstallFontSubstitutions();
  CreateWindows();
  Windows().integrals->show();
  QApplication::processEvents();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  DestroyWindows();
  return 0;
}
