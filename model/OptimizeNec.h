// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search's candidates as nec2c runs: the deck each one is, the figures read back from what
// nec2c wrote, and an evaluator over whatever runs decks (local processes, a pool, a batch
// system): it only has to run each deck and give back the output.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/NecDeck.h"
#include "model/NecOutput.h"
#include "model/Optimize.h"

namespace model {

// The candidate's pattern deck (NecPatternDeck with the candidate's model options).
TNecDeckResult OptimizeDeck(const TOptimizeCandidate& candidate);

// The figures of nec2c's output `out` (and its standard error `err`), or why there are none:
// nec2c did not finish, or the output lacks the average gain or the axis.
TOptimizeEvaluation OptimizeEvaluationFromNec(std::string_view out, std::string_view err,
                                              double Z0);

// The same from an output already parsed (a runner that parses as it reads).
TOptimizeEvaluation OptimizeEvaluationFromOutput(const TNecOutput& output, double Z0);

// What one nec2c run left: its output file and its standard error (both empty when it did not
// run at all).
struct TNecDeckRun {
  std::string out;
  std::string err;
};

// Runs every deck of a batch, in any order and on as many processors as it likes, and
// returns their runs in the decks' order.
using TNecDeckRunner = std::function<std::vector<TNecDeckRun>(const std::vector<std::string>&)>;

class TNecOptimizeEvaluator : public TOptimizeEvaluator {
 public:
  explicit TNecOptimizeEvaluator(TNecDeckRunner run) : run_(std::move(run)) {}
  std::vector<TOptimizeEvaluation> Evaluate(const std::vector<TOptimizeCandidate>& batch) override;
  int Runs() const { return runs_; }  // decks handed to the runner

 private:
  TNecDeckRunner run_;
  int runs_ = 0;
};

}  // namespace model
