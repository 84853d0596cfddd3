// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A message of the model's checks shown as its kind asks: information when a text is not a
// number, a warning when a number is out of range.

#include <string>

#include "model/DesignInput.h"

namespace platform {

void ShowModelMessage(const std::string& message, model::TMessageKind kind);

}  // namespace platform
