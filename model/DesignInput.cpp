// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DesignInput.h"

#include "model/DesignLimits.h"
#include "model/FloorRule.h"
#include "platform/text/NumberText.h"
#include "platform/text/Translatable.h"

namespace model {
namespace {

// Reads the six input texts one after another and returns either the filled design or the first
// failure, built by Info for text that is not a number and by Warn for a value out of range. Each
// value is stored in the design before DesignIsFiniteUpTo sees it, because that check computes
// with everything read so far. Fields further on may still be zero at that point; the check puts
// its own values in their place.
TInputFailure Info(TInputField f, std::string msg) {
  return {f, std::move(msg), TMessageKind::mtInformation};
}
TInputFailure Warn(TInputField f, std::string msg) {
  return {f, std::move(msg), TMessageKind::mtWarning};
}

}  // namespace

TValidationResult ValidateDesignInput(const TDesignTexts& t, std::string_view sep) {
  using F = TInputField;
  TDesignInput in;

  const auto fmin = numtext::TryStrToFloat(t.Fmin, sep);
  if (!fmin)
    return Info(F::Fmin,
                VELMORAT_TRANSLATE_NOOP("model", "V políčku: \"Mimimálna hodnota F(theta)\" sa nenachádza žiadne číslo alebo je v "
                "ňom viac ako jeden znak \"-\". F(theta) zmeníte v nastaveniach."));
  if (!FloorInRange(*fmin, ChartFloor)) return Warn(F::Fmin, FloorOutOfRangeMessage);
  in.Fmin = *fmin;

  const auto f = numtext::TryStrToFloat(t.f, sep);
  if (!f) return Info(F::f, VELMORAT_TRANSLATE_NOOP("model", "V políčku: \"Pracovná frekvencia\" sa nenachádza žiadne číslo."));
  // The text is in MHz and the design in Hz: 2400 becomes 2.4e9.
  in.f = *f * 1000000;
  // A frequency so large or so small that the wavelength or its powers overflow is out of
  // range as surely as a negative one.
  if (in.f <= 0 || !DesignIsFiniteUpTo(in, F::f))
    return Warn(F::f, VELMORAT_TRANSLATE_NOOP("model", "Pracovná frekvencia \"f\" musí byť kladné reálne číslo väčšie ako 0."));

  const auto o = numtext::TryStrToFloat(t.O, sep);
  if (!o) return Info(F::O, VELMORAT_TRANSLATE_NOOP("model", "V políčku: \"Obvod špirály\" sa nenachádza žiadne číslo."));
  in.O = *o;
  // The sign is tested first, so a zero or negative circumference is refused without computing a
  // design.
  if (*o <= 0 || !DesignIsFiniteUpTo(in, F::O))
    return Warn(F::O, VELMORAT_TRANSLATE_NOOP("model", "Obvod špirály \"O\" musí byť kladné reálne číslo väčšie ako 0."));

  const auto alfa = numtext::TryStrToFloat(t.Alfa, sep);
  if (!alfa)
    return Info(F::Alfa, VELMORAT_TRANSLATE_NOOP("model", "V políčku: \"Uhol stúpania závitu\" sa nenachádza žiadne číslo."));
  // The two ends of the range have separate messages, so zero and below are settled here. A pitch
  // that passes but makes the design overflow gets the upper-limit message below.
  if (*alfa <= 0)
    return Warn(F::Alfa,
                VELMORAT_TRANSLATE_NOOP("model", "Uhol stúpania závitu \"Alfa\" musí byť kladné reálne číslo väčšie ako 0."));
  in.Alfa = *alfa;
  if (*alfa >= 90 || !DesignIsFiniteUpTo(in, F::Alfa))
    return Warn(F::Alfa,
                VELMORAT_TRANSLATE_NOOP("model", "Uhol stúpania závitu \"Alfa\" musí byť kladné reálne číslo menšie ako 90°."));

  const auto n = numtext::TryStrToInt(t.n);
  if (!n) return Info(F::n, VELMORAT_TRANSLATE_NOOP("model", "V políčku: \"Počet závitov\" sa nenachádza žiadne číslo."));
  in.n = *n;
  if (*n <= 0 || !DesignIsFiniteUpTo(in, F::n))
    return Warn(F::n, VELMORAT_TRANSLATE_NOOP("model", "Počet závitov \"n\" musí byť celé kladné číslo väčšie ako 0."));

  const auto k = numtext::TryStrToFloat(t.k, sep);
  if (!k) return Info(F::k, VELMORAT_TRANSLATE_NOOP("model", "V políčku: \"Najmenší krok uhla\" sa nenachádza žiadne číslo."));
  if (*k <= 0 || *k > 36)
    return Warn(F::k,
                VELMORAT_TRANSLATE_NOOP("model", "Najmenší krok uhla \"k\" musí byť kladné reálne číslo väčšie ako 0 a mešie ako "
                "37."));
  // Comes after the range check, so only small positive steps reach it: 0.00005 passes above and
  // is refused here. The text is joined at run time to show the limit with the caller's separator.
  if (*k < SmallestAngleStep)
    return Warn(F::k, "Najmenší krok uhla \"k\" musí byť aspoň " +
                          numtext::FloatToStr(SmallestAngleStep, sep) + ".");
  in.k = *k;
  return in;
}

}  // namespace model
