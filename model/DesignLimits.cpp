// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DesignLimits.h"

#include <cmath>
#include <initializer_list>

#include "model/HelixDesign.h"
#include "model/Pattern.h"

namespace model {
namespace {
// Computes the whole design on trial and reports whether every result is a usable number, so that
// callers can refuse an input before it is used.
bool AllFinite(std::initializer_list<long double> values) {
  for (const long double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}
}  // namespace

bool DesignIsFinite(const TDesignInput& in) {
  // Infinite or NaN inputs are refused before any equation runs on them.
  if (!AllFinite({in.f, in.O, in.Alfa})) return false;
  const THelixDesign d = ComputeHelixDesign(in);
  const TDesignOutputs o = DesignOutputs(d, in.n);
  const TPatternParams p = PatternParams(d, in.n);
  return AllFinite(
             {d.Lambda,      d.C, d.RZ, d.D, d.L,      d.LZ, d.G,  d.R,  d.SinN, d.P,
              o.G,           o.R, o.L,  o.D, o.Lambda, o.RZ, o.LZ, o.LV, o.DR,   p.RZoverLambda,
              p.LZoverLambda}) &&
         d.Lambda > 0 && d.P != 0;
}

bool DesignIsFiniteUpTo(const TDesignInput& in, TInputField last) {
  TDesignInput probe = in;
  switch (last) {
    // The cases fall through on purpose: stopping at f replaces O, Alfa and n, stopping at O
    // replaces only Alfa and n, and from n on the design is tested as it stands.
    case TInputField::Fmin:
    case TInputField::f:
      probe.O = 1;
      [[fallthrough]];
    case TInputField::O:
      probe.Alfa = 45;
      [[fallthrough]];
    case TInputField::Alfa:
      probe.n = 1;
      [[fallthrough]];
    case TInputField::n:
    case TInputField::k:
      break;
  }
  return DesignIsFinite(probe);
}

}  // namespace model
