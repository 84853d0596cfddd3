// SPDX-License-Identifier: GPL-3.0-or-later
// The six inputs: every check reachable in order, with its message, kind and exact bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

#include "model/DesignInput.h"
#include "model/DesignLimits.h"
#include "model/HelixDesign.h"

using model::TDesignTexts;
using model::TInputField;
using model::TMessageKind;

namespace {

// A form that passes validation when the separator is a comma, in the order Fmin, f, O, Alfa, n,
// k. The tests below change one text at a time, so a failure can only come from the changed field.
// The braces fill the fields by position, so reordering the members of TDesignTexts would mix them
// up.
TDesignTexts Defaults() { return {"-50", "2400", "1,1", "13,5", "10", "0,1"}; }

// One row for the parameterised test: a whole form with one text spoiled, and the field, kind and
// message that must come back. The label is printed when a row fails.
struct FailureCase {
  const char* what;
  TDesignTexts texts;
  TInputField field;
  TMessageKind kind;
  const char* message;
};

// Messages are compared byte for byte, so a change of wording in the program has to be repeated
// here, spelling included.
const char* const kFminNaN =
    "V políčku: \"Mimimálna hodnota F(theta)\" sa nenachádza žiadne číslo alebo je v ňom viac "
    "ako jeden znak \"-\". F(theta) zmeníte v nastaveniach.";
// The range is open at the upper end and closed at the lower: "-3" gets this message, while
// "-1000" is accepted in BoundsAndValues and "-1000,5" is refused.
const char* const kFminRange =
    "Mimimálna hodnota F(theta) musí byť reálne záporné číslo v rozsahu (-1000 až -3)dB. "
    "F(theta) zmeníte v nastaveniach.";
// Shared by both ends of the range: 0 and 36,5 are refused with it, while 36 passes in
// BoundsAndValues.
const char* const kKRange =
    "Najmenší krok uhla \"k\" musí byť kladné reálne číslo väčšie ako 0 a mešie ako 37.";

// Returns the defaults with one text replaced. The index follows the form's order, so With(4, "0")
// spoils n. It must lie in 0 to 5, since nothing checks it before the array is read.
TDesignTexts With(int index, const std::string& text) {
  TDesignTexts t = Defaults();
  // The pointers aim into the local copy, so writing through one changes t and leaves later calls
  // of Defaults() untouched.
  std::string* fields[] = {&t.Fmin, &t.f, &t.O, &t.Alfa, &t.n, &t.k};
  *fields[index] = text;
  return t;
}

// No state of its own: it only ties the rows to the test body.
class ValidationFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ValidationFailure, ReportsTheFirstFailingStep) {
  const FailureCase& c = GetParam();
  const auto r = model::ValidateDesignInput(c.texts, ",");
  // This has to stop the test: std::get on the other alternative throws, and the row's label would
  // then be missing from the report.
  ASSERT_TRUE(std::holds_alternative<model::TInputFailure>(r)) << c.what;
  const auto& f = std::get<model::TInputFailure>(r);
  EXPECT_EQ(f.field, c.field) << c.what;
  // The kind separates text that isn't a number (information) from a number outside its range
  // (warning).
  EXPECT_EQ(f.kind, c.kind) << c.what;
  EXPECT_EQ(f.message, c.message) << c.what;
}

