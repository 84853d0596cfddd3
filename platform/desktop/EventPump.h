// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lets the window system run during a long computation, but not more often than every
// 25 ms (40 times a second: enough for the gauge and the growing charts to move smoothly, and
// a Stop is taken in long before a user would notice), so that event handling does not
// dominate a run.

#include <cstdint>

namespace platform {

class EventPump {
 public:
  static constexpr std::int64_t IntervalNs = 25'000'000;

  // Processes pending events when the interval has passed since the last time; returns
  // whether it did.
  bool Poll();
  // Whether Poll would process events now (the first call of a run always does).
  bool Due() const;
  // Processes pending events now and restarts the interval.
  void Flush();

 private:
  std::int64_t last_ = 0;
};

// A cheap monotonic clock (coarse resolution is enough for a 25 ms interval).
std::int64_t CoarseNowNs();

}  // namespace platform
