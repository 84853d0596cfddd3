// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pattern of the last full-wave (NEC-2) check, for the charts to draw over the program's
// own: the θ cut in the plane φ = 0°, normalised to its maximum.

#include <QObject>
#include <vector>

#include "model/DesignInput.h"

namespace platform {

struct TNecTracePoint {
  long double ThetaDeg = 0;  // −180 … 180, 0 on the helix's axis
  long double GainDb = 0;    // ≤ 0: the cut's maximum is 0 dB
};

class TNecTrace : public QObject {
  Q_OBJECT
 public:
  const std::vector<TNecTracePoint>& Points() const { return points_; }
  // The design the check was made for: a run of another design makes the trace stale.
  const model::TDesignInput& Design() const { return design_; }
  void Set(const model::TDesignInput& design, std::vector<TNecTracePoint> points);
  void Clear();

 signals:
  void Changed();

 private:
  model::TDesignInput design_;
  std::vector<TNecTracePoint> points_;
};

// The value of a NEC point on a chart's scale: its dB held at the floor, or F / Fmax.
long double NecChartValue(long double gainDb, bool decibel, long double Fmin);

}  // namespace platform
