// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The model's vector state helper, for the event pump: what runs after a round of events
// starts clean even when it is not a block of the pool.

#include "model/VectorState.h"

namespace platform {

inline void ClearUpperVectorState() { model::ClearUpperVectorState(); }

}  // namespace platform
