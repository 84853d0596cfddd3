// SPDX-License-Identifier: GPL-3.0-or-later
// One full-wave check of the shipped design as the analysis window runs it: the deck written,
// nec2c run in its own process, its output read back (goal: under 3 s). The event loop turns
// meanwhile, as the window's would.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>

#include "model/NecDeck.h"
#include "platform/nec/NecRunner.h"

namespace {

void BM_Nec2cShippedDesign(benchmark::State& state) {
  const model::TDesignInput in = model::ShippedDesignInput();
  const std::string deck =
      model::NecPatternDeck(in, model::NecDefaultWireDiameterMm(in)).deck->text;
  platform::NecRunner runner;
  if (!runner.Available()) {
    state.SkipWithError("nec2c is not installed");
    return;
  }
  for (auto _ : state) {
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&runner, &platform::NecRunner::Finished, &loop,
                     [&](const platform::TNecRunResult& r) {
                       finished = r.status == platform::TNecRunStatus::Finished;
                       loop.quit();
                     });
    runner.Start(deck);
    loop.exec();
    if (!finished) state.SkipWithError("nec2c failed");
  }
}
BENCHMARK(BM_Nec2cShippedDesign)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
