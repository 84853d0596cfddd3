// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/NecGainCorrection.h"

#include <cmath>

namespace model {

// Turns nec2c's average gain, a plain power ratio, into decibels and subtracts it from the printed
// gains. A missing, zero, negative or NaN average gives no decibel value, and the functions that
// take a whole frequency or run rely on that empty result before they read the ratio itself.
std::optional<double> NecAverageGainDb(const TNecFrequency& f) {
  if (!f.averageGain || !(*f.averageGain > 0)) return std::nullopt;
  return 10 * std::log10(*f.averageGain);
}

double NecCorrectedDb(double rawDb, double averageGain) {
  if (rawDb <= NecNoGainDb || !(averageGain > 0)) return rawDb;
  return rawDb - 10 * std::log10(averageGain);
}

std::optional<double> NecCorrectedHighestGain(const TNecFrequency& f) {
  const auto raw = NecHighestGain(f);
  if (!raw || !NecAverageGainDb(f)) return std::nullopt;
  return NecCorrectedDb(*raw, *f.averageGain);
}

std::optional<TNecAxis> NecCorrectedAxis(const TNecFrequency& f) {
  auto axis = NecAxis(f);
  if (!axis || !NecAverageGainDb(f)) return std::nullopt;
  axis->rhcpDbic = NecCorrectedDb(axis->rhcpDbic, *f.averageGain);
  axis->lhcpDbic = NecCorrectedDb(axis->lhcpDbic, *f.averageGain);
  return axis;
}

std::optional<double> NecFarthestAverageGain(const TNecOutput& out) {
  std::optional<double> farthest;
  for (const TNecFrequency& f : out.frequencies) {
    const auto db = NecAverageGainDb(f);
    // Distance is measured in dB so that high and low ratios compare fairly: 0.5 (3.01 dB) beats
    // 1.9 (2.79 dB). On a tie the earlier frequency stays.
    if (db && (!farthest || std::fabs(*db) > std::fabs(10 * std::log10(*farthest))))
      farthest = f.averageGain;
  }
  return farthest;
}

}  // namespace model
