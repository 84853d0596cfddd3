// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DesignWarnings.h"

#include <cmath>

#include "model/Constants.h"
#include "platform/text/NumberText.h"

namespace model {
namespace {

struct TRegion {
  TDesignWarningKind kind;
  long double low, high;
};

constexpr TRegion Regions[] = {
    {TDesignWarningKind::AxialModeCircumference, 0.8L, 1.2L},
    {TDesignWarningKind::AxialModePitch, 12, 15},
    {TDesignWarningKind::AxialModeTurns, 3, HUGE_VALL},
    {TDesignWarningKind::ClassicGainCircumference, 0.75L, 4.0L / 3},
    {TDesignWarningKind::ClassicGainPitch, 12, 14},
    {TDesignWarningKind::ClassicGainTurns, 4, HUGE_VALL},  // more than 3
    {TDesignWarningKind::KingWongCircumference, 0.8L, 1.2L},
    {TDesignWarningKind::KingWongPitch, 12.8L, 14},
    {TDesignWarningKind::KingWongLength, 1, 8},
};

long double Value(TDesignWarningKind kind, const TDesignInput& in) {
  switch (kind) {
    case TDesignWarningKind::AxialModeCircumference:
    case TDesignWarningKind::ClassicGainCircumference:
    case TDesignWarningKind::KingWongCircumference:
      return in.O;
    case TDesignWarningKind::AxialModePitch:
    case TDesignWarningKind::ClassicGainPitch:
    case TDesignWarningKind::KingWongPitch:
      return in.Alfa;
    case TDesignWarningKind::AxialModeTurns:
    case TDesignWarningKind::ClassicGainTurns:
      return in.n;
    case TDesignWarningKind::KingWongLength:
      return in.n * std::tan(in.Alfa * Pi / 180) * in.O;
  }
  return 0;
}

std::string Text(long double x, std::string_view sep) { return numtext::FloatToStrF(x, 4, 0, sep); }

const TRegion& RegionOf(TDesignWarningKind kind) {
  for (const TRegion& r : Regions)
    if (r.kind == kind) return r;
  return Regions[0];
}

// "12,8° až 14°", "0,8 až 1,2 λ": a region's bounds in the texts' separator.
std::string Range(TDesignWarningKind kind, std::string_view sep, std::string_view unit) {
  const TRegion& r = RegionOf(kind);
  return Text(r.low, sep) + std::string(unit) + " až " + Text(r.high, sep) + std::string(unit);
}

const char* const Classic = "Klasický zisk 15·n·Cλ²·Sλ (Kraus) platí pre ";
const char* const KingWong =
    "Zisk podľa Kinga a Wonga (IEEE Trans. AP-28, 1980) je odvodený z meraní špirál ";

}  // namespace

std::vector<TDesignWarning> DesignWarnings(const TDesignInput& in, std::string_view sep) {
  std::vector<TDesignWarning> warnings;
  for (const TRegion& r : Regions) {
    const long double v = Value(r.kind, in);
    if (v >= r.low && v <= r.high) continue;
    long double bound = std::isnan(v) || v < r.low ? r.low : r.high;
    // The classic formula wants more than 3 turns: the bound said is 3.
    if (r.kind == TDesignWarningKind::ClassicGainTurns) bound = 3;
    TDesignWarning w{r.kind, v, bound, {}};
    w.text = DesignWarningText(w, sep);
    warnings.push_back(std::move(w));
  }
  return warnings;
}

std::string DesignWarningText(const TDesignWarning& w, std::string_view sep) {
  const std::string v = Text(w.value, sep);
  switch (w.kind) {
    case TDesignWarningKind::AxialModeCircumference:
      return "Obvod O = " + v + " λ leží mimo " + Range(w.kind, sep, "") +
             " λ, kde špirála spoľahlivo vyžaruje v osovom režime (Kraus): vzorce programu tu "
             "neplatia.";
    case TDesignWarningKind::AxialModePitch:
      return "Uhol stúpania " + v + "° leží mimo " + Range(w.kind, sep, "°") +
             ", pre ktoré Kraus odvodil vzorce osového režimu.";
    case TDesignWarningKind::AxialModeTurns:
      return "Počet závitov n = " + v +
             " je menší ako 3: osový režim sa nevytvorí a vzorce programu neplatia (Kraus).";
    case TDesignWarningKind::ClassicGainCircumference:
      return Classic + std::string("obvod 3/4 až 4/3 λ; O = ") + v + " λ leží mimo.";
    case TDesignWarningKind::ClassicGainPitch:
      return Classic + std::string("uhol stúpania ") + Range(w.kind, sep, "°") + "; " + v +
             "° leží mimo.";
    case TDesignWarningKind::ClassicGainTurns:
      return Classic + std::string("počet závitov n väčší ako 3; návrh má n = ") + v + ".";
    case TDesignWarningKind::KingWongCircumference:
      return KingWong + std::string("s obvodom ") + Range(w.kind, sep, "") + " λ; O = " + v +
             " λ leží mimo.";
    case TDesignWarningKind::KingWongPitch:
      return KingWong + std::string("s uhlom stúpania ") + Range(w.kind, sep, "°") + "; " + v +
             "° leží mimo.";
    case TDesignWarningKind::KingWongLength:
      return KingWong + std::string("dlhých ") + Range(w.kind, sep, "") +
             " λ (asi 5 až 35 závitov); táto má " + v + " λ.";
  }
  return {};
}

}  // namespace model
