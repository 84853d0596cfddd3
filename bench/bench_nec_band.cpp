// SPDX-License-Identifier: GPL-3.0-or-later
// The band's 20 frequencies of the shipped design as the analysis window runs them: split over
// two nec2c processes (platform::NecPool) against one nec2c doing all 20, in turns
// (bench/PairedTiming.h). Goal: ratio ≤ 0,6 on two free cores. On a shared machine the wall
// times meet whatever else runs; ratio_idle is what two free cores would give, worked out
// from the processor time the nec2c processes used (each half of the band on a core of its
// own against the whole band on one).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>

#include "bench/PairedTiming.h"
#include "model/NecDeck.h"
#include "platform/nec/NecPool.h"

namespace {

double ChildrenSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

void BM_BandOnTwoProcesses(benchmark::State& state) {
  const model::TDesignInput in = model::ShippedDesignInput();
  const model::TNecModelOptions options = model::NecDefaultOptions(in);
  const std::vector<model::TNecDeck> halves =
      model::NecBandDecks(in, options, model::NecBandFrequencies, 2);
  const std::vector<model::TNecDeck> whole =
      model::NecBandDecks(in, options, model::NecBandFrequencies, 1);
  platform::NecPool two, one;
  two.SetProcesses(2);
  one.SetProcesses(1);
  if (!two.Available()) {
    state.SkipWithError("nec2c is not installed");
    return;
  }
  bench::PairedTiming timing;
  double cpuTwo = 0, cpuOne = 0;
  bool failed = false;
  for (auto _ : state) {
    timing.Pair(
        state,
        [&] {
          const double c0 = ChildrenSeconds();
          failed |= two.Run(halves, platform::TNecPoolMode::AllOrNothing).status !=
                    platform::TNecRunStatus::Finished;
          cpuTwo += ChildrenSeconds() - c0;
        },
        [&] {
          const double c0 = ChildrenSeconds();
          failed |= one.Run(whole, platform::TNecPoolMode::AllOrNothing).status !=
                    platform::TNecRunStatus::Finished;
          cpuOne += ChildrenSeconds() - c0;
        });
  }
  if (failed) state.SkipWithError("nec2c failed");
  timing.Report(state);
  // Two halves on two free cores take half the processor time of both.
  if (cpuOne > 0) state.counters["ratio_idle"] = cpuTwo / 2 / cpuOne;
}
BENCHMARK(BM_BandOnTwoProcesses)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
