// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a design's equations stay within the numbers a long double can hold. A value can
// pass every range check and still make a product overflow (f = 1e4932 MHz) or a quotient
// blow up (f = 1e-4900 MHz); such a design must be refused before it reaches a field or a chart.

#include "model/DesignInput.h"

namespace model {

// True when every quantity of the design, its nine outputs and its pattern parameters are
// finite, and the wavelength and the phase velocity are not zero.
bool DesignIsFinite(const TDesignInput& in);

// The same, judged from the first inputs alone: those past `last` are replaced by moderate
// stand-ins (O 1, Alfa 45°, one turn). The checks run field by field, so the first field with
// which the design can no longer be computed is the one refused.
bool DesignIsFiniteUpTo(const TDesignInput& in, TInputField last);

}  // namespace model
