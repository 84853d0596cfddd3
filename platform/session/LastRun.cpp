// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/session/LastRun.h"

namespace platform {

// Holds the latest run's record and emits Changed after each replacement or actual removal.
void TLastRun::Publish(const TRunRecord& record) {
  record_ = record;
  emit Changed();
}

void TLastRun::Clear() {
  if (!record_) return;
  record_.reset();
  emit Changed();
}

}  // namespace platform
