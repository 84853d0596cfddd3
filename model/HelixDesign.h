// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dimensions, gain and resistance of an axial-mode helix.

#include "model/DesignInput.h"

namespace model {

struct THelixDesign {
  long double Lambda = 0;  // wavelength [m]
  long double C = 0;       // circumference [m]
  long double RZ = 0;      // spacing of turns [m]
  long double D = 0;       // diameter [m]
  long double L = 0;       // axial length [m]
  long double LZ = 0;      // length of one turn [m]
  long double G = 0;       // gain [dB]
  long double R = 0;       // input resistance [Ω]
  long double SinN = 0;    // normalising factor of the pattern
  long double P = 0;       // relative phase velocity
};

THelixDesign ComputeHelixDesign(const TDesignInput& in);

// The nine values of the output fields, each formed in the order the fields show them.
struct TDesignOutputs {
  long double G;       // gain, dBi
  long double R;       // input resistance, Ohm
  long double L;       // axial length, cm
  long double D;       // diameter, cm
  long double Lambda;  // wavelength, m
  long double RZ;      // spacing of turns, cm
  long double LZ;      // length of one turn, cm
  long double LV;      // length of wire, cm
  long double DR;      // smallest reflector diameter, cm
};

TDesignOutputs DesignOutputs(const THelixDesign& d, std::int32_t n);

}  // namespace model
