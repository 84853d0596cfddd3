// SPDX-License-Identifier: GPL-3.0-or-later
// The search's logic against the closed-form stand-in (no nec2c): it finds the stand-in's best
// within the limits, keeps every candidate inside them, gives the same search for the same
// request, counts and skips failures, stops when told, refuses requests it cannot search, and
// reads nec2c's output into figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>
#include <vector>

#include "model/HelixDesign.h"
#include "model/NecGainCorrection.h"
#include "model/Optimize.h"
#include "model/OptimizeNec.h"
#include "model/OptimizeStandIn.h"

namespace {

// With the turns fixed, circumference and pitch are what is left to search.
model::TOptimizeRequest Seven() {
  model::TOptimizeRequest r = model::DefaultOptimizeRequest(433.92e6L);
  r.turnsFrom = r.turnsTo = 7;
  return r;
}

// The shipped frequency, at most 10 turns, no longer than the shipped design.
model::TOptimizeRequest ShippedLength() {
  model::TOptimizeRequest r = model::DefaultOptimizeRequest(2400e6L);
  r.turnsFrom = 3;
  r.turnsTo = 10;
  // The limit comes from the same function the tests later use to recompute candidate lengths, so
  // those comparisons need no tolerance.
  r.longestAxialM = model::ComputeHelixDesign(model::ShippedDesignInput()).L;
  return r;
}

struct TRun {
  // Results are copied out because the optimizer and the evaluator live only inside Search().
  std::vector<model::TOptimizeRow> table;
  std::optional<model::TOptimizeRow> best;
  model::TOptimizeProgress progress;
  // The evaluator's history in the order of asking; the failure test relies on that order.
  std::vector<model::TOptimizeCandidate> asked;
  int failed = 0;
};

// Runs one whole search and hands back what the tests compare. With `failEvery` at 3, each third
// candidate asked fails. The checks are EXPECT because gtest's ASSERT macros need a function that
// returns void.
TRun Search(const model::TOptimizeRequest& r, int failEvery = 0) {
  model::TOptimizer optimizer(r);
  EXPECT_EQ(optimizer.Problem(), "");
  model::TStandInEvaluator evaluator(failEvery);
  model::RunOptimizer(optimizer, evaluator);
  EXPECT_TRUE(optimizer.Finished());
  return {optimizer.Table(), optimizer.Best(), optimizer.Progress(), evaluator.History(),
          evaluator.Failed()};
}

// Turns, circumference and pitch tell the candidates of one search apart. The values are compared
// exactly, without tolerance, so two candidates a rounding error apart count as different.
std::tuple<int, long double, long double> Key(const model::TDesignInput& in) {
  return {in.n, in.O, in.Alfa};
}

// The stand-in's best over a fine grid of the request's ranges (its figures cost nothing).
double GridBest(const model::TOptimizeRequest& r) {
  // Low enough for any real gain to replace it. If no grid point met the limits, this value would
  // come back and the upper bound in the first test would fail.
  double best = -1e9;
  // Wavelength in metres with the speed of light rounded to 3e8 m/s: 0.125 m at 2400 MHz.
  const long double lambda = 300000000.0L / r.f;
  // The loops below add small steps repeatedly; the 1e-9 on their upper ends keeps the last point
  // from being lost to accumulated rounding.
  for (int n = r.turnsFrom; n <= r.turnsTo; ++n)
    for (long double O = r.OFrom; O <= r.OTo + 1e-9L; O += 0.0025L)
      for (long double alfa = r.AlfaFrom; alfa <= r.AlfaTo + 1e-9L; alfa += 0.05L) {
        // Only the input and Z0 are filled in; the grid works out the length itself below.
        model::TOptimizeCandidate c;
        c.input = model::ShippedDesignInput();
        c.input.f = r.f;
        c.input.n = n;
        c.input.O = O;
        c.input.Alfa = alfa;
        c.Z0 = static_cast<double>(r.Z0);
        // Turns × circumference × tan(pitch), in wavelengths, then in metres. For example 10 turns
        // at O = 1 and 12.5° give 10 × 0.2217 × 0.125 = 0.277 m at 2400 MHz.
        const long double length = n * O * std::tan(alfa * 3.14159265358979L / 180) * lambda;
        // A limit of 0 or less means the length is free.
        if (r.longestAxialM > 0 && length > r.longestAxialM) continue;
        const model::TOptimizeFigures f = model::StandInFigures(c);
        if (f.axialRatioDb <= 3) best = std::max(best, f.gainDbi);
      }
  return best;
}

TEST(Optimize, FindsTheBestWithinTheLimits) {
  // One request with fixed turns, and one where turns and length are traded against each other.
  for (const model::TOptimizeRequest& r : {Seven(), ShippedLength()}) {
    const TRun run = Search(r);
    ASSERT_TRUE(run.best);
    const double reference = GridBest(r);
    // The bound has two sides: the search may land between grid points and gain slightly more than
    // the grid, but a larger excess would mean that it left the limits.
    EXPECT_GE(run.best->figures.gainDbi, reference - 0.02) << static_cast<double>(r.f);
    EXPECT_LE(run.best->figures.gainDbi, reference + 0.02);
    EXPECT_EQ(run.progress.phase, model::TOptimizePhase::Done);
    EXPECT_EQ(run.progress.evaluations, static_cast<int>(run.asked.size()));
    // Each evaluation costs a nec2c run in real use, so the number of them is held down here too.
    EXPECT_LE(run.progress.evaluations, 120);
    std::printf("%.2f MHz: %.3f dBi (grid %.3f) with %d evaluations in %d batches\n",
                static_cast<double>(r.f / 1e6), run.best->figures.gainDbi, reference,
                run.progress.evaluations, run.progress.batches);
  }
}

TEST(Optimize, EveryCandidateKeepsTheLimits) {
  model::TOptimizeRequest r = ShippedLength();
  // Ranges narrower than those of ShippedLength(), so that a candidate which ignored the request
  // would show.
  r.OFrom = 1.02L;
  r.OTo = 1.18L;
  r.AlfaFrom = 9.5L;
  r.AlfaTo = 14;
  r.turnsFrom = 8;
  const TRun run = Search(r);
  ASSERT_FALSE(run.asked.empty());
  std::set<std::tuple<int, long double, long double>> seen;
  for (const model::TOptimizeCandidate& c : run.asked) {
    EXPECT_GE(c.input.n, 8);
    EXPECT_LE(c.input.n, 10);
    EXPECT_GE(c.input.O, 1.02L);
    EXPECT_LE(c.input.O, 1.18L);
    EXPECT_GE(c.input.Alfa, 9.5L);
    EXPECT_LE(c.input.Alfa, 14);
    EXPECT_EQ(c.input.f, r.f);
    EXPECT_LE(c.axialLengthM, r.longestAxialM);
    // The length a candidate carries must be the one its own input gives, because limits and
    // ordering are judged by it.
    EXPECT_EQ(c.axialLengthM, model::ComputeHelixDesign(c.input).L);
    EXPECT_EQ(c.nec.wireDiameterMm, r.nec.wireDiameterMm);
    // insert() returns false in `second` when the key is already there, which would be a wasted
    // run.
    EXPECT_TRUE(seen.insert(Key(c.input)).second) << "evaluated twice";
  }
  for (const model::TOptimizeRow& row : run.table) EXPECT_LE(row.axialLengthM, r.longestAxialM);
}

TEST(Optimize, SameRequestSameSearch) {
  const TRun a = Search(ShippedLength()), b = Search(ShippedLength());
  // The sizes must agree before the loop uses the index of one run in the other.
  ASSERT_EQ(a.asked.size(), b.asked.size());
  for (std::size_t i = 0; i < a.asked.size(); ++i)
    EXPECT_EQ(Key(a.asked[i].input), Key(b.asked[i].input)) << i;
  ASSERT_EQ(a.table.size(), b.table.size());
  for (std::size_t i = 0; i < a.table.size(); ++i) {
    EXPECT_EQ(Key(a.table[i].input), Key(b.table[i].input));
    EXPECT_EQ(a.table[i].figures.gainDbi, b.table[i].figures.gainDbi);
  }
}

TEST(Optimize, FailuresAreCountedAndSkipped) {
  const TRun run = Search(ShippedLength(), 3);
  ASSERT_TRUE(run.best);
  // With one failure in three, more than 5 failures means at least 18 evaluations.
  EXPECT_GT(run.failed, 5);
  EXPECT_EQ(run.progress.failures, run.failed);
  // A failed candidate counts as an evaluation as well as a failure.
  EXPECT_EQ(run.progress.evaluations, static_cast<int>(run.asked.size()));
  // The failed candidates are the asked ones at every third place: none is in the table.
  std::set<std::tuple<int, long double, long double>> failed;
  // Counting from zero, the failed places are 2, 5, 8 and so on.
  for (std::size_t i = 2; i < run.asked.size(); i += 3) failed.insert(Key(run.asked[i].input));
  for (const model::TOptimizeRow& row : run.table) EXPECT_FALSE(failed.count(Key(row.input)));
  // Looser than the 0.02 dB above, because a failure may hit the very candidate that would have
  // been best.
  EXPECT_GE(run.best->figures.gainDbi, GridBest(ShippedLength()) - 0.3);
}

TEST(Optimize, TargetGainGivesTheShorterHelix) {
  for (const model::TOptimizeRequest& most : {Seven(), ShippedLength()}) {
    const TRun best = Search(most);
    ASSERT_TRUE(best.best);
    model::TOptimizeRequest r = most;
    r.goal = model::TOptimizeGoal::ShortestForGain;
    // One dB below what the first search reached, so the target is known to be attainable within
    // the same limits.
    r.targetGainDbi = static_cast<long double>(best.best->figures.gainDbi) - 1;
    const TRun shortest = Search(r);
    ASSERT_TRUE(shortest.best);
    EXPECT_GE(shortest.best->figures.gainDbi, r.targetGainDbi);
    EXPECT_LE(shortest.best->figures.axialRatioDb, 3);
    // At least a tenth shorter; a plain "shorter" would pass on a trivial trim.
    EXPECT_LT(shortest.best->axialLengthM, 0.9L * best.best->axialLengthM);
    // The table lists the shortest first among those that reach the target.
    for (std::size_t i = 1; i < shortest.table.size(); ++i)
      if (shortest.table[i].meets)
        EXPECT_GE(shortest.table[i].axialLengthM, shortest.table[i - 1].axialLengthM);
  }
}

// The stand-in with an axis that turns elliptic above O = 1,15, below its best gain.
class TEllipticAbove : public model::TStandInEvaluator {
 public:
  std::vector<model::TOptimizeEvaluation> Evaluate(
      const std::vector<model::TOptimizeCandidate>& batch) override {
    // The base computes the figures first and keeps the history; then only the axial ratio is
    // overwritten, to 4 dB against the limit of 3. Results are matched to candidates by position.
    // `figures` is dereferenced directly, so this class is for use without a failure interval.
    std::vector<model::TOptimizeEvaluation> results = model::TStandInEvaluator::Evaluate(batch);
    for (std::size_t i = 0; i < batch.size(); ++i)
      if (batch[i].input.O > 1.15L) results[i].figures->axialRatioDb = 4;
    return results;
  }
};

TEST(Optimize, ConditionsHold) {
  const TRun free = Search(Seven());
  ASSERT_TRUE(free.best);
  // Unbound, the best lies above O = 1,15 and its VSWR (its resistance is 140·O) against 50 Ω
  // above 3: both conditions below bind.
  ASSERT_GT(free.best->input.O, 1.15L);
  // At O = 1.15 the resistance is 161 Ω, which against 50 Ω is a VSWR of 3.22.
  ASSERT_GT(free.best->figures.vswr.value(), 3);

  model::TOptimizer optimizer(Seven());
  TEllipticAbove elliptic;
  model::RunOptimizer(optimizer, elliptic);
  ASSERT_TRUE(optimizer.Best());
  EXPECT_LE(optimizer.Best()->input.O, 1.15L);
  EXPECT_LE(optimizer.Best()->figures.axialRatioDb, 3);
  EXPECT_GT(optimizer.Best()->input.O, 1.13L);  // against the condition's edge
  // Rows that meet the conditions come first.
  bool meeting = true;
  for (const model::TOptimizeRow& row : optimizer.Table()) {
    if (!row.meets) meeting = false;
    EXPECT_TRUE(row.meets || !meeting);
    // For this request the axial ratio alone settles whether a row meets the conditions.
    EXPECT_EQ(row.meets, row.figures.axialRatioDb <= 3);
  }

  // By 140·O alone, a VSWR of 3 allows 150 Ω and so O up to 1.071; 2.5 allows 125 Ω and O up to
  // 0.893. Both pull the best well below the unbound one.
  for (const long double vswr : {3.0L, 2.5L}) {
    model::TOptimizeRequest r = Seven();
    r.greatestVswr = vswr;
    const TRun run = Search(r);
    ASSERT_TRUE(run.best);
    EXPECT_LE(run.best->figures.vswr.value(), vswr);
    EXPECT_GT(run.best->figures.vswr.value(), vswr - 0.1L);  // against the condition's edge
    EXPECT_LE(run.best->figures.axialRatioDb, 3);
  }
}

TEST(Optimize, UnreachableTargetLeavesNoBest) {
  model::TOptimizeRequest r = Seven();
  r.goal = model::TOptimizeGoal::ShortestForGain;
  r.targetGainDbi = 30;
  const TRun run = Search(r);
  EXPECT_FALSE(run.best);
  // Candidates that miss the target stay in the table, marked as not meeting it, while both Best()
  // and the progress report none.
  ASSERT_FALSE(run.table.empty());
  EXPECT_FALSE(run.table.front().meets);
  EXPECT_FALSE(run.progress.best);
}

TEST(Optimize, StopEndsTheSearch) {
  // Takes the batches by hand instead of through RunOptimizer, to reach the states between asking
  // and feeding.
  model::TOptimizer optimizer(ShippedLength());
  model::TStandInEvaluator evaluator;
  const auto first = optimizer.NextBatch();
  // At least two, so that the single result fed below really is a wrong count.
  ASSERT_GE(first.size(), 2u);
  // The batch comes back the same until it is fed.
  const auto again = optimizer.NextBatch();
  ASSERT_EQ(again.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i)
    EXPECT_EQ(Key(first[i].input), Key(again[i].input));
  // A wrong count is refused and takes nothing.
  EXPECT_FALSE(optimizer.Feed(evaluator.Evaluate({first.front()})));
  EXPECT_FALSE(optimizer.Progress().best);
  optimizer.Stop();
  EXPECT_TRUE(optimizer.Finished());
  EXPECT_TRUE(optimizer.NextBatch().empty());
  // What was already running still counts.
  EXPECT_TRUE(optimizer.Feed(evaluator.Evaluate(first)));
  // The late results are taken in, but the phase stays Stopped and does not turn into Done.
  EXPECT_EQ(optimizer.Progress().phase, model::TOptimizePhase::Stopped);
  EXPECT_EQ(optimizer.Progress().evaluations, static_cast<int>(first.size()));
  EXPECT_TRUE(optimizer.Best());
  EXPECT_TRUE(optimizer.NextBatch().empty());
  // With the batch already answered there is nothing left to feed, so even an empty answer is
  // refused.
  EXPECT_FALSE(optimizer.Feed({}));
}

TEST(Optimize, CallerStopsBetweenBatches) {
  model::TOptimizer optimizer(ShippedLength());
  model::TStandInEvaluator evaluator;
  int batches = 0;
  model::RunOptimizer(optimizer, evaluator, [&](const model::TOptimizer& o) {
    EXPECT_GE(o.Progress().expected, o.Progress().evaluations);
    // Returning false stops the search. The first call gives 1 < 2 and goes on, the second 2 < 2
    // and stops, hence two batches.
    return ++batches < 2;
  });
  EXPECT_EQ(batches, 2);
  EXPECT_EQ(optimizer.Progress().batches, 2);
  EXPECT_EQ(optimizer.Progress().phase, model::TOptimizePhase::Stopped);
  EXPECT_EQ(optimizer.Progress().evaluations, evaluator.Asked());
}

TEST(Optimize, EvaluationCeiling) {
  model::TOptimizeRequest r = ShippedLength();
  r.mostEvaluations = 10;
  const TRun run = Search(r);
  // Exactly 10: a batch must not carry the count past the ceiling, and reaching it ends the search
  // as Done, with a best, not as Stopped.
  EXPECT_EQ(run.progress.evaluations, 10);
  EXPECT_EQ(run.progress.phase, model::TOptimizePhase::Done);
  EXPECT_TRUE(run.best);
}

TEST(Optimize, RefusedRequests) {
  struct TCase {
    const char* what;
    // A plain function pointer is enough, as the lambdas below capture nothing.
    void (*change)(model::TOptimizeRequest&);
  };
  const TCase cases[] = {
      {"no frequency", [](model::TOptimizeRequest& r) { r.f = 0; }},
      {"turns fall", [](model::TOptimizeRequest& r) { r.turnsTo = r.turnsFrom - 1; }},
      {"no turns", [](model::TOptimizeRequest& r) { r.turnsFrom = 0; }},
      {"O falls", [](model::TOptimizeRequest& r) { r.OTo = r.OFrom / 2; }},
      {"O not finite", [](model::TOptimizeRequest& r) { r.OTo = INFINITY; }},
      {"pitch 90", [](model::TOptimizeRequest& r) { r.AlfaTo = 90; }},
      {"pitch 0", [](model::TOptimizeRequest& r) { r.AlfaFrom = 0; }},
      {"length below 0", [](model::TOptimizeRequest& r) { r.longestAxialM = -1; }},
      {"VSWR below 1", [](model::TOptimizeRequest& r) { r.greatestVswr = 0.5L; }},
      {"Z0 0", [](model::TOptimizeRequest& r) { r.Z0 = 0; }},
      {"target NaN",
       [](model::TOptimizeRequest& r) {
         // The target belongs to this goal, so the case sets both.
         r.goal = model::TOptimizeGoal::ShortestForGain;
         r.targetGainDbi = NAN;
       }},
      {"wire too thick", [](model::TOptimizeRequest& r) { r.nec.wireDiameterMm = 500; }},
      {"too many segments", [](model::TOptimizeRequest& r) { r.turnsTo = 250; }},
      {"nothing fits the length", [](model::TOptimizeRequest& r) { r.longestAxialM = 0.01L; }},
  };
  for (const TCase& c : cases) {
    // A fresh request for each case keeps the changes from piling up. The unchanged request is
    // accepted, as the last line of the test checks, so each refusal is due to the one change. A
    // 500 mm wire, for instance, is four wavelengths thick at 2400 MHz.
    model::TOptimizeRequest r = ShippedLength();
    c.change(r);
    model::TOptimizer optimizer(r);
    EXPECT_NE(optimizer.Problem(), "") << c.what;
    EXPECT_TRUE(optimizer.Finished()) << c.what;
    EXPECT_TRUE(optimizer.NextBatch().empty()) << c.what;
  }
  EXPECT_EQ(model::OptimizeRequestProblem(ShippedLength()), "");
}

TEST(Optimize, PeakGainCircumferenceFollowsTheMeasurements) {
  // Flat at 1.175 up to 10 turns, then 0.0125 less per turn down to 1.05 at 20 (13 turns: 1.175 −
  // 3 × 0.0125 = 1.1375), then 0.005 less per turn down to 1.0 at 30, and flat from there.
  const std::pair<int, long double> cases[] = {{3, 1.175L},   {7, 1.175L}, {10, 1.175L},
                                               {13, 1.1375L}, {16, 1.10L}, {20, 1.05L},
                                               {25, 1.025L},  {30, 1.0L},  {60, 1.0L}};
  for (const auto& [n, O] : cases)
    EXPECT_NEAR(static_cast<double>(model::PeakGainCircumference(n)), static_cast<double>(O), 1e-12)
        << n;
}

std::string Fixture(const char* name) {
  // Found relative to this source file, so the working directory does not matter. Binary mode
  // keeps the line endings as nec2c wrote them. A file that cannot be opened gives an empty
  // string.
  std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "nec" / name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Optimize, FiguresFromNec2cOutput) {
  // A run with the average gain: the gain is corrected by it.
  const std::string out = Fixture("thick_433_average.out");
  ASSERT_FALSE(out.empty());
  const model::TOptimizeEvaluation e = model::OptimizeEvaluationFromNec(out, "", 50);
  ASSERT_TRUE(e.figures) << e.failure;
  const model::TNecFrequency f = model::ParseNecOutput(out).output->frequencies.at(0);
  // Compared exactly with the functions that read the parsed output, so the evaluation must pass
  // their values on without rounding.
  EXPECT_EQ(e.figures->gainDbi, model::NecCorrectedHighestGain(f).value());
  EXPECT_EQ(e.figures->axialRatioDb, model::NecAxis(f)->axialRatioDb);
  EXPECT_EQ(e.figures->impedance, f.impedance.value());
  EXPECT_EQ(e.figures->vswr, model::NecVswr(*f.impedance, 50));
  EXPECT_EQ(e.figures->averageGain, f.averageGain);
  // Without the average, cut short, or nothing at all: failures with their reason.
  for (const std::string& bad :
       {Fixture("default_2400.out"), out.substr(0, out.size() / 2), std::string()}) {
    // An evaluation carries either figures or the reason why there are none.
    const model::TOptimizeEvaluation failed = model::OptimizeEvaluationFromNec(bad, "", 50);
    EXPECT_FALSE(failed.figures);
    EXPECT_NE(failed.failure, "");
  }
}

TEST(Optimize, NecEvaluatorRunsEveryDeckOnce) {
  // A runner that answers with the fixture for every deck: the evaluator hands it the
  // candidates' decks in order and reads each answer.
  const std::string out = Fixture("thick_433_average.out");
  std::vector<std::string> seen;
  model::TNecOptimizeEvaluator evaluator([&](const std::vector<std::string>& decks) {
    seen.insert(seen.end(), decks.begin(), decks.end());
    // The runner owes one run per deck, in the order of the decks. The last one is turned into a
    // failure to show that it spoils only its own candidate.
    std::vector<model::TNecDeckRun> runs(decks.size(), {out, ""});
    runs.back() = {"", "nec2c: cannot open input file"};
    return runs;
  });
  model::TOptimizer optimizer(Seven());
  const auto batch = optimizer.NextBatch();
  const auto results = evaluator.Evaluate(batch);
  // Both sizes are asserted first because the loops below index by position.
  ASSERT_EQ(results.size(), batch.size());
  ASSERT_EQ(seen.size(), batch.size());
  for (std::size_t i = 0; i < batch.size(); ++i)
    EXPECT_EQ(seen[i], model::OptimizeDeck(batch[i]).deck->text);
  for (std::size_t i = 0; i + 1 < results.size(); ++i) EXPECT_TRUE(results[i].figures);
  EXPECT_FALSE(results.back().figures);
  // What nec2c wrote as its error has to survive into the reason for the failure.
  EXPECT_NE(results.back().failure.find("cannot open"), std::string::npos);
  // The failed run is counted too.
  EXPECT_EQ(evaluator.Runs(), static_cast<int>(batch.size()));
}

}  // namespace
