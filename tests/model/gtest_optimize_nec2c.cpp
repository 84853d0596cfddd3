// SPDX-License-Identifier: GPL-3.0-or-later
// The search with nec2c itself, two processes at a time: the 7-turn 433,92 MHz helix gains at
// least 1,5 dB over the 0,95 λ, 12,5° design; at 2400 MHz, within the shipped design's length
// and 10 turns, it comes within 0,1 dB of a fine scan; the target gain gives a shorter helix;
// runs that fail are counted and left out. Every deck runs once for the whole program (the
// searches share what they have asked). Without nec2c on PATH the tests skip.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Nec2cRun.h"
#include "model/HelixDesign.h"
#include "model/Optimize.h"
#include "model/OptimizeNec.h"
#include "support/DesktopLocale.h"

namespace {

// nec2c's runs by deck, so that a deck two searches share runs once.
class TRuns {
 public:
  std::vector<model::TNecDeckRun> Run(const std::vector<std::string>& decks) {
    std::vector<std::string> fresh;
    for (const std::string& deck : decks)
      if (!runs_.count(deck) && std::find(fresh.begin(), fresh.end(), deck) == fresh.end())
        fresh.push_back(deck);
    const std::vector<TNec2cRun> ran = RunNec2c(fresh);
    for (std::size_t i = 0; i < fresh.size(); ++i) runs_[fresh[i]] = {ran[i].out, ran[i].err};
    processes_ += static_cast<int>(fresh.size());
    std::vector<model::TNecDeckRun> out;
    for (const std::string& deck : decks) out.push_back(runs_.at(deck));
    return out;
  }
  int Processes() const { return processes_; }

 private:
  std::map<std::string, model::TNecDeckRun> runs_;
  int processes_ = 0;
};

TRuns& Nec2c() {
  static TRuns runs;
  return runs;
}

model::TNecDeckRunner Runner() {
  return [](const std::vector<std::string>& decks) { return Nec2c().Run(decks); };
}

struct TSearch {
  std::optional<model::TOptimizeRow> best;
  model::TOptimizeProgress progress;
};

TSearch Search(const model::TOptimizeRequest& r, const model::TNecDeckRunner& run = Runner()) {
  model::TOptimizer optimizer(r);
  EXPECT_EQ(optimizer.Problem(), "");
  model::TNecOptimizeEvaluator evaluator(run);
  const int before = Nec2c().Processes();
  const auto start = std::chrono::steady_clock::now();
  model::RunOptimizer(optimizer, evaluator);
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  const TSearch s{optimizer.Best(), optimizer.Progress()};
  std::printf(
      "%.2f MHz, %d … %d turns: %d evaluations (%d failed) in %d batches, %d nec2c runs "
      "not shared with an earlier search, %.1f s\n",
      static_cast<double>(r.f / 1e6), r.turnsFrom, r.turnsTo, s.progress.evaluations,
      s.progress.failures, s.progress.batches, Nec2c().Processes() - before, wall.count());
  if (s.best)
    std::printf("  best: n %d, O %.4f, Alfa %.2f°, L %.4f m, %.3f dBi, AR %.2f dB, %.1f%+.1fj Ω\n",
                s.best->input.n, static_cast<double>(s.best->input.O),
                static_cast<double>(s.best->input.Alfa), static_cast<double>(s.best->axialLengthM),
                s.best->figures.gainDbi, s.best->figures.axialRatioDb,
                s.best->figures.impedance.real(), s.best->figures.impedance.imag());
  return s;
}

// NEC-2's figures of designs the tests choose themselves, through the same evaluator.
std::vector<model::TOptimizeEvaluation> Evaluate(const model::TOptimizeRequest& r,
                                                 const std::vector<model::TDesignInput>& inputs) {
  std::vector<model::TOptimizeCandidate> batch;
  for (const model::TDesignInput& in : inputs) {
    model::TOptimizeCandidate c;
    c.input = in;
    c.nec = r.nec;
    c.Z0 = static_cast<double>(r.Z0);
    batch.push_back(c);
  }
  model::TNecOptimizeEvaluator evaluator(Runner());
  return evaluator.Evaluate(batch);
}

model::TDesignInput Design(long double f, long double O, long double alfa, int n) {
  model::TDesignInput in = model::ShippedDesignInput();
  in.f = f;
  in.O = O;
  in.Alfa = alfa;
  in.n = n;
  return in;
}

// 433,92 MHz, 7 turns, circumference and pitch free; the default wire, feed and 0,9 λ grid.
model::TOptimizeRequest Seven() {
  model::TOptimizeRequest r = model::DefaultOptimizeRequest(433.92e6L);
  r.turnsFrom = r.turnsTo = 7;
  return r;
}

const TSearch& SevenBest() {
  static const TSearch s = Search(Seven());
  return s;
}

class OptimizeNec2c : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (Nec2cPath().empty()) return;
    const std::string problem = UseDesktopLocale();
    ASSERT_TRUE(problem.empty()) << problem;
  }
  void SetUp() override {
    if (Nec2cPath().empty())
      GTEST_SKIP() << "nec2c is not on PATH: install Debian's nec2c to check the search with it";
  }
};

