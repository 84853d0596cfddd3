// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Places of the settings dialog that its construction and its window share.

namespace settings_layout {

// The dialog is this much wider than its classic layout, so that the dB row holds every caption
// whole in the dialog's own face; the right column moves over by as much.
constexpr int Widening = 24;
constexpr int Right = 368 + Widening;  // the right column's check boxes

}  // namespace settings_layout
