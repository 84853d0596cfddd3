// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace model {

// Extended-precision constants; π² is its own constant, not computed from π.
inline constexpr long double Pi = 3.1415926535897932385L;
inline constexpr long double PiSquared = 9.869604401089358619L;
inline constexpr long double SpeedOfLight = 300000000.0L;

}  // namespace model
