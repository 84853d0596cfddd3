// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/session/NecTrace.h"

#include <cmath>

namespace platform {

// Stores a trace with its design, announces changes, and puts decibel values on a chart's scale.
void TNecTrace::Set(const model::TDesignInput& design, std::vector<TNecTracePoint> points) {
  design_ = design;
  points_ = std::move(points);
  emit Changed();
}

void TNecTrace::Clear() {
  if (points_.empty()) return;
  points_.clear();
  emit Changed();
}

long double NecChartValue(long double gainDb, bool decibel, long double Fmin) {
  if (decibel) return gainDb < Fmin ? Fmin : gainDb;
  // An amplitude ratio, hence 20: −20 dB gives 0.1.
  return std::pow(10.0L, gainDb / 20);
}

}  // namespace platform
