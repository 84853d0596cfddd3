// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AnalysisInputs.h"

#include <cmath>

#include "model/NecModelOptions.h"
#include "platform/desktop/LocaleText.h"

namespace app {

namespace {
std::optional<long double> Positive(const QString& text) {
  const std::optional<long double> x = platform::ReadFloat(text);
  if (!x || !(*x > 0) || !std::isfinite(*x)) return std::nullopt;
  return x;
}
}  // namespace

std::optional<long double> LineImpedance(const platform::TAnalysisSettings& s) {
  return Positive(s.lineImpedance);
}

long double NecWireDiameterMm(const platform::TAnalysisSettings& s, const model::TDesignInput& in) {
  return Positive(s.wireDiameter).value_or(model::NecDefaultWireDiameterMm(in));
}

}  // namespace app
