// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of the pattern function: the model's sampling against a plain loop that evaluates the
// same formula once per sample, in the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "model/DesignInput.h"
#include "model/HelixDesign.h"
#include "model/Pattern.h"

namespace {

// The time per sample of a pass of both sweeps (the maximum's and the samples'), 2 · (N + 1).
void ReportPerSample(benchmark::State& state, std::int64_t N) {
  state.counters["ns_per_sample"] =
      benchmark::Counter(static_cast<double>(2 * (N + 1)) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The shipped design, its helix and its pattern's parameters: where every benchmark starts.
struct TShipped {
  model::TDesignInput in = model::ShippedDesignInput();
  model::THelixDesign d = model::ComputeHelixDesign(in);
  model::TPatternParams p = model::PatternParams(d, in.n);
};

// One whole default pass through the model: the maximum, then every sample on the dB scale.
void BM_ModelDefaultPass(benchmark::State& state) {
  const auto [in, d, p] = TShipped{};
  const std::int64_t N = model::GridLastIndex(in.k);
  for (auto _ : state) {
    const long double m = model::PatternMaximum(p, in.k);
    long double i = -1;
    long double sum = 0;
    for (std::int64_t j = 0; j <= N; ++j) {
      i += 1;
      const long double theta = model::GridAngle(in.k, i);
      sum += model::SampleValue(model::PatternFactor(p, theta), m, model::TScale::Decibel, in.Fmin);
    }
    benchmark::DoNotOptimize(sum);
  }
  ReportPerSample(state, N);
}
BENCHMARK(BM_ModelDefaultPass)->Unit(benchmark::kMicrosecond);

// The same 2 · 3601 evaluations written out by hand: the yardstick.
void BM_PlainFormulaPass(benchmark::State& state) {
  const auto [in, d, p] = TShipped{};
  const long double pi = 3.1415926535897932385L;
  const long double rzl = d.RZ / d.Lambda, lzl = d.LZ / d.Lambda;
  const long double n = in.n;
  const std::int64_t N = static_cast<std::int64_t>(std::trunc(360 / in.k));
  for (auto _ : state) {
    long double m = 1, sum = 0;
    for (int pass = 0; pass < 2; ++pass) {
      for (std::int64_t j = 0; j <= N; ++j) {
        const long double t = (in.k * j - 180) * pi / 180;
        const long double psi = (std::cos(t) * rzl - lzl / d.P) * 2 * pi;
        const long double F =
            std::fabs(std::sin(n * psi / 2) * d.SinN * std::cos(t) / std::sin(psi / 2));
        if (pass == 0) {
          if (!(m >= F)) m = F;
        } else {
          long double v = 20 * std::log10(F / m);
          sum += v < in.Fmin ? in.Fmin : v;
        }
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  ReportPerSample(state, N);
}
BENCHMARK(BM_PlainFormulaPass)->Unit(benchmark::kMicrosecond);

void BM_PatternFactor(benchmark::State& state) {
  const model::TPatternParams p = TShipped{}.p;
  long double theta = -180;
  for (auto _ : state) {
    benchmark::DoNotOptimize(model::PatternFactor(p, theta));
    theta += 0.1L;
    if (theta > 180) theta = -180;
  }
}
BENCHMARK(BM_PatternFactor);

}  // namespace

BENCHMARK_MAIN();
