// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// F over the whole angle grid of a run, computed once a block at a time (by any thread: each
// block by the same function, so the values are the same whoever computes them) and read by
// the maximum, both chart passes and the lists. A pass that is the last to need a block drops
// it; a block asked for again after that is recomputed, to the same values.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/Pattern.h"

namespace model {

class TPatternGrid {
 public:
  // Samples per block: a few milliseconds of arithmetic, so that a block in progress never
  // holds up a Stop or a round of events for long.
  static constexpr std::size_t BlockSize = 4096;

  TPatternGrid(const TPatternParams& params, long double k);
  // Gives the blocks still held back to the system, on a thread of its own when they are many.
  ~TPatternGrid();
  TPatternGrid(const TPatternGrid&) = delete;
  TPatternGrid& operator=(const TPatternGrid&) = delete;

  const TPatternParams& Params() const { return params_; }
  long double Step() const { return k_; }
  std::int64_t LastIndex() const { return N_; }  // N: samples 0 … N
  std::size_t Blocks() const { return blocks_.size(); }
  // The grid index of a block's first sample, and its number of samples.
  std::int64_t First(std::size_t b) const { return static_cast<std::int64_t>(b * BlockSize); }
  std::size_t Count(std::size_t b) const;
  // The grid angle of sample i, as the grid steps to it (the counter is an exact whole number).
  long double Theta(std::int64_t i) const { return GridAngle(k_, static_cast<long double>(i)); }

  // Computes the block's F (again, when it was dropped); blocks may be computed at once on
  // different threads, each block on one.
  void Compute(std::size_t b);
  // The block's F, computing it first when it is not held.
  const long double* Values(std::size_t b);
  // Forgets the block's F (memory for the lists of the passes still to come).
  void Drop(std::size_t b) { blocks_[b].reset(); }

 private:
  TPatternParams params_;
  long double k_;
  std::int64_t N_;
  // A block's memory is mapped from the system and given back to it when dropped: from the
  // heap, blocks freed on one thread and taken on another stay with the process and lift its
  // peak by the size of the whole grid.
  struct TBlockRelease {
    void operator()(long double* block) const;
  };
  using TBlock = std::unique_ptr<long double[], TBlockRelease>;

  std::vector<TBlock> blocks_;
};

// The largest of m and the F values, taken in order as PatternMaximum takes them.
inline long double FoldMaximum(long double m, const long double* F, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i)
    if (!(m >= F[i])) m = F[i];
  return m;
}

}  // namespace model
