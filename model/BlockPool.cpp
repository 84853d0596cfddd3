// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/BlockPool.h"

#include <atomic>
#include <chrono>

#include "model/VectorState.h"

namespace model {

namespace {
// Zero means no override: DefaultWorkerCount then asks the hardware.
std::atomic<unsigned> requestedWorkers{0};
}  // namespace

unsigned DefaultWorkerCount() {
  if (const unsigned n = requestedWorkers.load()) return n;
  const unsigned cores = std::thread::hardware_concurrency();
  // The standard library may report 0 when the core count is unknown.
  return cores ? cores : 1;
}

void SetDefaultWorkerCount(unsigned workers) { requestedWorkers.store(workers); }

TBlockPool::TBlockPool(unsigned workers) {
  if (workers == 0) workers = 1;
  threads_.reserve(workers);
  for (unsigned i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
}

TBlockPool::~TBlockPool() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
    stopped_ = true;
  }
  blocks_.notify_all();
  // A worker in the middle of a block ends it before it sees quit_, so join may wait that long.
  for (std::thread& t : threads_) t.join();
}

bool TBlockPool::Available() const {
  // With released_ = 2 and ahead_ = 3, blocks up to 4 may start; block 5 waits for Release(3).
  return !stopped_ && next_ < count_ && (ahead_ == 0 || next_ < released_ + ahead_);
}

// Takes the next block and computes it outside the lock.
void TBlockPool::RunBlock(std::unique_lock<std::mutex>& lock) {
  // Taking the block and counting it as running happen under one lock, so Stop and Finish cannot
  // see running_ at 0 while a taken block is still uncomputed.
  const std::size_t b = next_++;
  ++running_;
  lock.unlock();
  // Whatever ran on this thread before (drawing, events), the sines start at full speed.
  ClearUpperVectorState();
  work_(b);
  lock.lock();
  done_[b] = 1;
  --running_;
  finished_.notify_all();
}

void TBlockPool::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    blocks_.wait(lock, [this] { return quit_ || Available(); });
    if (quit_) return;
    RunBlock(lock);
  }
}

void TBlockPool::Start(std::size_t count, std::function<void(std::size_t)> work,
                       std::size_t ahead) {
  // Once no block runs and none can start, work_ and done_ can be replaced; RunBlock calls work_
  // without the lock.
  Stop();
  {
    std::lock_guard lock(mutex_);
    work_ = std::move(work);
    done_.assign(count, 0);
    count_ = count;
    next_ = 0;
    released_ = 0;
    ahead_ = ahead;
    stopped_ = false;
  }
  blocks_.notify_all();
}

bool TBlockPool::Done(std::size_t b) {
  std::lock_guard lock(mutex_);
  return b < done_.size() && done_[b];
}

bool TBlockPool::WaitDone(std::size_t b, std::int64_t timeoutNs) {
  std::unique_lock lock(mutex_);
  // A block outside the job would never finish, so the answer comes without waiting.
  if (b >= done_.size()) return false;
  return finished_.wait_for(lock, std::chrono::nanoseconds(timeoutNs),
                            [&] { return done_[b] != 0; });
}

void TBlockPool::Release(std::size_t b) {
  {
    std::lock_guard lock(mutex_);
    // The limit only moves forward; a smaller or repeated b changes nothing.
    if (b > released_) released_ = b;
  }
  blocks_.notify_all();
}

void TBlockPool::Finish() {
  std::unique_lock lock(mutex_);
  ahead_ = 0;
  blocks_.notify_all();
  while (Available()) RunBlock(lock);
  // The last blocks may still be running on workers after this thread finds none left to take.
  finished_.wait(lock, [this] { return running_ == 0; });
}

void TBlockPool::Stop() {
  std::unique_lock lock(mutex_);
  // Blocks not yet taken stay undone, while done_ keeps the finished ones until the next Start.
  stopped_ = true;
  finished_.wait(lock, [this] { return running_ == 0; });
}

}  // namespace model