// The number in each label is the step's place in the validation order. Several rows sit just past
// a border: "1.1" isn't a number when the separator is a comma, "3,5" isn't one for the
// whole-numbered n, and 0,00009 is positive, so it gets past step 13 and fails only at step 14,
// whose limit is 0,0001.
INSTANTIATE_TEST_SUITE_P(
    Steps, ValidationFailure,
    ::testing::Values(
        FailureCase{"1 empty Fmin", With(0, ""), TInputField::Fmin, TMessageKind::mtInformation,
                    kFminNaN},
        FailureCase{"1 two minus signs", With(0, "--50"), TInputField::Fmin,
                    TMessageKind::mtInformation, kFminNaN},
        FailureCase{"2 Fmin -3", With(0, "-3"), TInputField::Fmin, TMessageKind::mtWarning,
                    kFminRange},
        FailureCase{"2 Fmin -1000,5", With(0, "-1000,5"), TInputField::Fmin,
                    TMessageKind::mtWarning, kFminRange},
        FailureCase{"3 empty f", With(1, ""), TInputField::f, TMessageKind::mtInformation,
                    "V políčku: \"Pracovná frekvencia\" sa nenachádza žiadne číslo."},
        FailureCase{"4 f 0", With(1, "0"), TInputField::f, TMessageKind::mtWarning,
                    "Pracovná frekvencia \"f\" musí byť kladné reálne číslo väčšie ako 0."},
        FailureCase{"5 O text", With(2, "1.1"), TInputField::O, TMessageKind::mtInformation,
                    "V políčku: \"Obvod špirály\" sa nenachádza žiadne číslo."},
        FailureCase{"6 O 0", With(2, "0"), TInputField::O, TMessageKind::mtWarning,
                    "Obvod špirály \"O\" musí byť kladné reálne číslo väčšie ako 0."},
        FailureCase{"7 Alfa empty", With(3, ""), TInputField::Alfa, TMessageKind::mtInformation,
                    "V políčku: \"Uhol stúpania závitu\" sa nenachádza žiadne číslo."},
        FailureCase{"8 Alfa 0", With(3, "0"), TInputField::Alfa, TMessageKind::mtWarning,
                    "Uhol stúpania závitu \"Alfa\" musí byť kladné reálne číslo väčšie ako 0."},
        FailureCase{"9 Alfa 90", With(3, "90"), TInputField::Alfa, TMessageKind::mtWarning,
                    "Uhol stúpania závitu \"Alfa\" musí byť kladné reálne číslo menšie ako 90°."},
        FailureCase{"10 n 3,5", With(4, "3,5"), TInputField::n, TMessageKind::mtInformation,
                    "V políčku: \"Počet závitov\" sa nenachádza žiadne číslo."},
        FailureCase{"11 n 0", With(4, "0"), TInputField::n, TMessageKind::mtWarning,
                    "Počet závitov \"n\" musí byť celé kladné číslo väčšie ako 0."},
        FailureCase{"12 k empty", With(5, ""), TInputField::k, TMessageKind::mtInformation,
                    "V políčku: \"Najmenší krok uhla\" sa nenachádza žiadne číslo."},
        FailureCase{"13 k 0", With(5, "0"), TInputField::k, TMessageKind::mtWarning, kKRange},
        FailureCase{"13 k 36,5", With(5, "36,5"), TInputField::k, TMessageKind::mtWarning, kKRange},
        FailureCase{"14 k below the smallest step", With(5, "0,00009"), TInputField::k,
                    TMessageKind::mtWarning, "Najmenší krok uhla \"k\" musí byť aspoň 0,0001."}));

// All six texts are out of range at the start, and they are repaired one by one. Each repair must
// move the report to the next field, which shows that validation stops at the first failure and
// goes in form order.
TEST(Validation, FirstFailureWinsInOrder) {
  TDesignTexts t{"-2", "0", "0", "90", "0", "0"};
  auto r = model::ValidateDesignInput(t, ",");
  EXPECT_EQ(std::get<model::TInputFailure>(r).field, TInputField::Fmin);
  // With Fmin in range, the zero in f is the first failure left.
  t.Fmin = "-50";
  r = model::ValidateDesignInput(t, ",");
  EXPECT_EQ(std::get<model::TInputFailure>(r).field, TInputField::f);
  t.f = "1";
  r = model::ValidateDesignInput(t, ",");
  EXPECT_EQ(std::get<model::TInputFailure>(r).field, TInputField::O);
}

