// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The best helix within a builder's limits, found with NEC-2. At one frequency, for each
// number of turns in a range, the search moves the circumference O and the pitch angle Alfa
// within their ranges and under the longest axial length, either for the most corrected gain
// or for the shortest helix that still reaches a target gain; every design it keeps has an
// axial ratio on the axis of at most 3 dB (and, when asked, a VSWR against Z0 within a limit).
//
// The closed forms only place the first points: the circumference of the highest gain from
// what nec2c measured for helices of each length, King and Wong's gain to choose the turns
// worth trying. A coarse scan around those points follows, then a compass search over O and
// Alfa for the two most promising turn counts. Every figure the search compares is NEC-2's.
//
// The search is a step machine: NextBatch() hands out candidates that do not depend on each
// other (the caller runs their decks on every core it has), Feed() takes their figures back
// in the same order. Nothing here waits or runs a process, so a window can drive it between
// events and stop it whenever it likes. The same request and the same figures give the same
// candidates, batches and result.

#include <complex>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/DesignInput.h"
#include "model/NecModelOptions.h"

namespace model {

enum class TOptimizeGoal {
  MostGain,         // the highest corrected gain
  ShortestForGain,  // the shortest axial length whose corrected gain reaches the target
};

// The axial ratio on the axis every kept design keeps to, dB.
inline constexpr long double OptimizeAxialRatioDb = 3;

struct TOptimizeRequest {
  long double f = 0;  // Hz
  int turnsFrom = 5;
  int turnsTo = 12;
  long double OFrom = 0.8L;  // circumference range, wavelengths
  long double OTo = 1.35L;
  long double AlfaFrom = 8;  // pitch angle range, degrees
  long double AlfaTo = 20;
  long double longestAxialM = 0;  // the helix's axial length n·S at most, metres; 0: no limit
  TOptimizeGoal goal = TOptimizeGoal::MostGain;
  long double targetGainDbi = 0;  // ShortestForGain
  long double greatestVswr = 0;   // 0: the VSWR is not a condition
  long double Z0 = 50;            // Ω, for the VSWR
  // How NEC-2 builds every candidate: wire, feed height, reflector, winding, segments.
  TNecModelOptions nec;
  int tableRows = 10;         // the best designs kept for the table
  int mostEvaluations = 400;  // a ceiling on nec2c runs, whatever happens
};

// The request a window starts from: the frequency, the proposed wire and the default NEC-2
// model, 5 … 12 turns, O 0,8 … 1,35, Alfa 8° … 20°, the most gain, no length limit.
TOptimizeRequest DefaultOptimizeRequest(long double f);

// Why the request cannot be searched (a Slovak sentence), or empty.
std::string OptimizeRequestProblem(const TOptimizeRequest& r);

// One design to evaluate: NEC-2 builds it from `input` (f, O, Alfa, n) and `nec`.
struct TOptimizeCandidate {
  TDesignInput input;
  TNecModelOptions nec;
  long double axialLengthM = 0;
  double Z0 = 50;  // the VSWR's line
};

// What NEC-2 says of a candidate.
struct TOptimizeFigures {
  double gainDbi = 0;                  // the highest gain, corrected by the average gain
  std::optional<double> axisGainDbic;  // the stronger circular gain on the axis, corrected
  double axialRatioDb = 0;             // on the axis
  std::complex<double> impedance;      // Ω
  std::optional<double> vswr;          // against the candidate's Z0
  std::optional<double> averageGain;   // nec2c's average over the sphere, for the model check
};

// The figures, or why there are none (nec2c failed, its output lacks something).
struct TOptimizeEvaluation {
  std::optional<TOptimizeFigures> figures;
  std::string failure;
};

// A row of the table: a design NEC-2 has evaluated.
struct TOptimizeRow {
  TDesignInput input;  // f [Hz], O, Alfa, n
  long double axialLengthM = 0;
  TOptimizeFigures figures;
  bool meets = false;  // axial ratio, VSWR and (ShortestForGain) the target gain hold
};

enum class TOptimizePhase {
  Coarse,   // the scan around the closed forms' points
  Local,    // the compass search
  Done,     // converged, or the evaluation ceiling was reached
  Stopped,  // Stop() was called
};

struct TOptimizeProgress {
  TOptimizePhase phase = TOptimizePhase::Coarse;
  int evaluations = 0;  // figures fed back, failures included: the nec2c runs
  int failures = 0;     // evaluations that gave no figures; never taken as results
  int refused = 0;      // candidates NEC-2 cannot model (wire as thick as the spacing …), not run
  int batches = 0;      // batches fed
  int expected = 0;     // about how many evaluations the whole search takes, for a gauge
  std::optional<TOptimizeRow> best;
};

class TOptimizer {
 public:
  explicit TOptimizer(const TOptimizeRequest& request);

