// SPDX-License-Identifier: GPL-3.0-or-later
// The search for the most gain at the shipped frequency, no longer than the shipped design,
// with nec2c: each batch's decks run by a small pool of threads, each starting nec2c processes
// one after another, on one core and on all of them, in alternation.
// Counters: nec2c runs and batches of one search, its wall time on one core and on all, and
// `ratio`, all cores over one (goal: at most 0,6 on two cores); `ratio_idle` is the same
// worked out from each run's own processor time, for a machine others are busy on.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "model/HelixDesign.h"
#include "model/Optimize.h"
#include "model/OptimizeNec.h"

extern char** environ;

namespace {

std::string Nec2c() {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  std::string dir;
  while (std::getline(dirs, dir, ':'))
    if (access((dir + "/nec2c").c_str(), X_OK) == 0) return dir + "/nec2c";
  return {};
}

std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One nec2c process for one deck, in `folder`, named by `index`; `cpu` gets the processor
// seconds it took.
model::TNecDeckRun RunOne(const std::string& nec2c, const std::filesystem::path& folder,
                          std::size_t index, const std::string& deck, double& cpu) {
  const std::string base = (folder / ("deck" + std::to_string(index))).string();
  const std::string in = base + ".nec", out = base + ".out", err = base + ".err";
  std::ofstream(in, std::ios::binary) << deck;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> args = {"nec2c", "-i", in, "-o", out};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  model::TNecDeckRun run;
  if (posix_spawn(&pid, nec2c.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
          1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    run = {ReadWhole(out), ReadWhole(err)};
  }
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

// Runs a batch's decks on `workers` threads, each taking the next deck when its last is done.
class TPool {
 public:
  TPool(std::string nec2c, unsigned workers) : nec2c_(std::move(nec2c)), workers_(workers) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "velmorat-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder_ = pattern;
  }
  ~TPool() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  std::vector<model::TNecDeckRun> Run(const std::vector<std::string>& decks) {
    std::vector<model::TNecDeckRun> runs(decks.size());
    std::vector<double> cpu(decks.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
      for (std::size_t i; (i = next++) < decks.size();)
        runs[i] = RunOne(nec2c_, folder_, i, decks[i], cpu[i]);
    };
    std::vector<std::thread> threads;
    for (unsigned w = 1; w < workers_; ++w) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    runs_ += static_cast<int>(decks.size());
    // What the batch would take on an idle machine: its runs' own processor times handed
    // out in order to the first free worker.
    std::vector<double> free(workers_, 0);
    for (const double c : cpu) *std::min_element(free.begin(), free.end()) += c;
    idleSeconds_ += *std::max_element(free.begin(), free.end());
    return runs;
  }
  int Runs() const { return runs_; }
  double IdleSeconds() const { return idleSeconds_; }

 private:
  std::string nec2c_;
  unsigned workers_;
  std::filesystem::path folder_;
  int runs_ = 0;
  double idleSeconds_ = 0;
};

struct TSearched {
  int runs = 0;
  double idleSeconds = 0;
  int batches = 0;
  double gainDbi = 0;
};

TSearched Search(const std::string& nec2c, unsigned workers) {
  model::TOptimizeRequest r = model::DefaultOptimizeRequest(2400e6L);
  r.longestAxialM = model::ComputeHelixDesign(model::ShippedDesignInput()).L;
  TPool pool(nec2c, workers);
  model::TNecOptimizeEvaluator evaluator(
      [&pool](const std::vector<std::string>& decks) { return pool.Run(decks); });
  model::TOptimizer optimizer(r);
  model::RunOptimizer(optimizer, evaluator);
  const auto best = optimizer.Best();
  return {pool.Runs(), pool.IdleSeconds(), optimizer.Progress().batches,
          best ? best->figures.gainDbi : 0};
}

void BM_OptimizeShippedLength(benchmark::State& state) {
  const std::string nec2c = Nec2c();
  if (nec2c.empty()) {
    state.SkipWithError("nec2c is not installed");
    return;
  }
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  // In turns, so that both meet the same load on a shared machine; the benchmark's own time is
  // the search on every core.
  std::vector<double> allSeconds, oneSeconds, ratios;
  TSearched all, one;
  auto seconds = [](auto&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  };
  for (auto _ : state) {
    allSeconds.push_back(seconds([&] { all = Search(nec2c, cores); }));
    state.PauseTiming();
    oneSeconds.push_back(seconds([&] { one = Search(nec2c, 1); }));
    state.ResumeTiming();
    ratios.push_back(allSeconds.back() / oneSeconds.back());
  }
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty()      ? 0
           : v.size() % 2 ? v[v.size() / 2]
                          : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
  };
  state.counters["ratio"] = median(ratios);
  state.counters["all_cores_s"] = median(allSeconds);
  state.counters["one_core_s"] = median(oneSeconds);
  state.counters["cores"] = cores;
  state.counters["nec2c_runs"] = all.runs;
  state.counters["batches"] = all.batches;
  // The same from the runs' processor times: what an idle machine would give, whatever else
  // the machine is doing meanwhile.
  state.counters["ratio_idle"] = all.idleSeconds / one.idleSeconds;
  state.counters["same_search"] = all.runs == one.runs && all.gainDbi == one.gainDbi;
  state.counters["gain_dBi"] = all.gainDbi;
}
BENCHMARK(BM_OptimizeShippedLength)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
