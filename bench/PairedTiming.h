// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Times a window command against its bare model work in alternation, so that both sides of
// every pair meet the same load on a busy machine. The figures are the median of the pairs'
// ratios (the one to quote) and the ratio of the fastest runs of each side (noise only ever
// adds time).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace bench {

// CPU time of the whole process: work moved to another thread still counts.
inline double ProcessSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + 1e-9 * static_cast<double>(ts.tv_nsec);
}

class PairedTiming {
 public:
  // Runs `window`, then `bare` with the benchmark's clock paused.
  template <typename Window, typename Bare>
  void Pair(benchmark::State& state, Window&& window, Bare&& bare) {
    Side w = Time(window);
    state.PauseTiming();
    Side m = Time(bare);
    state.ResumeTiming();
    window_.push_back(w);
    bare_.push_back(m);
  }

  // ratio, ratio_fastest, ratio_cpu (medians of the CPU-time ratios), window_ms, model_ms.
  void Report(benchmark::State& state) const {
    if (window_.empty()) return;
    std::vector<double> wall, cpu, w, m;
    for (std::size_t i = 0; i < window_.size(); ++i) {
      wall.push_back(window_[i].wall / bare_[i].wall);
      cpu.push_back(window_[i].cpu / bare_[i].cpu);
      w.push_back(window_[i].wall);
      m.push_back(bare_[i].wall);
    }
    state.counters["ratio"] = Median(wall);
    state.counters["ratio_cpu"] = Median(cpu);
    state.counters["ratio_fastest"] =
        *std::min_element(w.begin(), w.end()) / *std::min_element(m.begin(), m.end());
    state.counters["window_ms"] = 1000 * Median(w);
    state.counters["model_ms"] = 1000 * Median(m);
  }

 private:
  struct Side {
    double wall, cpu;
  };
  template <typename F>
  static Side Time(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    const double c0 = ProcessSeconds();
    f();
    const double cpu = ProcessSeconds() - c0;
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), cpu};
  }
  static double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  }
  std::vector<Side> window_, bare_;
};

}  // namespace bench
