// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Worker threads that compute a job's blocks: contiguous pieces of one long calculation, handed
// out in order, each computed by the same function whichever thread takes it, so the results
// never depend on how many threads there are. The caller uses finished blocks in order while
// later ones are computed, and may stop the job between blocks.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace model {

// The machine's cores (at least one), unless a test or benchmark asked for another count.
unsigned DefaultWorkerCount();
// 0 gives the machine's cores back.
void SetDefaultWorkerCount(unsigned workers);

class TBlockPool {
 public:
  explicit TBlockPool(unsigned workers = DefaultWorkerCount());
  ~TBlockPool();
  TBlockPool(const TBlockPool&) = delete;
  TBlockPool& operator=(const TBlockPool&) = delete;

  unsigned Workers() const { return static_cast<unsigned>(threads_.size()); }

  // Starts a job: work(b) once for every b in [0, count). Each block starts with the vector
  // state cleared. With `ahead` above 0, no block lies `ahead` or more past the first one not
  // yet released (the caller's buffers are reused). A job still running is stopped first.
  void Start(std::size_t count, std::function<void(std::size_t)> work, std::size_t ahead = 0);
  bool Done(std::size_t b);
  // Waits until block b is done or `timeoutNs` has passed; whether it is done.
  bool WaitDone(std::size_t b, std::int64_t timeoutNs);
  // The caller is through with the blocks before b.
  void Release(std::size_t b);
  // The calling thread computes blocks as well until all are done (the limit is lifted).
  void Finish();
  // No further block starts; returns once the running ones have ended.
  void Stop();

 private:
  bool Available() const;
  void RunBlock(std::unique_lock<std::mutex>& lock);
  void Work();

  std::mutex mutex_;
  std::condition_variable blocks_;    // workers wait here for blocks
  std::condition_variable finished_;  // the caller waits here for results
  std::vector<std::thread> threads_;
  std::function<void(std::size_t)> work_;
  std::vector<char> done_;
  std::size_t count_ = 0;
  std::size_t next_ = 0;
  std::size_t released_ = 0;
  std::size_t ahead_ = 0;
  std::size_t running_ = 0;
  bool stopped_ = true;
  bool quit_ = false;
};

}  // namespace model
