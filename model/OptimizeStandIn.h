// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stand-in for NEC-2 when the search's logic is what is under test: figures from closed
// forms, in microseconds, shaped like nec2c's (the gain rises with the axial length and peaks
// at the measured circumference, falls off for steep pitches; the axis turns elliptic outside
// the band). Its numbers are not a helix's: never show them as one.

#include <vector>

#include "model/Optimize.h"

namespace model {

// The stand-in's figures for one candidate.
TOptimizeFigures StandInFigures(const TOptimizeCandidate& candidate);

class TStandInEvaluator : public TOptimizeEvaluator {
 public:
  // failEvery > 0: every failEvery-th candidate asked (counting across batches) fails.
  explicit TStandInEvaluator(int failEvery = 0) : failEvery_(failEvery) {}
  std::vector<TOptimizeEvaluation> Evaluate(const std::vector<TOptimizeCandidate>& batch) override;
  int Asked() const { return asked_; }
  int Failed() const { return failed_; }
  // Every candidate asked, in order.
  const std::vector<TOptimizeCandidate>& History() const { return history_; }

 private:
  int failEvery_ = 0;
  int asked_ = 0;
  int failed_ = 0;
  std::vector<TOptimizeCandidate> history_;
};

}  // namespace model
