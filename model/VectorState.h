// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing and event handling can leave the upper halves of the AVX registers in use; until
// they are cleared, the long-double sine and cosine that follow run a fifth to a half slower.
// Every block of pattern arithmetic starts with this (see TBlockPool), so no caller has to
// remember it.

namespace model {

void ClearUpperVectorState();

}  // namespace model