// Values on the inclusive borders are accepted and arrive converted: f is typed in MHz and stored
// in Hz, so "2400" becomes 2 400 000 000.
TEST(Validation, BoundsAndValues) {
  TDesignTexts t = Defaults();
  t.Fmin = "-1000";
  t.k = "36";
  const auto r = model::ValidateDesignInput(t, ",");
  ASSERT_TRUE(std::holds_alternative<model::TDesignInput>(r));
  const auto& in = std::get<model::TDesignInput>(r);
  EXPECT_EQ(in.Fmin, -1000.0L);
  EXPECT_EQ(in.f, 2400000000.0L);
  // Exact equality is intended: the parsed text must give the same long double as the literal. A
  // value read as double and widened afterwards would differ from 1.1L.
  EXPECT_EQ(in.O, 1.1L);
  EXPECT_EQ(in.Alfa, 13.5L);
  EXPECT_EQ(in.n, 10);
  EXPECT_EQ(in.k, 36.0L);

  // The smallest step is itself allowed; 0,00009 in the table above is just under it.
  t.k = "0,0001";
  EXPECT_TRUE(std::holds_alternative<model::TDesignInput>(model::ValidateDesignInput(t, ",")));
}

// The separator works both ways. O and Alfa must be read with a point for the check to reach k at
// all, and the limit inside the message must be written with a point too.
TEST(Validation, PointLocaleReadsPointsAndWritesTheLimitWithAPoint) {
  TDesignTexts t{"-50", "2400", "1.1", "13.5", "10", "0.00001"};
  const auto r = model::ValidateDesignInput(t, ".");
  ASSERT_TRUE(std::holds_alternative<model::TInputFailure>(r));
  EXPECT_EQ(std::get<model::TInputFailure>(r).message,
            "Najmenší krok uhla \"k\" musí byť aspoň 0.0001.");
  t.k = "0.1";
  EXPECT_TRUE(std::holds_alternative<model::TDesignInput>(model::ValidateDesignInput(t, ".")));
}

// Whatever the texts, validation ends in a result or a failure.
TEST(Validation, AnyTextEndsInAResultOrAFailure) {
  // Covers empty and blank text, doubled signs, exponents beyond long double, letters outside
  // ASCII, bytes that aren't valid UTF-8, repeated separators and very long digit runs. The last
  // string holds a zero byte, so its length 3 is given explicitly, and its literal is split
  // because "\02" would be read as one octal escape.
  const std::string odd[] = {"",
                             "--5",
                             "1e9999",
                             "1e-9999",
                             "ľščť",
                             "\xff\xfe",
                             "      ",
                             "1,2,3",
                             "+",
                             "9999999999999999999999999999",
                             std::string(10000, '9'),
                             std::string("1\0"
                                         "2",
                                         3)};
  // Twelve strings in six fields make 72 forms, the other five texts being valid each time.
  for (const auto& s : odd) {
    for (int field = 0; field < 6; ++field) {
      const auto r = model::ValidateDesignInput(With(field, s), ",");
      // Either outcome is allowed, but each has a duty: a failure must carry a message to show,
      // and an accepted design must give finite values.
      if (std::holds_alternative<model::TInputFailure>(r))
        EXPECT_FALSE(std::get<model::TInputFailure>(r).message.empty());
      else
        EXPECT_TRUE(model::DesignIsFinite(std::get<model::TDesignInput>(r))) << s;
    }
  }
  // A huge turn count that still fits 32 bits gives finite values.
  const auto r = model::ValidateDesignInput(With(4, "2147483647"), ",");
  // 2147483647 is 2^31 - 1, the largest value of a signed 32-bit integer.
  EXPECT_TRUE(std::holds_alternative<model::TDesignInput>(r));
}

