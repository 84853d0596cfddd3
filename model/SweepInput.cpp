// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/SweepInput.h"

#include <optional>

#include "model/FloorRule.h"
#include "platform/text/NumberText.h"
#include "platform/text/Translatable.h"

namespace model {
namespace {

using F = TSweepField;

// Used where a text holds no number, and where no sweep parameter has been chosen.
TSweepInputFailure Information(F field, const char* text) {
  return {field, text, TMessageKind::mtInformation};
}
// Used for a number that was read but lies outside its allowed range, and for a step plan that
// cannot be made.
TSweepInputFailure Warning(F field, const char* text) {
  return {field, text, TMessageKind::mtWarning};
}

// A decimal field of the range: its text, its name and its two messages.
struct TDecimalCheck {
  // Held by reference, so a check must not outlive the texts it was built from; here each one
  // lives only for the call it is passed to.
  const std::string& text;
  F field;
  const char* notANumber;
  const char* notPositive;
};

// A whole-number field: its value into `value`, or the failure of its number test or of its
// lower bound.
std::optional<TSweepInputFailure> ReadCount(const std::string& text, F field,
                                            const char* notANumber, std::int32_t least,
                                            const char* tooSmall, std::int32_t& value) {
  // `value` is written only after both tests pass, so a failure leaves what the caller had in it.
  // With a least of 36, "35" gives the warning and "36" is stored.
  const auto v = numtext::TryStrToInt(text);
  if (!v) return Information(field, notANumber);
  if (*v < least) return Warning(field, tooSmall);
  value = *v;
  return std::nullopt;
}

const char* const NoStartO =
    VELMORAT_TRANSLATE_NOOP("model", "V políčku: \"Počiatočná hodnota obvodu špirály\" sa nenachádza žiadne číslo.");
const char* const BadStartO =
    VELMORAT_TRANSLATE_NOOP("model", "Počiatočná hodnota obvodu špirály musí byť kladné reálne číslo väčšie ako 0.");
// This pair and the next serve Alfa and N while they are held fixed; the case that sweeps one of
// them passes its own wording for the start.
const char* const NoFixedAlfa = VELMORAT_TRANSLATE_NOOP("model", "V políčku: \"Uhol stúpania špirály\" sa nenachádza žiadne číslo.");
const char* const BadFixedAlfa =
    VELMORAT_TRANSLATE_NOOP("model", "Hodnota uhla stúpania závitu musí byť kladné reálne číslo väčšie ako 0.");
const char* const NoFixedN = VELMORAT_TRANSLATE_NOOP("model", "V políčku: \"Počet závitov\" sa nenachádza žiadne číslo.");
const char* const BadFixedN = VELMORAT_TRANSLATE_NOOP("model", "Hodnota počtu závitov musí byť kladné reálne číslo väčšie ako 0.");

// Reads the range's fields in the order of a block. Each read stores its value or ends the
// check with its failure. The helix as far as it is read, with moderate stand-ins for the rest,
// must stay computable: a value past the range of long double (O = 1e4932) is out of range like
// a negative one.
class TRangeReader {
 public:
  // Keeps a reference to the range and a view of the separator, so both must outlive the reader.
  TRangeReader(TSweepRange& r, std::string_view sep) : r_(r), sep_(sep) {}

  // `into` must be the O, Alfa or N member of the range given to the constructor, because Slot
  // recognises it by address. Once a failure is set, further calls do nothing, so the first
  // failing field is the one reported.
  void Read(const TDecimalCheck& c, long double& into) {
    if (failure) return;
    const auto v = Positive(c);
    if (!v) return;
    into = *v;
    Slot(into) = into;
    if (!Computable()) failure = Warning(c.field, c.notPositive);
  }

  // The end of a range: a positive number greater than the start.
  void ReadEnd(const TDecimalCheck& c, long double& start, const char* notGreater) {
    if (failure) return;
    const auto v = Positive(c);
    if (!v) return;
    r_.End = *v;
    // The start must have been read before this. Equal ends fail too: from 2 to 2 is refused, from
    // 2 to 2.5 goes on.
    if (r_.End <= start) {
      failure = Warning(c.field, notGreater);
      return;
    }
    // The end borrows the start's slot so that the helix at the far end of the range is tested as
    // well. The start goes back afterwards, so fields read later are probed beside it.
    const long double kept = Slot(start);
    Slot(start) = r_.End;
    if (!Computable()) failure = Warning(c.field, c.notPositive);
    Slot(start) = kept;
  }

  std::optional<TSweepInputFailure> failure;