TEST_F(OptimizeNec2c, SevenTurnsGainOverTheClassicDesign) {
  const auto classic = Evaluate(Seven(), {Design(433.92e6L, 0.95L, 12.5L, 7)});
  ASSERT_TRUE(classic.at(0).figures) << classic.at(0).failure;
  const double reference = classic[0].figures->gainDbi;
  std::printf("O 0,95, 12,5°: %.3f dBi\n", reference);
  EXPECT_NEAR(reference, 11.0, 0.2);
  const TSearch& s = SevenBest();
  ASSERT_TRUE(s.best);
  EXPECT_GE(s.best->figures.gainDbi, reference + 1.5);
  EXPECT_LE(s.best->figures.axialRatioDb, 3);
  EXPECT_EQ(s.best->input.n, 7);
  EXPECT_EQ(s.progress.failures, 0);
}

TEST_F(OptimizeNec2c, TargetGainGivesAShorterHelix) {
  const TSearch& most = SevenBest();
  ASSERT_TRUE(most.best);
  model::TOptimizeRequest r = Seven();
  r.goal = model::TOptimizeGoal::ShortestForGain;
  r.targetGainDbi = static_cast<long double>(most.best->figures.gainDbi) - 1;
  const TSearch shortest = Search(r);
  ASSERT_TRUE(shortest.best);
  EXPECT_GE(shortest.best->figures.gainDbi, r.targetGainDbi);
  EXPECT_LE(shortest.best->figures.axialRatioDb, 3);
  EXPECT_LT(shortest.best->axialLengthM, most.best->axialLengthM);
}

TEST_F(OptimizeNec2c, FailedRunsAreCountedAndLeftOut) {
  // Every third deck the runner is given fails as nec2c fails on a deck it cannot read.
  int decks = 0, failed = 0;
  const model::TNecDeckRunner failing = [&](const std::vector<std::string>& batch) {
    std::vector<model::TNecDeckRun> runs = Nec2c().Run(batch);
    for (model::TNecDeckRun& run : runs)
      if (++decks % 3 == 0) {
        run = {"", "nec2c: stand-in failure"};
        ++failed;
      }
    return runs;
  };
  const TSearch s = Search(Seven(), failing);
  ASSERT_TRUE(s.best);
  EXPECT_GT(failed, 3);
  EXPECT_EQ(s.progress.failures, failed);
  EXPECT_EQ(s.progress.evaluations, decks);
  EXPECT_LE(s.best->figures.axialRatioDb, 3);
  // Still well above the classic design.
  EXPECT_GT(s.best->figures.gainDbi, 12.2);
}

TEST_F(OptimizeNec2c, ShippedLengthComesWithinATenthOfAFineScan) {
  const long double f = 2400e6L;
  const long double longest = model::ComputeHelixDesign(model::ShippedDesignInput()).L;
  model::TOptimizeRequest r = model::DefaultOptimizeRequest(f);
  r.turnsFrom = 3;
  r.turnsTo = 10;
  r.longestAxialM = longest;
  const TSearch s = Search(r);
  ASSERT_TRUE(s.best);
  EXPECT_LE(s.best->axialLengthM, longest);
  EXPECT_LE(s.best->input.n, 10);
  EXPECT_LE(s.best->figures.axialRatioDb, 3);

  // The scan: 10 turns (nec2c's gain grows with the turns at a given length), every 0,01 λ of
  // circumference along the length limit, where the gain is highest, and a coarser grid
  // inside it.
  const long double lambda = 300000000.0L / f;
  auto limitAlfa = [&](long double O) {
    return std::floor(std::atan(longest / (10 * O * lambda)) * 180 / 3.14159265358979L * 100) / 100;
  };
  std::vector<model::TDesignInput> scan;
  for (int i = 0; i <= 25; ++i) {
    const long double O = 1 + i * 0.01L;
    scan.push_back(Design(f, O, limitAlfa(O), 10));
  }
  for (int i = 0; i <= 5; ++i) {
    const long double O = 1 + i * 0.05L;
    for (long double alfa = 9; alfa < limitAlfa(O) - 0.5L; alfa += 1.5L)
      scan.push_back(Design(f, O, alfa, 10));
  }
  const auto figures = Evaluate(r, scan);
  double best = -1e9;
  std::size_t at = 0;
  for (std::size_t i = 0; i < figures.size(); ++i) {
    ASSERT_TRUE(figures[i].figures) << figures[i].failure;
    if (figures[i].figures->axialRatioDb <= 3 && figures[i].figures->gainDbi > best) {
      best = figures[i].figures->gainDbi;
      at = i;
    }
  }
  std::printf("scan of %zu designs: %.3f dBi at O %.3f, Alfa %.2f°\n", scan.size(), best,
              static_cast<double>(scan[at].O), static_cast<double>(scan[at].Alfa));
  EXPECT_GE(s.best->figures.gainDbi, best - 0.1);
  // And the shipped design itself is no better.
  const auto shipped = Evaluate(r, {model::ShippedDesignInput()});
  ASSERT_TRUE(shipped.at(0).figures);
  EXPECT_GE(s.best->figures.gainDbi, shipped[0].figures->gainDbi);
}

}  // namespace
