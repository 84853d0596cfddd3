// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows name the classic faces Arial and Tahoma; here they are drawn with their free
// counterparts (Liberation Sans has Arial's metrics; DejaVu Sans stands in for Tahoma).

namespace platform {

// Registers the substitutions; harmless to call more than once.
void InstallFontSubstitutions();

}  // namespace platform
