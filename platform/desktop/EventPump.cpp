// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/EventPump.h"

#include <time.h>

#include "platform/desktop/Services.h"
#include "platform/desktop/VectorState.h"

namespace platform {

std::int64_t CoarseNowNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// Zero stands for no round yet, or for a Rearm, and makes the next Poll run at once.
bool EventPump::Due() const { return last_ == 0 || CoarseNowNs() - last_ >= IntervalNs; }

bool EventPump::Poll() {
  if (!Due()) return false;
  Flush();
  return true;
}

void EventPump::Flush() {
  // Taken before the events are handled, so the interval counts from the start of a round, not its
  // end.
  last_ = CoarseNowNs();
  ++rounds_;
  ProcessMessages();
  ClearUpperVectorState();
}

}  // namespace platform
