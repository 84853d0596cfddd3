// SPDX-License-Identifier: GPL-3.0-or-later
// The worker pool hands every block out once, in order, within its limit, and stops between
// blocks; the grid's values and the sweep's step values are the model's own, bit for bit,
// on any number of workers.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <vector>

#include "model/BlockPool.h"
#include "model/HelixDesign.h"
#include "model/PatternGrid.h"
#include "model/Sweep.h"

namespace {

bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

TEST(BlockPool, EveryBlockOnceOnAnyNumberOfWorkers) {
  for (unsigned workers : {1u, 2u, 5u}) {
    model::TBlockPool pool(workers);
    EXPECT_EQ(pool.Workers(), workers);
    for (std::size_t count : {0u, 1u, 7u, 300u}) {
      std::vector<std::atomic<int>> runs(count);
      pool.Start(count, [&](std::size_t b) { ++runs[b]; });
      pool.Finish();
      for (std::size_t b = 0; b < count; ++b) {
        EXPECT_EQ(runs[b].load(), 1) << workers << " workers, block " << b;
        EXPECT_TRUE(pool.Done(b));
      }
    }
  }
}

TEST(BlockPool, NothingBeyondTheLimitBeforeItIsReleased) {
  model::TBlockPool pool(3);
  std::atomic<std::size_t> highest{0};
  pool.Start(
      20, [&](std::size_t b) { highest = std::max<std::size_t>(highest, b); }, 4);
  for (std::size_t b = 0; b < 20; ++b) {
    while (!pool.WaitDone(b, 1'000'000)) {
    }
    EXPECT_LT(highest.load(), b + 4);
    pool.Release(b + 1);
  }
}

TEST(BlockPool, StopEndsTheJobBetweenBlocks) {
  model::TBlockPool pool(2);
  std::atomic<int> started{0};
  pool.Start(
      1000, [&](std::size_t) { ++started; }, 2);
  while (!pool.WaitDone(0, 1'000'000)) {
  }
  pool.Stop();
  const int after = started.load();
  EXPECT_LE(after, 3);  // never more than the limit past the first block
  pool.Release(1000);   // a released limit starts nothing after Stop
  EXPECT_FALSE(pool.WaitDone(999, 2'000'000));
  EXPECT_EQ(started.load(), after);
}

TEST(BlockPool, DefaultCountIsTheMachinesUnlessAsked) {
  model::SetDefaultWorkerCount(3);
  EXPECT_EQ(model::DefaultWorkerCount(), 3u);
  model::SetDefaultWorkerCount(0);
  EXPECT_GE(model::DefaultWorkerCount(), 1u);
}

model::TPatternParams Shipped(long double k) {
  const model::TDesignInput in = model::ShippedDesignInput(k);
  return model::PatternParams(model::ComputeHelixDesign(in), in.n);
}

// Every grid value is PatternFactor at the angle the grid steps to, and the folded maximum is
// PatternMaximum, on one worker and on several, with dropped blocks computed again.
TEST(PatternGrid, ValuesAndMaximumAreTheModels) {
  for (const long double k : {0.36L, 0.09L, 0.01L, 7.0L}) {
    const model::TPatternParams p = Shipped(k);
    for (unsigned workers : {1u, 3u}) {
      model::TPatternGrid grid(p, k);
      model::TBlockPool pool(workers);
      pool.Start(grid.Blocks(), [&](std::size_t b) { grid.Compute(b); });
      pool.Finish();
      long double m = 1;
      for (std::size_t b = 0; b < grid.Blocks(); ++b)
        m = model::FoldMaximum(m, grid.Values(b), grid.Count(b));
      EXPECT_TRUE(SameBits(m, model::PatternMaximum(p, k))) << static_cast<double>(k);
      grid.Drop(grid.Blocks() - 1);
      std::int64_t seen = 0;
      model::ForEachGridAngle(k, [&](std::int64_t j, long double theta) {
        const std::int64_t i = j - 1;
        const auto b = static_cast<std::size_t>(i / model::TPatternGrid::BlockSize);
        const long double F = grid.Values(b)[i - grid.First(b)];
        EXPECT_TRUE(SameBits(grid.Theta(i), theta)) << i;
        EXPECT_TRUE(SameBits(F, model::PatternFactor(p, theta))) << i;
        ++seen;
        return true;
      });
      EXPECT_EQ(seen, grid.LastIndex() + 1);
    }
  }
}

// A sweep step's values over the pool give the maximum and the trace of the step's own
// functions, pixel for pixel.
TEST(SweepStepValues, SameAsTheStepsOwnFunctions) {
  struct Case {
    long double O, Alfa, N;
    std::int32_t PU;
    model::TScale scale;
  };
  const Case cases[] = {{1.1L, 13.5L, 10, 1800, model::TScale::Decibel},
                        {0.5L, 5, 3.5L, 7, model::TScale::Absolute},
                        {2.0L, 40, 30, 361, model::TScale::Decibel},
                        {1.0L, 12, 1, 2, model::TScale::Absolute}};
  for (const Case& c : cases) {
    const model::TPatternParams p = model::SweepPatternParams(c.O, c.Alfa, c.N);
    model::TSweepAngles angles;
    model::SweepAnglesInto(c.PU, angles);
    const long double m = model::SweepHalfCircleMaximum(p, c.PU);
    model::TSweepTrace expected;
    model::SweepTraceInto(p, angles, m, c.scale, -50, expected);
    for (unsigned workers : {1u, 2u, 4u}) {
      model::TBlockPool pool(workers);
      model::TSweepStepValues values;
      model::SweepStepValuesInto(p, angles, pool, values);
      EXPECT_TRUE(SameBits(model::SweepMaximumOf(values), m)) << c.PU << " on " << workers;
      model::TSweepTrace trace;
      model::SweepTraceFromValues(p, angles, values, m, c.scale, -50, trace);
      EXPECT_EQ(trace.Start, expected.Start);
      EXPECT_EQ(trace.Points, expected.Points) << c.PU << " on " << workers;
      model::TSweepTrace pooled;
      model::SweepTraceFromValues(p, angles, values, m, c.scale, -50, pooled, &pool);
      EXPECT_EQ(pooled.Start, expected.Start);
      EXPECT_EQ(pooled.Points, expected.Points) << c.PU << " pooled on " << workers;
    }
  }
}

}  // namespace