  // Empty when the search can run; else why not (and it is Done at once).
  const std::string& Problem() const { return problem_; }

  // The candidates to evaluate next, independent of each other. The same batch comes back
  // until it is fed; empty once the search is done or stopped.
  std::vector<TOptimizeCandidate> NextBatch();
  // One evaluation per candidate of the batch, in its order. False (and nothing taken) when
  // no batch is out or the count differs.
  bool Feed(const std::vector<TOptimizeEvaluation>& results);

  // Ends the search; what has been evaluated stays in the table.
  void Stop();
  bool Finished() const;

  TOptimizeProgress Progress() const;
  // The best designs, best first: those that meet the conditions before those that do not.
  std::vector<TOptimizeRow> Table() const;
  // The best design that meets the conditions, if any has.
  std::optional<TOptimizeRow> Best() const;

  const TOptimizeRequest& Request() const { return request_; }

 private:
  using TKey = std::tuple<int, std::int64_t, std::int64_t>;  // n, O·1e6, Alfa·1e6
  enum class TState { Wanted, Sent, Evaluated, Failed, Refused };
  struct TEntry {
    TOptimizeCandidate candidate;
    TState state = TState::Wanted;
    std::optional<TOptimizeRow> row;
  };
  struct TCompass {
    int n = 0;
    TKey centre;
    long double stepO = 0, stepAlfa = 0;
    int polls = 0;
    bool finished = false;
    std::vector<TKey> poll;
  };

  std::optional<TKey> Point(int n, long double O, long double alfa);
  bool Resolved(const TKey& key) const;
  bool BetterKey(const TKey& a, const TKey& b) const;
  std::optional<TKey> BestOfTurns(int n) const;
  void WantCoarse(int n);
  void StartLocal();
  void Poll(TCompass& c);
  void Step(TCompass& c);
  void Advance();
  std::vector<TKey> Unresolved() const;
  long double LongestAlfa(int n, long double O) const;

  TOptimizeRequest request_;
  std::string problem_;
  std::map<TKey, TEntry> entries_;
  std::vector<TKey> wanted_;
  std::vector<TKey> sent_;
  std::vector<int> scannedTurns_;
  std::vector<TCompass> searches_;
  TOptimizePhase phase_ = TOptimizePhase::Coarse;
  int evaluations_ = 0;
  int failures_ = 0;
  int refused_ = 0;
  int batches_ = 0;
};

// What NEC-2 evaluations are asked of: a batch of candidates in, one evaluation each out, in
// the same order.
class TOptimizeEvaluator {
 public:
  virtual ~TOptimizeEvaluator() = default;
  virtual std::vector<TOptimizeEvaluation> Evaluate(
      const std::vector<TOptimizeCandidate>& batch) = 0;
};

// Drives the search to its end with `evaluator`. `afterBatch`, when given, is asked after
// every batch and stops the search by returning false.
void RunOptimizer(TOptimizer& optimizer, TOptimizeEvaluator& evaluator,
                  const std::function<bool(const TOptimizer&)>& afterBatch = {});

// The circumference, in wavelengths, where nec2c finds a helix of n turns over the 0,9 λ grid
// gains most for its length: 1,175 for 7 … 10 turns, 1,10 for 16, 1,05 for 20, 1,0 for 30,
// straight between and flat beyond.
long double PeakGainCircumference(int turns);

}  // namespace model
