// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lets the window system run during a long computation every 10 ms, not at every sample: a
// round of events (the gauge, the growing charts) takes a few milliseconds itself, so the
// window gets its turn at least every 25 ms and a Stop is taken in at once, while event
// handling stays a small part of a run.

#include <cstdint>

namespace platform {

// A cheap monotonic clock: its resolution, a kernel tick of 1 to 4 ms, is enough here.
std::int64_t CoarseNowNs();

class EventPump {
 public:
  static constexpr std::int64_t IntervalNs = 10'000'000;

  // Processes pending events when the interval has passed since the last time; returns
  // whether it did.
  bool Poll();
  // Whether Poll would process events now (the first call of a run always does).
  bool Due() const;
  // Whether a full interval has passed since the last round (or since StartInterval): a caller
  // that waits on other threads lets events in only then, leaving the run's first round to
  // its first listed sample.
  bool Overdue() const { return last_ != 0 && CoarseNowNs() - last_ >= IntervalNs; }
  // Processes pending events now and restarts the interval.
  void Flush();
  // The interval counts from now, without a round of events.
  void StartInterval() { last_ = CoarseNowNs(); }
  // The next Due() is true again, as at the start.
  void Rearm() { last_ = 0; }
  // Rounds of events processed so far.
  std::int64_t Rounds() const { return rounds_; }

 private:
  std::int64_t last_ = 0;
  std::int64_t rounds_ = 0;
};

}  // namespace platform
