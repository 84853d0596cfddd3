// SPDX-License-Identifier: GPL-3.0-or-later
// What the whole-sphere average costs nec2c: the decks as the program writes them against the
// same decks without the averaging card, run in turns (bench/PairedTiming.h). The counter
// "ratio" is the median of the pairs' wall-time ratios; goal: at most 1,3 for the pattern
// deck (the README's example, 825 segments, and the shipped design, 745).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QStandardPaths>
#include <QTemporaryDir>
#include <fstream>
#include <string>
#include <vector>

#include "bench/PairedTiming.h"
#include "model/NecDeck.h"

extern char** environ;

namespace {

const std::string AverageCard = "RP 0 37 73 1002 0 0 5 5\r\n";

std::string WithoutAverage(std::string deck) {
  for (std::size_t at; (at = deck.find(AverageCard)) != std::string::npos;)
    deck.erase(at, AverageCard.size());
  return deck;
}

// One nec2c on `deck` in `folder`, waited for.
bool RunNec2c(const std::string& nec2c, const QString& folder, const std::string& deck) {
  const std::string in = (folder + "/in.nec").toStdString();
  const std::string out = (folder + "/out.txt").toStdString();
  std::ofstream(in, std::ios::binary) << deck;
  std::vector<std::string> args = {"nec2c", "-i", in, "-o", out};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, nec2c.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

model::TDesignInput Example() {
  model::TDesignInput in = model::ShippedDesignInput();
  in.f = 433.92L * 1000000;
  in.O = 0.95L;
  in.Alfa = 12.5L;
  in.n = 7;
  return in;
}

void Paired(benchmark::State& state, const std::string& deck) {
  const std::string nec2c = QStandardPaths::findExecutable(QStringLiteral("nec2c")).toStdString();
  QTemporaryDir folder;
  if (nec2c.empty() || !folder.isValid()) {
    state.SkipWithError("nec2c is not installed");
    return;
  }
  const std::string bare = WithoutAverage(deck);
  bench::PairedTiming timing;
  bool ok = true;
  for (auto _ : state)
    timing.Pair(
        state, [&] { ok = RunNec2c(nec2c, folder.path(), deck) && ok; },
        [&] { ok = RunNec2c(nec2c, folder.path(), bare) && ok; });
  if (!ok) state.SkipWithError("nec2c failed");
  timing.Report(state);
}

void BM_PatternDeckExample(benchmark::State& state) {
  const model::TDesignInput in = Example();
  Paired(state, model::NecPatternDeck(in, model::NecDefaultOptions(in)).deck->text);
}
BENCHMARK(BM_PatternDeckExample)->Unit(benchmark::kMillisecond)->Iterations(7);

void BM_PatternDeckShipped(benchmark::State& state) {
  const model::TDesignInput in = model::ShippedDesignInput();
  Paired(state, model::NecPatternDeck(in, model::NecDefaultOptions(in)).deck->text);
}
BENCHMARK(BM_PatternDeckShipped)->Unit(benchmark::kMillisecond)->Iterations(7);

// Four frequencies of the example's band: each averages on its own.
void BM_BandDeckExample(benchmark::State& state) {
  const model::TDesignInput in = Example();
  Paired(state, model::NecBandDeck(in, model::NecDefaultOptions(in), 4).deck->text);
}
BENCHMARK(BM_BandDeckExample)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
