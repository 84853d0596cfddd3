// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Optimize.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/Analysis.h"
#include "model/Constants.h"
#include "model/HelixDesign.h"
#include "model/NecDeck.h"
#include "platform/text/Translatable.h"

namespace model {
namespace {

// The grid candidates are rounded to: finer than a builder can wind, coarse enough that a
// search coming back to a point finds it evaluated.
constexpr long double OGrid = 0.0005L;
constexpr long double AlfaGrid = 0.01L;

// The coarse scan: three circumferences around the measured peak, three pitch angles from
// the highest the limits allow (at most PitchTop) down.
constexpr long double CoarseOStep = 0.06L;
constexpr long double CoarseAlfaStep = 2.5L;
constexpr long double PitchTop = 16.5L;
// Turn counts the closed forms choose for the first scan.
constexpr std::size_t FirstTurns = 3;
// Turn counts the compass search refines.
constexpr std::size_t LocalSearches = 2;
// The compass: its first steps, the steps it stops below, and its most polls.
constexpr long double FirstStepO = 0.03L;
constexpr long double FirstStepAlfa = 1.25L;
// Three halvings bring both first steps under these floors: 0.03 to 0.00375 and 1.25 to 0.15625. A
// search whose centre stays put thus ends after three polls.
constexpr long double LeastStepO = 0.005L;
constexpr long double LeastStepAlfa = 0.2L;
constexpr int MostPolls = 16;
// Polls a compass search typically takes (measured): for the progress gauge only.
constexpr int TypicalPolls = 7;
constexpr int TypicalPollSize = 4;

constexpr long double Degrees = 180 / Pi;

bool Finite(long double x) { return std::isfinite(x); }
bool Positive(long double x) { return std::isfinite(x) && x > 0; }

// Keys hold whole millionths because long doubles that differ in their last bits would miss each
// other in the lookup. 1.0345 becomes 1034500, and neighbouring circumferences on the grid lie 500
// apart.
std::int64_t Micro(long double x) { return std::llround(x * 1000000); }

TDesignInput Input(long double f, int n, long double O, long double alfa) {
  TDesignInput in = ShippedDesignInput();
  in.f = f;
  in.O = O;
  in.Alfa = alfa;
  in.n = n;
  return in;
}

// A closed-form estimate that costs no nec2c run; it ranks turn counts in the constructor and does
// not enter the results.
long double KingWongDbi(long double f, int n, long double O, long double alfa) {
  const TDesignInput in = Input(f, n, O, alfa);
  return DesignFormulas(in, ComputeHelixDesign(in)).GainKingWongDbi;
}

// How far a row is from meeting the conditions: dB of axial ratio and of gain below the
// target, plus the VSWR's excess.
double Violation(const TOptimizeRow& row, const TOptimizeRequest& r) {
  // The terms are added although their units differ: 1 dB too much axial ratio and 0.3 too much
  // VSWR make 1.3. A missing VSWR weighs 1e6, and an infinite sum, as from a linear field, becomes
  // 1e9 so that such rows still compare.
  double v = std::max(0.0, row.figures.axialRatioDb - static_cast<double>(OptimizeAxialRatioDb));
  if (r.greatestVswr > 0)
    v += row.figures.vswr ? std::max(0.0, *row.figures.vswr - static_cast<double>(r.greatestVswr))
                          : 1e6;
  if (r.goal == TOptimizeGoal::ShortestForGain)
    v += std::max(0.0, static_cast<double>(r.targetGainDbi) - row.figures.gainDbi);
  return std::isfinite(v) ? v : 1e9;
}

// The exact comparison with 0 works because each term is cut off at 0, so a row within its limits
// adds exactly nothing.
bool Meets(const TOptimizeRow& row, const TOptimizeRequest& r) { return Violation(row, r) == 0; }

// Strictly better for the goal; equal rows are neither.
bool Better(const TOptimizeRow& a, const TOptimizeRow& b, const TOptimizeRequest& r) {
  // `meets` must already be set in both rows, as Feed does. A row that meets the conditions beats
  // one that does not, whatever their gains; between two that miss, the smaller violation wins.
  if (a.meets != b.meets) return a.meets;
  if (a.meets) {
    if (r.goal == TOptimizeGoal::ShortestForGain && a.axialLengthM != b.axialLengthM)
      return a.axialLengthM < b.axialLengthM;
    return a.figures.gainDbi > b.figures.gainDbi;
  }
  const double va = Violation(a, r), vb = Violation(b, r);
  if (va != vb) return va < vb;
  return a.figures.gainDbi > b.figures.gainDbi;
}

}  // namespace

// Linear between the measured points and constant outside them. For 13 turns, between 10 and 16,
// it gives 1.175 - 0.075 * 3 / 6 = 1.1375.
long double PeakGainCircumference(int turns) {
  // nec2c, default wire and feed over the 0,9 λ grid: for a given length the gain peaks at
  // a circumference that falls as the helix gets longer.
  static constexpr std::pair<int, long double> measured[] = {
      {7, 1.175L}, {10, 1.175L}, {16, 1.10L}, {20, 1.05L}, {30, 1.0L}};
  if (turns <= measured[0].first) return measured[0].second;
  for (std::size_t i = 1; i < std::size(measured); ++i) {
    const auto [n1, o1] = measured[i];
    if (turns <= n1) {
      const auto [n0, o0] = measured[i - 1];
      return o0 + (o1 - o0) * (turns - n0) / (n1 - n0);
    }
  }
  return measured[std::size(measured) - 1].second;
}

TOptimizeRequest DefaultOptimizeRequest(long double f) {
  TOptimizeRequest r;
  r.f = f;
  r.nec = NecDefaultOptions(Input(f, 1, 1, 12.5L));
  return r;
}

// Returns the first problem found, or an empty string. The order matters: the geometry is tried
// last, with numbers already known to be finite and in range.
std::string OptimizeRequestProblem(const TOptimizeRequest& r) {
  if (!Positive(r.f)) return VELMORAT_TRANSLATE_NOOP("model", "Kmitočet musí byť konečné číslo väčšie ako 0.");
  if (r.turnsFrom < 1 || r.turnsTo < r.turnsFrom)
    return VELMORAT_TRANSLATE_NOOP("model", "Rozsah závitov musí začínať aspoň 1 a nesmie klesať.");
  // Both ends are at least 1 by now, so the subtraction cannot overflow.
  if (r.turnsTo - r.turnsFrom > 200) return VELMORAT_TRANSLATE_NOOP("model", "Rozsah závitov môže mať najviac 201 hodnôt.");
  if (!Positive(r.OFrom) || !Finite(r.OTo) || r.OTo < r.OFrom)
    return VELMORAT_TRANSLATE_NOOP("model", "Rozsah obvodu musí byť kladný a nesmie klesať.");
  if (!Positive(r.AlfaFrom) || !Finite(r.AlfaTo) || r.AlfaTo < r.AlfaFrom || r.AlfaTo >= 90)
    return VELMORAT_TRANSLATE_NOOP("model", "Rozsah uhla stúpania musí ležať medzi 0° a 90° a nesmie klesať.");
  if (!Finite(r.longestAxialM) || r.longestAxialM < 0)
    return VELMORAT_TRANSLATE_NOOP("model", "Najväčšia osová dĺžka musí byť 0 (bez obmedzenia) alebo kladné číslo.");
  if (r.goal == TOptimizeGoal::ShortestForGain && !Finite(r.targetGainDbi))
    return VELMORAT_TRANSLATE_NOOP("model", "Cieľový zisk musí byť konečné číslo.");
  if (!Finite(r.greatestVswr) || (r.greatestVswr != 0 && r.greatestVswr < 1))
    return VELMORAT_TRANSLATE_NOOP("model", "Najväčšie PSV musí byť 0 (bez podmienky) alebo aspoň 1.");
  if (!Positive(r.Z0)) return VELMORAT_TRANSLATE_NOOP("model", "Impedancia Z0 musí byť konečné číslo väčšie ako 0.");
  if (r.tableRows < 1 || r.mostEvaluations < 1)
    return VELMORAT_TRANSLATE_NOOP("model", "Tabuľka a počet výpočtov musia mať aspoň 1.");
  // The model with the most segments and the widest spacing the ranges give: when NEC-2
  // cannot build it, it builds none of them.
  const TNecGeometryResult g = NecGeometry(Input(r.f, r.turnsTo, r.OTo, r.AlfaTo), r.nec);
  if (!g.geometry) return g.message;
  return {};
}

// Ranks the turn counts and queues the first scan; nothing is evaluated until NextBatch hands it
// out. A request with a problem goes straight to Done, so NextBatch returns an empty batch for it.
TOptimizer::TOptimizer(const TOptimizeRequest& request)
    : request_(request), problem_(OptimizeRequestProblem(request)) {
  if (!problem_.empty()) {
    phase_ = TOptimizePhase::Done;
    return;
  }
  // The closed forms choose where to start: for each turn count its peak circumference and
  // King and Wong's gain there.
  struct TScore {
    int n;
    bool reaches;
    long double gain;
  };
  std::vector<TScore> scores;
  for (int n = request_.turnsFrom; n <= request_.turnsTo; ++n) {
    const long double O = std::clamp(PeakGainCircumference(n), request_.OFrom, request_.OTo);
    // The longest pitch fits at the smallest circumference: a count that fits nowhere is out.
    if (LongestAlfa(n, request_.OFrom) < request_.AlfaFrom) continue;
    // The outer max keeps `top` from falling below AlfaFrom, which std::clamp needs further down:
    // its upper bound must not be less than its lower one. With AlfaFrom at 15 the result is 15,
    // not 14.
    const long double top =
        std::max(request_.AlfaFrom, std::min({request_.AlfaTo, LongestAlfa(n, O), 14.0L}));
    if (request_.goal == TOptimizeGoal::MostGain) {
      scores.push_back({n, true, KingWongDbi(request_.f, n, O, top)});
    } else {
      // King and Wong hold near 12,5°: the fewest turns that reach the target there is the
      // shortest guess.
      const long double alfa = std::clamp(12.5L, request_.AlfaFrom, top);
      const long double gain = KingWongDbi(request_.f, n, O, alfa);
      scores.push_back({n, gain >= request_.targetGainDbi, gain});
    }
  }
  if (scores.empty()) {
    problem_ = VELMORAT_TRANSLATE_NOOP("model", "Pod najväčšou osovou dĺžkou sa nezmestí žiadny počet závitov z rozsahu.");
    phase_ = TOptimizePhase::Done;
    return;
  }
  // For the shortest helix, counts that reach the target come first, fewest turns leading; the
  // others follow by gain. The sort is stable, so equal scores stay in order of rising turns.
  std::stable_sort(scores.begin(), scores.end(), [&](const TScore& a, const TScore& b) {
    if (request_.goal == TOptimizeGoal::MostGain) return a.gain > b.gain;
    if (a.reaches != b.reaches) return a.reaches;
    return a.reaches ? a.n < b.n : a.gain > b.gain;
  });
  for (std::size_t i = 0; i < std::min(FirstTurns, scores.size()); ++i) WantCoarse(scores[i].n);
}

// The axial length is n * O * lambda * tan(alfa), solved here for alfa. With lambda 1 m, 10 turns,
// O = 1 and a limit of 2 m it is atan(0.2), about 11.31°. The angle shrinks as O grows, so a count
// that does not fit at OFrom fits nowhere. Without a limit it returns 90, above the greatest
// AlfaTo a request may have.
long double TOptimizer::LongestAlfa(int n, long double O) const {
  if (request_.longestAxialM <= 0) return 90;
  const long double lambda = SpeedOfLight / request_.f;
  return std::atan(request_.longestAxialM / (n * O * lambda)) * Degrees;
}

// Turns a wished-for point into the key of an entry, creating the entry when it is new. The result
// is empty when a number is not finite or no allowed pitch fits at this circumference. A key may
// also belong to a refused entry, so callers check the state.
std::optional<TOptimizer::TKey> TOptimizer::Point(int n, long double O, long double alfa) {
  if (!Finite(O) || !Finite(alfa)) return std::nullopt;
  // Rounding comes before clamping, so a range limit that lies off the grid can still be reached
  // exactly.
  O = std::clamp(std::round(O / OGrid) * OGrid, request_.OFrom, request_.OTo);
  const long double highest = std::min(request_.AlfaTo, LongestAlfa(n, O));
  if (highest < request_.AlfaFrom) return std::nullopt;
  alfa = std::round(alfa / AlfaGrid) * AlfaGrid;
  // Rounding to nearest can step over the length limit: with 11.307 as the highest, 11.307 rounds
  // to 11.31 and is brought down to 11.30.
  if (alfa > highest) alfa = std::floor(highest / AlfaGrid) * AlfaGrid;
  alfa = std::max(alfa, request_.AlfaFrom);
  const TKey key{n, Micro(O), Micro(alfa)};
  // A known point keeps its state and row, so it is neither evaluated nor counted as refused
  // twice.
  if (entries_.count(key)) return key;
  TEntry entry;
  entry.candidate.input = Input(request_.f, n, O, alfa);
  entry.candidate.nec = request_.nec;
  entry.candidate.Z0 = static_cast<double>(request_.Z0);
  entry.candidate.axialLengthM = ComputeHelixDesign(entry.candidate.input).L;
  // The small allowance accepts a helix lying right on the limit whose computed length exceeds it
  // by rounding error.
  const bool tooLong = request_.longestAxialM > 0 &&
                       entry.candidate.axialLengthM > request_.longestAxialM * (1 + 1e-12L);
  if (tooLong || !NecGeometry(entry.candidate.input, request_.nec).geometry) {
    entry.state = TState::Refused;
    ++refused_;
  }
  entries_.emplace(key, std::move(entry));
  return key;
}

// Resolved means there is nothing to wait for: evaluated, failed and refused points all qualify,
// and so does a key without an entry.
bool TOptimizer::Resolved(const TKey& key) const {
  const auto it = entries_.find(key);
  return it == entries_.end() ||
         (it->second.state != TState::Wanted && it->second.state != TState::Sent);
}

// Keys with a row come before keys without one. Equal rows fall back on the key itself (turns,
// then circumference, then pitch), which gives std::sort a definite order and makes results
// repeatable.
bool TOptimizer::BetterKey(const TKey& a, const TKey& b) const {
  const auto& ra = entries_.at(a).row;
  const auto& rb = entries_.at(b).row;
  if (ra.has_value() != rb.has_value()) return ra.has_value();
  if (ra && rb) {
    if (Better(*ra, *rb, request_)) return true;
    if (Better(*rb, *ra, request_)) return false;
  }
  return a < b;
}

std::optional<TOptimizer::TKey> TOptimizer::BestOfTurns(int n) const {
  std::optional<TKey> best;
  for (const auto& [key, entry] : entries_)
    if (std::get<0>(key) == n && entry.row && (!best || BetterKey(key, *best))) best = key;
  return best;
}

// Queues up to nine points. For 10 turns and wide limits these are O = 1.175, 1.115 and 1.235,
// with pitches 16.5, 14 and 11.5 at each. Near the range ends several collapse into one, hence the
// search for duplicates.
void TOptimizer::WantCoarse(int n) {
  scannedTurns_.push_back(n);
  const long double peak = std::clamp(PeakGainCircumference(n), request_.OFrom, request_.OTo);
  for (const long double O : {peak, peak - CoarseOStep, peak + CoarseOStep}) {
    const long double clamped = std::clamp(O, request_.OFrom, request_.OTo);
    // The top pitch is worked out per circumference, since a length limit allows a steeper helix
    // at a smaller one.
    const long double top = std::min({request_.AlfaTo, LongestAlfa(n, clamped), PitchTop});
    for (int level = 0; level < 3; ++level)
      if (const auto key = Point(n, clamped, top - level * CoarseAlfaStep))
        if (std::find(wanted_.begin(), wanted_.end(), *key) == wanted_.end())
          wanted_.push_back(*key);
  }
}

void TOptimizer::StartLocal() {
  phase_ = TOptimizePhase::Local;
  wanted_.clear();
  // The best point of each scanned turn count, best first.
  std::vector<TKey> starts;
  // BestOfTurns returns only points that have a row, so the centre of a search has one; Step
  // relies on that when it dereferences it.
  for (const int n : scannedTurns_)
    if (const auto best = BestOfTurns(n)) starts.push_back(*best);
  std::sort(starts.begin(), starts.end(),
            [this](const TKey& a, const TKey& b) { return BetterKey(a, b); });
  for (std::size_t i = 0; i < std::min(LocalSearches, starts.size()); ++i) {
    TCompass c;
    c.n = std::get<0>(starts[i]);
    c.centre = starts[i];
    // Half the range caps the first step. A fixed circumference gives a step of 0, below the least
    // step, so that axis is not polled.
    c.stepO = std::min(FirstStepO, (request_.OTo - request_.OFrom) / 2);
    c.stepAlfa = std::min(FirstStepAlfa, (request_.AlfaTo - request_.AlfaFrom) / 2);
    searches_.push_back(c);
  }
  for (TCompass& c : searches_) Poll(c);
}

// Fills `poll` with the neighbours of the centre, or finishes the search once both steps are below
// their floors. It may leave `poll` empty without finishing; Advance then calls Step, which halves
// the steps.
void TOptimizer::Poll(TCompass& c) {
  c.poll.clear();
  if (c.stepO < LeastStepO && c.stepAlfa < LeastStepAlfa) {
    c.finished = true;
    return;
  }
  const TOptimizeCandidate& centre = entries_.at(c.centre).candidate;
  const long double O = centre.input.O, alfa = centre.input.Alfa;
  std::vector<std::pair<long double, long double>> points;
  if (c.stepO >= LeastStepO) {
    points.emplace_back(O + c.stepO, alfa);
    points.emplace_back(O - c.stepO, alfa);
  }
  if (c.stepAlfa >= LeastStepAlfa) {
    points.emplace_back(O, alfa + c.stepAlfa);
    points.emplace_back(O, alfa - c.stepAlfa);
  }
  // On the length limit the best designs usually lie along it: follow it both ways.
  const long double limit = LongestAlfa(c.n, O);
  // The tolerance of two grid steps is there because Point rounds a pitch on the limit down. With
  // lambda 1 m, 10 turns, a 2 m limit and O = 1, a step of 0.03 along the limit leads to about
  // 10.99° at 1.03 and 11.65° at 0.97.
  if (c.stepO >= LeastStepO && limit < request_.AlfaTo && alfa >= limit - 2 * AlfaGrid) {
    points.emplace_back(O + c.stepO, LongestAlfa(c.n, O + c.stepO));
    points.emplace_back(O - c.stepO, LongestAlfa(c.n, O - c.stepO));
  }
  // Clamping and rounding can bring a neighbour back to the centre or onto another neighbour;
  // those and refused points are left out.
  for (const auto& [o, a] : points)
    if (const auto key = Point(c.n, o, a))
      if (*key != c.centre && entries_.at(*key).state != TState::Refused &&
          std::find(c.poll.begin(), c.poll.end(), *key) == c.poll.end())
        c.poll.push_back(*key);
}

// Moves to the best polled point and keeps the step sizes, or halves them when none beats the
// centre. Only a strictly better row moves it, so the search cannot circle among equal ones. Call
// it once the whole poll is resolved.
void TOptimizer::Step(TCompass& c) {
  TKey best = c.centre;
  for (const TKey& key : c.poll) {
    const auto& row = entries_.at(key).row;
    if (row && Better(*row, *entries_.at(best).row, request_)) best = key;
  }
  ++c.polls;
  if (best != c.centre) {
    c.centre = best;
  } else {
    c.stepO /= 2;
    c.stepAlfa /= 2;
  }
  if (c.polls >= MostPolls) {
    c.finished = true;
    c.poll.clear();
    return;
  }
  Poll(c);
}

std::vector<TOptimizer::TKey> TOptimizer::Unresolved() const {
  std::vector<TKey> keys;
  for (const TKey& key : wanted_)
    if (!Resolved(key)) keys.push_back(key);
  return keys;
}

// Runs until some wanted point needs nec2c or the search is over. It takes as many moves as the
// known results allow, possibly passing from the coarse scan into the local one in a single call.
void TOptimizer::Advance() {
  while (phase_ == TOptimizePhase::Coarse || phase_ == TOptimizePhase::Local) {
    if (evaluations_ >= request_.mostEvaluations) {
      phase_ = TOptimizePhase::Done;
      return;
    }
    if (!Unresolved().empty()) return;
    if (phase_ == TOptimizePhase::Coarse) {
      // Walk the turn count towards the best: its neighbours are scanned too.
      std::vector<int> next;
      std::optional<TKey> best;
      for (const int n : scannedTurns_)
        if (const auto b = BestOfTurns(n); b && (!best || BetterKey(*b, *best))) best = b;
      if (best) {
        const int n = std::get<0>(*best);
        // If 10, 11 and 12 turns are scanned and 12 is best, 13 is queued next. The walk ends when
        // both neighbours of the best are scanned, out of range or too long.
        for (const int m : {n - 1, n + 1})
          if (m >= request_.turnsFrom && m <= request_.turnsTo &&
              std::find(scannedTurns_.begin(), scannedTurns_.end(), m) == scannedTurns_.end() &&
              LongestAlfa(m, request_.OFrom) >= request_.AlfaFrom)
            next.push_back(m);
      }
      if (next.empty()) {
        StartLocal();
      } else {
        for (const int m : next) WantCoarse(m);
      }
    } else {
      wanted_.clear();
      bool active = false;
      for (TCompass& c : searches_) {
        // A poll whose points are all known (or none could be built) is taken at once: the
        // search moves or shrinks its steps until it needs nec2c again.
        while (!c.finished && std::all_of(c.poll.begin(), c.poll.end(),
                                          [this](const TKey& k) { return Resolved(k); }))
          Step(c);
        if (!c.finished) {
          active = true;
          wanted_.insert(wanted_.end(), c.poll.begin(), c.poll.end());
        }
      }
      if (!active) phase_ = TOptimizePhase::Done;
    }
  }
}

// Calling it again before Feed returns the same batch, because the keys stay in `sent_`. An empty
// batch means the search is finished, which RunOptimizer uses as its end.
std::vector<TOptimizeCandidate> TOptimizer::NextBatch() {
  std::vector<TOptimizeCandidate> batch;
  if (Finished()) return batch;
  if (sent_.empty()) {
    Advance();
    if (Finished()) return batch;
    // The last batch is cut to what the evaluation limit leaves: with 195 of 200 used, at most 5
    // points go out.
    const int room = request_.mostEvaluations - evaluations_;
    for (const TKey& key : wanted_) {
      if (static_cast<int>(sent_.size()) >= room) break;
      TEntry& entry = entries_.at(key);
      if (entry.state != TState::Wanted) continue;
      entry.state = TState::Sent;
      sent_.push_back(key);
    }
  }
  for (const TKey& key : sent_) batch.push_back(entries_.at(key).candidate);
  return batch;
}

bool TOptimizer::Feed(const std::vector<TOptimizeEvaluation>& results) {
  // Results match the batch by position, so a wrong number is refused before anything changes and
  // the batch stays outstanding.
  if (sent_.empty() || results.size() != sent_.size()) return false;
  for (std::size_t i = 0; i < sent_.size(); ++i) {
    TEntry& entry = entries_.at(sent_[i]);
    const TOptimizeEvaluation& result = results[i];
    // An infinite axial ratio is a valid answer, a linear field, and is kept; NaN is not.
    const bool sound = result.figures && std::isfinite(result.figures->gainDbi) &&
                       !std::isnan(result.figures->axialRatioDb);
    if (!sound) {
      entry.state = TState::Failed;
      ++failures_;
      continue;
    }
    entry.state = TState::Evaluated;
    TOptimizeRow row;
    row.input = entry.candidate.input;
    row.axialLengthM = entry.candidate.axialLengthM;
    row.figures = *result.figures;
    row.meets = Meets(row, request_);
    entry.row = row;
  }
  // Failed points count against the limit as well, since they used a run too.
  evaluations_ += static_cast<int>(sent_.size());
  ++batches_;
  sent_.clear();
  // After Stop this does nothing, so results still under way can be fed and appear in the table
  // without restarting the search.
  Advance();
  return true;
}

void TOptimizer::Stop() {
  if (phase_ != TOptimizePhase::Done) phase_ = TOptimizePhase::Stopped;
}

bool TOptimizer::Finished() const {
  return phase_ == TOptimizePhase::Done || phase_ == TOptimizePhase::Stopped;
}

TOptimizeProgress TOptimizer::Progress() const {
  TOptimizeProgress p;
  p.phase = phase_;
  p.evaluations = evaluations_;
  p.failures = failures_;
  p.refused = refused_;
  p.batches = batches_;
  p.best = Best();
  int rest = static_cast<int>(Unresolved().size());
  if (phase_ == TOptimizePhase::Coarse) {
    // Two searches of 7 polls with 4 points add 56 expected evaluations while the scan is still
    // running.
    rest += static_cast<int>(LocalSearches) * TypicalPolls * TypicalPollSize;
  } else if (phase_ == TOptimizePhase::Local) {
    // The current poll is already among the unresolved points, hence the - 1: a search with 2
    // polls behind it adds (7 - 2 - 1) * 4 = 16.
    for (const TCompass& c : searches_)
      if (!c.finished) rest += std::max(0, TypicalPolls - c.polls - 1) * TypicalPollSize;
  } else {
    rest = 0;
  }
  p.expected = std::min(request_.mostEvaluations, evaluations_ + rest);
  return p;
}

// Rows that miss the conditions are listed too, after those that meet them, so the first row can
// exist while Best returns nothing.
std::vector<TOptimizeRow> TOptimizer::Table() const {
  std::vector<TKey> keys;
  for (const auto& [key, entry] : entries_)
    if (entry.row) keys.push_back(key);
  std::sort(keys.begin(), keys.end(),
            [this](const TKey& a, const TKey& b) { return BetterKey(a, b); });
  std::vector<TOptimizeRow> rows;
  for (const TKey& key : keys) {
    if (static_cast<int>(rows.size()) >= request_.tableRows) break;
    rows.push_back(*entries_.at(key).row);
  }
  return rows;
}

std::optional<TOptimizeRow> TOptimizer::Best() const {
  std::optional<TKey> best;
  for (const auto& [key, entry] : entries_)
    if (entry.row && entry.row->meets && (!best || BetterKey(key, *best))) best = key;
  if (!best) return std::nullopt;
  return entries_.at(*best).row;
}

void RunOptimizer(TOptimizer& optimizer, TOptimizeEvaluator& evaluator,
                  const std::function<bool(const TOptimizer&)>& afterBatch) {
  for (;;) {
    const std::vector<TOptimizeCandidate> batch = optimizer.NextBatch();
    if (batch.empty()) return;
    std::vector<TOptimizeEvaluation> results = evaluator.Evaluate(batch);
    // An evaluator that answers for fewer candidates fails the rest.
    results.resize(batch.size(), TOptimizeEvaluation{std::nullopt, "no answer"});
    optimizer.Feed(results);
    // The callback runs after the results are in, so it sees up-to-date progress; returning false
    // stops the search but keeps its rows.
    if (afterBatch && !afterBatch(optimizer)) {
      optimizer.Stop();
      return;
    }
  }
}

}  // namespace model