// Values within every range check whose use would overflow or vanish in the design equations
// are out of range too: the first field with which the design can no longer be computed gets
// its own range message.
TEST(Validation, ValuesTheEquationsCannotHoldAreOutOfRange) {
  // There is no separate overflow message, so these repeat the range texts from the table of
  // steps.
  const char* const fRange = "Pracovná frekvencia \"f\" musí byť kladné reálne číslo väčšie ako 0.";
  const char* const oRange = "Obvod špirály \"O\" musí byť kladné reálne číslo väčšie ako 0.";
  const char* const alfaRange =
      "Uhol stúpania závitu \"Alfa\" musí byť kladné reálne číslo menšie ako 90°.";
  // The kind is left out because all rows expect a warning.
  struct Case {
    TDesignTexts texts;
    TInputField field;
    const char* message;
  };
  // The limits are those of an 80-bit long double, about 1,19e4932. With f = 1e4926 the frequency
  // in Hz is 1e4932 and still fits, but the wavelength is 3e-4924 and its cube falls to zero. In
  // the row with O = 1e2000, f = 1e-1500 gives a wavelength of 3e1502, whose cube, about 2,7e4507,
  // fits; the circumference is then 3e3502 and its square doesn't, so O is blamed and not f.
  const Case cases[] = {
      {With(1, "1e4932"), TInputField::f, fRange},   // f · 10^6 overflows
      {With(1, "1e4926"), TInputField::f, fRange},   // the wavelength's cube vanishes
      {With(1, "1e-4900"), TInputField::f, fRange},  // the wavelength overflows
      {With(1, "1e-1700"), TInputField::f, fRange},  // the wavelength's cube overflows
      {With(2, "1e4932"), TInputField::O, oRange},   // the circumference squared overflows
      {With(2, "1e-4930"), TInputField::O, oRange},  // the gain's argument vanishes
      {{"-50", "1e-1500", "1e2000", "13,5", "10", "0,1"}, TInputField::O, oRange},
      {{"-50", "1e-1500", "1e-300", "89,999999999999999999", "10", "0,1"},
       TInputField::Alfa,
       alfaRange},
  };
  for (const Case& c : cases) {
    const auto r = model::ValidateDesignInput(c.texts, ",");
    ASSERT_TRUE(std::holds_alternative<model::TInputFailure>(r)) << c.texts.f << " " << c.texts.O;
    const auto& f = std::get<model::TInputFailure>(r);
    EXPECT_EQ(f.field, c.field) << c.texts.f << " " << c.texts.O;
    // A text that reads as a number but can't be used is a warning, as in the plain range checks.
    EXPECT_EQ(f.kind, TMessageKind::mtWarning);
    EXPECT_EQ(f.message, c.message);
  }
}

// Far from the usual values yet still computable: accepted, with every output finite.
TEST(Validation, ExtremeButComputableDesignsPass) {
  // The other side of the limits above. With f = 1e-1000 the wavelength is 3e1002 and its cube,
  // 2,7e3007, still fits. In the fourth row the tiny pitch angle offsets the huge circumference,
  // so the spacing of the turns stays ordinary. The last row joins a nearly upright pitch with the
  // largest turn count.
  const TDesignTexts cases[] = {
      {"-50", "1e-1000", "1,1", "13,5", "10", "0,1"},
      {"-50", "1e1000", "1,1", "13,5", "10", "0,1"},
      {"-50", "2400", "1e-1000", "13,5", "10", "0,1"},
      {"-50", "2400", "1e1000", "1e-1000", "10", "0,1"},
      {"-50", "2400", "1,1", "89,99999", "2147483647", "0,1"},
  };
  for (const TDesignTexts& t : cases) {
    const auto r = model::ValidateDesignInput(t, ",");
    ASSERT_TRUE(std::holds_alternative<model::TDesignInput>(r)) << t.f << " " << t.O;
    const auto& in = std::get<model::TDesignInput>(r);
    EXPECT_TRUE(model::DesignIsFinite(in));
    // The outputs are checked as well as DesignIsFinite, so the predicate used by validation is
    // held against the numbers a user would see.
    const auto o = model::DesignOutputs(model::ComputeHelixDesign(in), in.n);
    for (const long double v : {o.G, o.R, o.L, o.D, o.Lambda, o.RZ, o.LZ, o.LV, o.DR})
      EXPECT_TRUE(std::isfinite(v)) << t.f << " " << t.O;
  }
}

}  // namespace
