// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/IntegralInput.h"

#include "model/SpecialFunctions.h"
#include "platform/text/NumberText.h"
#include "platform/text/Translatable.h"

namespace model {
namespace {

using F = TIntegralField;

// Information carries text that could not be read as a number; Warning below carries a number that
// was read but cannot be used.
TIntegralFailure Information(F field, std::string text) {
  return {field, std::move(text), TMessageKind::mtInformation};
}
TIntegralFailure Warning(F field, std::string text) {
  return {field, std::move(text), TMessageKind::mtWarning};
}

// SiCi gets its own text because it refuses 0, while the Fresnel and Bessel text says 0 is
// allowed.
const char* XNotNumber(TIntegral which) {
  if (which == TIntegral::SiCi)
    return VELMORAT_TRANSLATE_NOOP("model", "V políčku premennej \"X\" sa nenachádza žiadne číslo alebo je v ňom viac ako jeden "
           "znak \"-\". Zadajte prosím reálne číslo okrem 0.");
  return VELMORAT_TRANSLATE_NOOP("model", "V políčku premennej \"X\" sa nenachádza žiadne číslo alebo je v ňom viac ako jeden "
         "znak \"-\". Zadajte prosím reálne číslo vrátane 0.");
}

// Bessel leaves the switch and takes the last return, so every path yields a text.
const char* PrecisionNotNumber(TIntegral which) {
  switch (which) {
    case TIntegral::SiCi:
      return VELMORAT_TRANSLATE_NOOP("model", "V políčku \"Presnosť\" sa nenachádza žiadne číslo. Zadajte prosím celé kladné "
             "číslo okrem nuly.");
    case TIntegral::Fresnel:
      return VELMORAT_TRANSLATE_NOOP("model", "V políčku \"Presnosť\" sa nenachádza žiadne číslo.. Zadajte prosím kladné celé "
             "číslo okrem nuly.");
    case TIntegral::Bessel:
      break;
  }
  return VELMORAT_TRANSLATE_NOOP("model", "V políčku \"Presnosť\" sa nenachádza žiadne číslo. Zadajte prosím kladné celé číslo "
         "okrem nuly.");
}

// The sum's largest argument stays finite (a huge x makes it overflow).
bool Computable(TIntegral which, const TIntegralInput& in) {
  // Each sum is started from the values already stored in the input, so x, N and, for Bessel, n
  // must be filled in before this is called.
  switch (which) {
    case TIntegral::SiCi:
      return TermsStayFinite(StartSiCi(in.x, in.N));
    case TIntegral::Fresnel:
      return TermsStayFinite(StartFresnel(in.x, in.N));
    case TIntegral::Bessel:
      break;
  }
  return TermsStayFinite(StartBessel(in.x, in.n, in.N));
}

}  // namespace

// Fills the result field by field and returns at the first check that fails, so one call reports
// one problem: with both x and the precision unreadable, only x is named.
std::variant<TIntegralInput, TIntegralFailure> ValidateIntegralInput(TIntegral which,
                                                                     const TIntegralTexts& t,
                                                                     std::string_view sep) {
  TIntegralInput in;
  const auto x = numtext::TryStrToFloat(t.x, sep);
  if (!x) return Information(F::X, XNotNumber(which));
  // Tested on the parsed value, so "0" and "-0" are both refused, and before any SiCi sum is
  // started with it.
  if (which == TIntegral::SiCi && *x == 0)
    return Warning(F::X, VELMORAT_TRANSLATE_NOOP("model", "Premenná \"X\" na nesmie rovnať nule."));
  in.x = *x;

  const auto precision = numtext::TryStrToFloat(t.precision, sep);
  // The precision is parsed as a real number too; PrecisionSteps then gives either the step count
  // or the status that refuses it.
  if (!precision) return Information(F::Precision, PrecisionNotNumber(which));
  const TPrecision p = PrecisionSteps(*precision);
  if (p.Status == TPrecisionStatus::NotPositive)
    return Warning(F::Precision, VELMORAT_TRANSLATE_NOOP("model", "Presnosť musí byť kladné celé číslo."));
  if (p.Status == TPrecisionStatus::TooLarge)  // the number of steps is a 32-bit count
    return Warning(F::Precision, "Presnosť môže byť najviac " + std::to_string(MaxPrecision) + ".");
  in.N = p.N;

  // For the other integrals the order text is never read, so whatever it holds cannot fail the
  // check, and n stays 0.
  if (which == TIntegral::Bessel) {
    const auto n = numtext::TryStrToInt(t.order);
    if (!n)
      return Information(F::Order,
                         VELMORAT_TRANSLATE_NOOP("model", "V políčku rád Besselovej funkcie \"n\" sa nenachádza žiadne číslo alebo "
                         "je v ňom viac ako jeden znak \"-\". Zadajte prosím celé číslo v rátane "
                         "nuly."));
    in.n = *n;
  }
  // Comes last because it needs every value above. N and n also enter the sum, but the failure is
  // always reported on X.
  if (!Computable(which, in))
    return Warning(F::X, VELMORAT_TRANSLATE_NOOP("model", "Premenná \"X\" je príliš veľká: integrál sa s ňou nedá vypočítať."));
  return in;
}

}  // namespace model
