// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/OptimizeNec.h"

#include <algorithm>
#include <cmath>

#include "model/NecOutput.h"
#include "platform/text/Translatable.h"

namespace model {

TNecDeckResult OptimizeDeck(const TOptimizeCandidate& candidate) {
  return NecPatternDeck(candidate.input, candidate.nec);
}

TOptimizeEvaluation OptimizeEvaluationFromNec(std::string_view out, std::string_view err,
                                              double Z0) {
  const TNecParseResult parsed = ParseNecOutput(out, err);
  // With no parsed output there is nothing to correct or compare, so the parser's filled-in
  // message becomes the failure text.
  if (!parsed.output) return {std::nullopt, FillMessage(parsed.message)};
  return OptimizeEvaluationFromOutput(*parsed.output, Z0);
}

TOptimizeEvaluation OptimizeEvaluationFromOutput(const TNecOutput& output, double Z0) {
  // This test has to come first, because front() on an empty list is undefined. Only the first
  // frequency is read.
  if (output.frequencies.empty()) return {std::nullopt, VELMORAT_TRANSLATE_NOOP("model", "nec2c nevypísal žiadny kmitočet.")};
  const TNecFigures f = NecFiguresAt(output.frequencies.front(), Z0);
  // Only the corrected gain compares designs fairly: a model whose average strays would
  // otherwise win by its error.
  if (!f.correctedGainDbi) return {std::nullopt, VELMORAT_TRANSLATE_NOOP("model", "nec2c nevypísal priemerný zisk.")};
  // The axial ratio below is read through f.axis, so a result without it ends here.
  if (!f.axis) return {std::nullopt, VELMORAT_TRANSLATE_NOOP("model", "nec2c nevypísal pole v osi.")};
  TOptimizeFigures figures;
  figures.gainDbi = *f.correctedGainDbi;
  // A missing corrected axis is no failure: axisGainDbic just stays empty.
  if (f.correctedAxis)
    figures.axisGainDbic = std::max(f.correctedAxis->rhcpDbic, f.correctedAxis->lhcpDbic);
  figures.axialRatioDb = f.axis->axialRatioDb;
  figures.impedance = f.impedance;
  figures.vswr = f.vswr;
  figures.averageGain = f.averageGain;
  return {figures, {}};
}

// Results are sized to the batch up front, so a candidate whose deck cannot be built keeps its
// place. With four candidates and the second refused, which is {0, 2, 3}, and the runner's second
// output lands in results[2].
std::vector<TOptimizeEvaluation> TNecOptimizeEvaluator::Evaluate(
    const std::vector<TOptimizeCandidate>& batch) {
  std::vector<TOptimizeEvaluation> results(batch.size());
  std::vector<std::string> decks;
  std::vector<std::size_t> which;
  for (std::size_t i = 0; i < batch.size(); ++i) {
    TNecDeckResult deck = OptimizeDeck(batch[i]);
    if (!deck.deck) {
      results[i].failure = deck.message;
      continue;
    }
    decks.push_back(std::move(deck.deck->text));
    which.push_back(i);
  }
  // The runner is never called with an empty list.
  if (decks.empty()) return results;
  // Decks are counted before they run, so runs that fail count too.
  runs_ += static_cast<int>(decks.size());
  const std::vector<TNecDeckRun> runs = run_(decks);
  for (std::size_t j = 0; j < which.size(); ++j) {
    const std::size_t i = which[j];
    // A runner may return fewer runs than decks; the rest become failures instead of reads past
    // the end.
    results[i] = j < runs.size() ? OptimizeEvaluationFromNec(runs[j].out, runs[j].err, batch[i].Z0)
                                 : TOptimizeEvaluation{std::nullopt, VELMORAT_TRANSLATE_NOOP("model", "nec2c nebežal.")};
  }
  return results;
}

}  // namespace model
