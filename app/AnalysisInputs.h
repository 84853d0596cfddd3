// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the analysis and the NEC-2 model of a design read from the document's analysis
// settings: the same for the analysis window, the deck export and the command line.

#include <optional>

#include "model/DesignInput.h"
#include "platform/session/DesignDocument.h"

namespace app {

// The line impedance as typed [Ω]; nothing while the text holds no positive finite number.
std::optional<long double> LineImpedance(const platform::TAnalysisSettings& s);

// The wire as typed [mm], or 0,016 λ of the design while the text holds no usable number.
long double NecWireDiameterMm(const platform::TAnalysisSettings& s, const model::TDesignInput& in);

// The longest a nec2c run may take [ms] as typed: `valid` is false while the text holds
// anything but a positive number of seconds; an empty text leaves the default scaled to the
// deck (`ms` empty).
struct TNecTimeout {
  bool valid = true;
  std::optional<qint64> ms;
};
TNecTimeout NecTimeout(const platform::TAnalysisSettings& s);

// The NEC-2 model as the settings build it, or the field (its objectName) that holds no usable
// number and why. An empty field takes the model's default.
struct TNecOptionsResult {
  std::optional<model::TNecModelOptions> options;
  QString field;
  QString message;
};
TNecOptionsResult NecOptions(const platform::TAnalysisSettings& s, const model::TDesignInput& in);

}  // namespace app
