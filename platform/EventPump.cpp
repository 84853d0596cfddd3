/*
 * Lets long work process pending messages: Poll at most once per interval, Flush at once.
 */
#include "platform/EventPump.h"

#include <time.h>

#include "platform/Services.h"
#include "platform/VectorState.h"

namespace platform {

std::int64_t CoarseNowNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

bool EventPump::Poll() {
  const std::int64_t now = CoarseNowNs();
  if (last_ != 0 && now - last_ < IntervalNs) return false;
  // Set before the messages run, so a Poll made from a handler within the interval returns false.
  last_ = now;
  ProcessMessages();
  ClearUpperVectorState();
  return true;
}

void EventPump::Flush() {
  last_ = CoarseNowNs();
  ProcessMessages();
  ClearUpperVectorState();
}

}  // namespace platform
