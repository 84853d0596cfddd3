// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/PatternGrid.h"

#include <sys/mman.h>

#include <new>
#include <thread>
#include <utility>

namespace model {

namespace {
constexpr std::size_t BlockBytes = TPatternGrid::BlockSize * sizeof(long double);
}  // namespace

TPatternGrid::TPatternGrid(const TPatternParams& params, long double k)
    : params_(params), k_(k), N_(GridLastIndex(k)) {
  const auto samples = static_cast<std::size_t>(N_ + 1);
  blocks_.resize((samples + BlockSize - 1) / BlockSize);
}

TPatternGrid::~TPatternGrid() {
  // A stopped run may leave the whole grid mapped. Each unmapping waits for the other cores to
  // forget the pages, some 50 µs: the window would wait tens of milliseconds for a large grid,
  // so a thread of its own gives them back while the window goes on.
  std::vector<TBlock> held;
  for (TBlock& block : blocks_)
    if (block) held.push_back(std::move(block));
  if (held.size() < 16) return;
  std::thread([held = std::move(held)]() mutable { held.clear(); }).detach();
}

std::size_t TPatternGrid::Count(std::size_t b) const {
  const std::int64_t left = N_ + 1 - First(b);
  return left < static_cast<std::int64_t>(BlockSize) ? static_cast<std::size_t>(left) : BlockSize;
}

void TPatternGrid::Compute(std::size_t b) {
  const std::size_t count = Count(b);
  void* memory = ::mmap(nullptr, BlockBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                        -1, 0);
  if (memory == MAP_FAILED) throw std::bad_alloc();
  TBlock F(static_cast<long double*>(memory));
  const std::int64_t first = First(b);
  for (std::size_t i = 0; i < count; ++i)
    F[i] = PatternFactor(params_, Theta(first + static_cast<std::int64_t>(i)));
  blocks_[b] = std::move(F);
}

void TPatternGrid::TBlockRelease::operator()(long double* block) const {
  ::munmap(block, BlockBytes);
}

const long double* TPatternGrid::Values(std::size_t b) {
  if (!blocks_[b]) Compute(b);
  return blocks_[b].get();
}

}  // namespace model
