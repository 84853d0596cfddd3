// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the designed helix is built for NEC-2: its wire, how high it is fed above the reflector,
// which reflector, which way it is wound and how finely it is cut into segments. Lengths of
// the reflector and the feed in wavelengths of the design frequency.

#include "model/DesignInput.h"

namespace model {

// Segments per turn of the helix by default. A turn is C/cos(Alfa) long, so a segment spans
// O/(20·cos Alfa) wavelengths: 0,057 λ for the shipped design, and under λ/10 up to the top of
// the band (O = 4/3) for every pitch angle below 48°.
inline constexpr int NecSegmentsPerTurn = 20;
// Fewer segments do not follow the turn; more only cost time (nec2c's matrix goes with the
// square of the count).
inline constexpr int NecLeastSegmentsPerTurn = 8;
inline constexpr int NecMostSegmentsPerTurn = 100;

// The highest feed above the reflector the model takes: higher, the helix is no longer fed
// from its reflector.
inline constexpr long double NecHighestFeedLambda = 0.5L;

enum class TNecReflector {
  Grid,    // a flat square wire grid in z = 0, its side in wavelengths
  Cup,     // the same grid with square wire-grid walls standing on its rim
  Ground,  // an infinite perfect ground plane in z = 0 (NEC-2's image), no wires
};

enum class TNecWinding { Right, Left };

struct TNecModelOptions {
  long double wireDiameterMm = 0;        // the helix's and the feed's wire
  long double feedHeightLambda = 0.04L;  // the helix's start above the reflector
  TNecReflector reflector = TNecReflector::Grid;
  long double sideLambda = 0.9L;        // the grid's side (Grid, Cup)
  long double cupHeightLambda = 0.25L;  // the walls' height (Cup)
  TNecWinding winding = TNecWinding::Right;
  int segmentsPerTurn = NecSegmentsPerTurn;
};

// The wire the program proposes: 0,016 λ, in millimetres.
long double NecDefaultWireDiameterMm(const TDesignInput& in);

// The model as the program builds it unless told otherwise: the proposed wire, fed 0,04 λ
// above a flat grid of 0,9 λ, right-handed, 20 segments a turn.
TNecModelOptions NecDefaultOptions(const TDesignInput& in);

}  // namespace model