 private:
  std::optional<long double> Positive(const TDecimalCheck& c) {
    const auto v = numtext::TryStrToFloat(c.text, sep_);
    if (!v) {
      failure = Information(c.field, c.notANumber);
      return std::nullopt;
    }
    // Zero is refused like a negative number, with the same message.
    if (*v <= 0) {
      failure = Warning(c.field, c.notPositive);
      return std::nullopt;
    }
    return v;
  }
  // Compares addresses, not values, as two fields may hold the same number. Whatever is neither
  // r_.O nor r_.Alfa lands in the N slot.
  long double& Slot(const long double& field) {
    return &field == &r_.O ? probe_[0] : &field == &r_.Alfa ? probe_[1] : probe_[2];
  }
  bool Computable() const { return SweepParamsFinite(probe_[0], probe_[1], probe_[2]); }

  TSweepRange& r_;
  std::string_view sep_;
  long double probe_[3] = {1, 45, 1};  // O, Alfa, N
};

}  // namespace

// Checks delay, floor, step count, angle precision and parameter choice in that order and returns
// at the first failure. The text of an unchecked option is not looked at, so a bad number there
// does not stop the start and the default stays: DelayMs 0, Fmin -50.
std::variant<TSweepOptions, TSweepInputFailure> ValidateSweepOptions(const TSweepOptionTexts& t,
                                                                     std::string_view sep) {
  TSweepOptions o;
  o.Delay = t.Delay;
  if (o.Delay) {
    if (auto f = ReadCount(t.DelayMs, F::DelayMs,
                           VELMORAT_TRANSLATE_NOOP("model", "V políčku: \"Oneskorenie\" sa nenachádza žiadne číslo. Zadajte prosím "
                           "kladné celé číslo."),
                           1, VELMORAT_TRANSLATE_NOOP("model", "Oneskorenie musí byť kladné celé číslo väčšie ako 0."), o.DelayMs))
      return *f;
  }
  o.Decibel = t.Decibel;
  if (o.Decibel) {
    const auto v = numtext::TryStrToFloat(t.Fmin, sep);
    if (!v)
      return Information(F::Floor,
                         VELMORAT_TRANSLATE_NOOP("model", "V políčku: \"Fmin\" sa nenachádza žiadne číslo alebo je v ňom viac ako "
                         "jeden znak \"-\"."));
    if (!FloorInRange(*v, SweepFloor))
      return Warning(F::Floor, VELMORAT_TRANSLATE_NOOP("model", "Minimálna hodnota F(theta) musí byť v rozsahu (-1000 až -3)dB."));
    o.Fmin = *v;
  }
  if (auto f = ReadCount(t.PK, F::StepCount,
                         VELMORAT_TRANSLATE_NOOP("model", "V políčku: \"Počet krokov\" sa nenachádza žiadne číslo. Zadajte prosím "
                         "kladné celé číslo."),
                         1, VELMORAT_TRANSLATE_NOOP("model", "Počet krokov musí byť kladné celé číslo väčšie ako 0."), o.PK))
    return *f;
  if (auto f =
          ReadCount(t.PU, F::AnglePrecision,
                    VELMORAT_TRANSLATE_NOOP("model", "V políčku: \"Presnosť uhla\" sa nenachádza žiadne číslo. Zadajte prosím "
                    "kladné celé číslo."),
                    36, VELMORAT_TRANSLATE_NOOP("model", "Presnosť uhla musí byť kladné celé číslo. Minimálna hodnota je 36."), o.PU))
    return *f;
  // Comes last, so a missing choice is reported only once the number fields have passed.
  if (!t.ParameterChosen)
    return Information(F::None,
                       VELMORAT_TRANSLATE_NOOP("model", "Prosím zvoľte parameter antény, ktorý sa pri simulácií bude meniť v "
                       "rozsahu zadaných hodnôt."));
  return o;
}

// The swept parameter is read from its From and To texts; the other two take their From text as
// the fixed value, and their To texts are ignored. r.End therefore belongs to whichever parameter
// `p` names.
std::variant<TSweepRange, TSweepInputFailure> ValidateSweepRange(TSweepParameter p,
                                                                 const TSweepRangeTexts& t,
                                                                 std::string_view sep) {
  TSweepRange r;
  TRangeReader in(r, sep);
  switch (p) {
    case TSweepParameter::O:
      in.Read({t.CircumferenceFrom, F::CircumferenceFrom, NoStartO, BadStartO}, r.O);
      in.ReadEnd(
          {t.CircumferenceTo, F::CircumferenceTo,
           VELMORAT_TRANSLATE_NOOP("model", "V políčku: \"Konečná hodnota obvodu špirály\" sa nenachádza žiadne číslo."),
           VELMORAT_TRANSLATE_NOOP("model", "Konečná hodnota obvodu špirály musí byť kladné reálne číslo väčšie ako 0.")},
          r.O,
          VELMORAT_TRANSLATE_NOOP("model", "Konečná hodnota obvodu špirály musí byť väčšia ako počiatočná hodnota obvodu špirály."));
      in.Read({t.PitchFrom, F::PitchFrom, NoFixedAlfa, BadFixedAlfa}, r.Alfa);
      in.Read({t.TurnsFrom, F::TurnsFrom, NoFixedN, BadFixedN}, r.N);
      break;
    case TSweepParameter::Alfa:
      // The fixed values are read before the pitch range here, so both of its ends are probed with
      // the real O and N.
      in.Read({t.CircumferenceFrom, F::CircumferenceFrom, NoStartO, BadStartO}, r.O);
      in.Read({t.TurnsFrom, F::TurnsFrom, NoFixedN, BadFixedN}, r.N);
      in.Read({t.PitchFrom, F::PitchFrom,
               VELMORAT_TRANSLATE_NOOP("model", "V políčku: \"Počiatočná hodnota uhola stúpania závitu\" sa nenachádza žiadne "
               "číslo."),
               VELMORAT_TRANSLATE_NOOP("model", "Počiatočná hodnota uhola stúpania závitu závitu musí byť kladné reálne číslo "
               "väčšie ako 0.")},
              r.Alfa);
      in.ReadEnd(
          {t.PitchTo, F::PitchTo,
           VELMORAT_TRANSLATE_NOOP("model", "V políčku: \"Konečná hodnota uhla stúpania zaávitu\" sa nenachádza žiadne "
           "číslo."),
           VELMORAT_TRANSLATE_NOOP("model", "Konečná hodnota uhla stúpania závitu musí byť kladné reálne číslo cäčšie ako 0.")},
          r.Alfa,
          VELMORAT_TRANSLATE_NOOP("model", "Konečná hodnota uhla stúpania závitu musí byť väčšia ako počiatočná hodnota uhla "
          "stúpania závitu."));
      // Only the end needs the limit, since ReadEnd has checked that the start lies below it: 89.9
      // passes, 90 does not. Testing `failure` first keeps an earlier message from being
      // overwritten.
      if (!in.failure && r.End >= 90)
        in.failure =
            Warning(F::PitchTo, VELMORAT_TRANSLATE_NOOP("model", "Konečná hodnota uhla stúpania závitumusí byť menšia ako 90°"));
      break;
    case TSweepParameter::N:
      in.Read({t.CircumferenceFrom, F::CircumferenceFrom, NoStartO, BadStartO}, r.O);
      in.Read({t.PitchFrom, F::PitchFrom, NoFixedAlfa, BadFixedAlfa}, r.Alfa);
      in.Read({t.TurnsFrom, F::TurnsFrom,
               VELMORAT_TRANSLATE_NOOP("model", "V políčku: \"Počiatočná hodnota počtu závitov\" sa nenachádza žiadne číslo."),
               VELMORAT_TRANSLATE_NOOP("model", "Počiatočná hodnota počtu závitov musí byť kladné reálne číslo väčšie ako 0.")},
              r.N);
      in.ReadEnd(
          {t.TurnsTo, F::TurnsTo,
           VELMORAT_TRANSLATE_NOOP("model", "V políčku: \"Konečná hodnota početu závitov\" sa nenachádza žiadne číslo."),
           VELMORAT_TRANSLATE_NOOP("model", "Konečná hodnota počtu závitov musí byť kladné reálne číslo väčšie ako 0.")},
          r.N,
          VELMORAT_TRANSLATE_NOOP("model", "Konečná hodnota počtu závitov musí byť väčšia ako počiatočná hodnota počtu závitov."));
      r.WholeN = t.WholeN;
      break;
  }
  // The range may be partly filled when a read fails, so it is handed out only without a failure.
  if (in.failure) return *in.failure;
  return r;
}

std::variant<TSweepPlan, TSweepInputFailure> PlanSweep(TSweepParameter p, const TSweepRange& r,
                                                       std::int32_t PK) {
  if (const auto plan = SweepPlan(p, r, PK)) return *plan;
  // The message asks for a smaller end value, so the failure points at the end field of the swept
  // parameter.
  const F end = p == TSweepParameter::O      ? F::CircumferenceTo
                : p == TSweepParameter::Alfa ? F::PitchTo
                                             : F::TurnsTo;
  return Warning(end,
                 VELMORAT_TRANSLATE_NOOP("model", "Simulácia môže mať najviac 2147483648 krokov. Zadajte prosím menšiu konečnú "
                 "hodnotu."));
}

}  // namespace model
