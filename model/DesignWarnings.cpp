// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DesignWarnings.h"

#include <cmath>

#include "model/Constants.h"
#include "platform/text/NumberText.h"
#include "platform/text/Translatable.h"

namespace model {
namespace {

// Compares a design with a table of validity regions and turns each miss into a warning with a
// Slovak sentence. DesignWarnings walks the table, gets the matching quantity from Value, and has
// DesignWarningText fill the pattern that DesignWarningMessage picks. The sentences take their
// bounds from the same table through RegionOf, except where the wording itself contains them.
struct TRegion {
  TDesignWarningKind kind;
  long double low, high;
};

// The order of the rows is the order of the warnings. Each kind needs its own row, because
// RegionOf falls back to the first one for a kind it cannot find. HUGE_VALL stands for no upper
// bound.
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
      // The axial length in wavelengths: turns times the rise of one turn, O·tan(Alfa), with Alfa
      // turned into radians. Ten turns at 13.5° and O = 1.1 give about 2.64.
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

// A region's bounds in the texts' separator.
std::string Low(TDesignWarningKind kind, std::string_view sep) {
  return Text(RegionOf(kind).low, sep);
}
std::string High(TDesignWarningKind kind, std::string_view sep) {
  return Text(RegionOf(kind).high, sep);
}

}  // namespace

// One quantity can miss several regions. With O = 1.1 and ten turns, a pitch of 13.5° gives no
// warning, while 14.5° passes the axial-mode region but gives two warnings, classic gain and
// King–Wong, both with the limit 14.
std::vector<TDesignWarning> DesignWarnings(const TDesignInput& in, std::string_view sep) {
  std::vector<TDesignWarning> warnings;
  for (const TRegion& r : Regions) {
    const long double v = Value(r.kind, in);
    // Both bounds belong to the region. NaN fails both comparisons, so it is warned about and not
    // skipped.
    if (v >= r.low && v <= r.high) continue;
    // NaN has no side, so it is given the lower bound.
    long double bound = std::isnan(v) || v < r.low ? r.low : r.high;
    // The classic formula wants more than 3 turns: the bound said is 3.
    if (r.kind == TDesignWarningKind::ClassicGainTurns) bound = 3;
    // The text starts empty and is filled on the next line, since DesignWarningText reads the kind
    // and value from w itself.
    TDesignWarning w{r.kind, v, bound, {}};
    w.text = DesignWarningText(w, sep);
    warnings.push_back(std::move(w));
  }
  return warnings;
}

TMessageTemplate DesignWarningMessage(const TDesignWarning& w, std::string_view sep) {
  const std::string v = Text(w.value, sep);
  // Taken from the table by kind, not from w.limit, because a sentence may name both ends of the
  // region.
  const std::string low = Low(w.kind, sep), high = High(w.kind, sep);
  switch (w.kind) {
    case TDesignWarningKind::AxialModeCircumference:
      return {VELMORAT_TRANSLATE_NOOP(
                  "model",
                  "Obvod O = %1 λ leží mimo %2 až %3 λ, kde špirála spoľahlivo vyžaruje v osovom "
                  "režime (Kraus): vzorce programu tu neplatia."),
              {v, low, high}};
    case TDesignWarningKind::AxialModePitch:
      return {VELMORAT_TRANSLATE_NOOP(
                  "model",
                  "Uhol stúpania %1° leží mimo %2° až %3°, pre ktoré Kraus odvodil vzorce "
                  "osového režimu."),
              {v, low, high}};
    case TDesignWarningKind::AxialModeTurns:
      return {VELMORAT_TRANSLATE_NOOP(
                  "model",
                  "Počet závitov n = %1 je menší ako 3: osový režim sa nevytvorí a vzorce "
                  "programu neplatia (Kraus)."),
              {v}};
    // The bounds are written into the sentence as fractions; from the table they would appear as
    // decimals. Only the value is passed, so a change to this row of the table must be made in the
    // wording too.
    case TDesignWarningKind::ClassicGainCircumference:
      return {VELMORAT_TRANSLATE_NOOP(
                  "model",
                  "Klasický zisk 15·n·Cλ²·Sλ (Kraus) platí pre obvod 3/4 až 4/3 λ; O = %1 λ leží "
                  "mimo."),
              {v}};
    // The parts are matched by number, not by place in the sentence: the value stays first in the
    // list although %1 comes after %2 and %3.
    case TDesignWarningKind::ClassicGainPitch:
      return {VELMORAT_TRANSLATE_NOOP(
                  "model",
                  "Klasický zisk 15·n·Cλ²·Sλ (Kraus) platí pre uhol stúpania %2° až %3°; %1° leží "
                  "mimo."),
              {v, low, high}};
    case TDesignWarningKind::ClassicGainTurns:
      return {VELMORAT_TRANSLATE_NOOP(
                  "model",
                  "Klasický zisk 15·n·Cλ²·Sλ (Kraus) platí pre počet závitov n väčší ako 3; návrh "
                  "má n = %1."),
              {v}};
    case TDesignWarningKind::KingWongCircumference:
      return {VELMORAT_TRANSLATE_NOOP(
                  "model",
                  "Zisk podľa Kinga a Wonga (IEEE Trans. AP-28, 1980) je odvodený z meraní špirál "
                  "s obvodom %2 až %3 λ; O = %1 λ leží mimo."),
              {v, low, high}};
    case TDesignWarningKind::KingWongPitch:
      return {VELMORAT_TRANSLATE_NOOP(
                  "model",
                  "Zisk podľa Kinga a Wonga (IEEE Trans. AP-28, 1980) je odvodený z meraní špirál "
                  "s uhlom stúpania %2° až %3°; %1° leží mimo."),
              {v, low, high}};
    case TDesignWarningKind::KingWongLength:
      return {VELMORAT_TRANSLATE_NOOP(
                  "model",
                  "Zisk podľa Kinga a Wonga (IEEE Trans. AP-28, 1980) je odvodený z meraní špirál "
                  "dlhých %2 až %3 λ (asi 5 až 35 závitov); táto má %1 λ."),
              {v, low, high}};
  }
  // Each kind returns above; this covers only a value outside the enumeration.
  return {};
}

std::string DesignWarningText(const TDesignWarning& w, std::string_view sep) {
  return FillMessage(DesignWarningMessage(w, sep));
}

}  // namespace model
