// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checks a chart makes before it redraws from the lists, pure: the floor on the dB scale
// (the settings' text) and the main window's angle step. Each gives its value or the message to
// show; the chart draws its frame between the two.

#include <string>
#include <string_view>
#include <variant>

#include "model/DesignInput.h"
#include "model/Pattern.h"

namespace model {

struct TRedrawFailure {
  std::string message;
  TMessageKind kind;
};

// -50 on the absolute scale; on the dB scale the text, which must be a number in [-1000, -3).
std::variant<long double, TRedrawFailure> CheckRedrawFloor(TScale scale, std::string_view text,
                                                           std::string_view sep);
// The step, which must be a number in (0, 36].
std::variant<long double, TRedrawFailure> CheckRedrawStep(std::string_view text,
                                                          std::string_view sep);

}  // namespace model
