// SPDX-License-Identifier: GPL-3.0-or-later
// The whole analysis of the shipped design, the 0,01° pattern grid included (goal: at most
// 50 ms, as the window computes it after every completed run while it is shown).
#include <benchmark/benchmark.h>

#include "model/Analysis.h"
#include "model/DesignInput.h"
#include "model/HelixDesign.h"

namespace {

void BM_AnalyseShippedDesign(benchmark::State& state) {
  const model::TDesignInput in = model::ShippedDesignInput(0.1L);
  const model::THelixDesign d = model::ComputeHelixDesign(in);
  for (auto _ : state) {
    const model::TAnalysis a = model::AnalyseDesign(in, d, 50);
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(BM_AnalyseShippedDesign)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
