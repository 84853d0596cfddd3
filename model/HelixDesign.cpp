// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/HelixDesign.h"

#include <cmath>
#include <cstdint>

#include "model/Constants.h"

namespace model {

THelixDesign ComputeHelixDesign(const TDesignInput& in) {
  THelixDesign d;
  // Whole-number products are formed before they meet the floating-point expression; 64 bits
  // give the same values as 32 for every n the field can hold.
  const std::int64_t n = in.n;
  const std::int64_t n15 = 15 * n;
  const std::int64_t twoN = 2 * n;
  const std::int64_t twoN1 = 2 * n + 1;

  d.Lambda = SpeedOfLight / in.f;
  d.C = in.O * d.Lambda;
  d.RZ = std::tan(in.Alfa * Pi / 180) * d.C;
  d.G = 10 * std::log10((static_cast<long double>(n15) * d.C * d.C * d.RZ) /
                        (d.Lambda * d.Lambda * d.Lambda));
  d.R = (d.C * 140) / d.Lambda;
  d.D = d.C / Pi;
  d.L = static_cast<long double>(n) * d.RZ;
  d.LZ = std::sqrt(PiSquared * d.D * d.D + d.RZ * d.RZ);
  d.SinN = std::sin(Pi / static_cast<long double>(twoN));
  d.P = (d.LZ / d.Lambda) /
        (d.RZ / d.Lambda + static_cast<long double>(twoN1) / static_cast<long double>(twoN));
  return d;
}

TDesignOutputs DesignOutputs(const THelixDesign& d, std::int32_t n) {
  return TDesignOutputs{
      d.G,           d.R,        d.L * 100,  d.D * 100,
      d.Lambda,      d.RZ * 100, d.LZ * 100, (d.LZ * 100) * static_cast<long double>(n),
      d.Lambda * 75,
  };
}

}  // namespace model
