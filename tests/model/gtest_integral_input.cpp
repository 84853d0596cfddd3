// SPDX-License-Identifier: GPL-3.0-or-later
// The integral window's checks over one tab's texts: x, the precision, the order, and whether
// the terms stay finite, in that order, each with its field, kind and message.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "model/IntegralInput.h"

using model::TIntegral;
using model::TIntegralField;
using model::TMessageKind;

namespace {

// One tab's texts in the order x, precision, order, with the first failure expected from them.
struct Case {
  const char* what;
  TIntegral which;
  model::TIntegralTexts texts;
  TIntegralField field;
  TMessageKind kind;
  const char* message;
};

// Si and Ci refuse x = 0, so their message excludes it; Fresnel and Bessel share the next one,
// which allows it.
const char* const XSiCi =
    "V políčku premennej \"X\" sa nenachádza žiadne číslo alebo je v ňom viac ako jeden znak "
    "\"-\". Zadajte prosím reálne číslo okrem 0.";
const char* const XOthers =
    "V políčku premennej \"X\" sa nenachádza žiadne číslo alebo je v ňom viac ako jeden znak "
    "\"-\". Zadajte prosím reálne číslo vrátane 0.";
const char* const NotPositive = "Presnosť musí byť kladné celé číslo.";
// 2147483647 is the largest signed 32-bit integer, so 2147483648 is the first whole number
// refused.
const char* const TooLarge = "Presnosť môže byť najviac 2147483647.";
const char* const TooBig = "Premenná \"X\" je príliš veľká: integrál sa s ňou nedá vypočítať.";
// Info goes with text that can't be read as a number, Warn with a number that can't be used.
const TMessageKind Info = TMessageKind::mtInformation, Warn = TMessageKind::mtWarning;

}  // namespace

TEST(IntegralChecks, FirstFailureInOrder) {
  // Many rows spoil a later field too, which proves the order: x = 0 is reported although the
  // precision is "e", and the precision 1e10 although the order is "x". "-0,0" counts as zero. The
  // precision is cut to a whole number, so 0,5 becomes 0 and isn't positive. In the last two rows
  // x itself is finite; it is the terms that overflow, as 1e3000 squared would be 1e6000.
  const Case cases[] = {
      {"SiCi x --1", TIntegral::SiCi, {"--1", "e", "0"}, TIntegralField::X, Info, XSiCi},
      {"SiCi x 0 before the precision",
       TIntegral::SiCi,
       {"0", "e", "0"},
       TIntegralField::X,
       Warn,
       "Premenná \"X\" na nesmie rovnať nule."},
      {"SiCi -0,0",
       TIntegral::SiCi,
       {"-0,0", "1e4", "0"},
       TIntegralField::X,
       Warn,
       "Premenná \"X\" na nesmie rovnať nule."},
      {"SiCi precision e",
       TIntegral::SiCi,
       {"1", "e", "0"},
       TIntegralField::Precision,
       Info,
       "V políčku \"Presnosť\" sa nenachádza žiadne číslo. Zadajte prosím celé kladné číslo okrem "
       "nuly."},
      {"SiCi precision 0,5",
       TIntegral::SiCi,
       {"1", "0,5", "0"},
       TIntegralField::Precision,
       Warn,
       NotPositive},
      {"Fresnel x -", TIntegral::Fresnel, {"-", "e", "0"}, TIntegralField::X, Info, XOthers},
      {"Fresnel precision e",
       TIntegral::Fresnel,
       {"0", "e", "0"},
       TIntegralField::Precision,
       Info,
       "V políčku \"Presnosť\" sa nenachádza žiadne číslo.. Zadajte prosím kladné celé číslo "
       "okrem nuly."},
      {"Fresnel precision 2147483648",
       TIntegral::Fresnel,
       {"1", "2147483648", "0"},
       TIntegralField::Precision,
       Warn,
       TooLarge},
      {"Bessel precision 1e10 before the order",
       TIntegral::Bessel,
       {"1", "1e10", "x"},
       TIntegralField::Precision,
       Warn,
       TooLarge},
      {"Bessel order 1,5",
       TIntegral::Bessel,
       {"1", "1e4", "1,5"},
       TIntegralField::Order,
       Info,
       "V políčku rád Besselovej funkcie \"n\" sa nenachádza žiadne číslo alebo je v ňom viac ako "
       "jeden znak \"-\". Zadajte prosím celé číslo v rátane nuly."},
      {"SiCi x whose terms overflow",
       TIntegral::SiCi,
       {"-9e4931", "1", "0"},
       TIntegralField::X,
       Warn,
       TooBig},
      {"Fresnel t squared overflows",
       TIntegral::Fresnel,
       {"1e3000", "1e4", "0"},
       TIntegralField::X,
       Warn,
       TooBig},
  };
  for (const Case& c : cases) {
    const auto r = model::ValidateIntegralInput(c.which, c.texts, ",");
    // Stops before std::get, which would throw on a valid result and hide the row's label.
    ASSERT_TRUE(std::holds_alternative<model::TIntegralFailure>(r)) << c.what;
    const auto& f = std::get<model::TIntegralFailure>(r);
    EXPECT_EQ(f.field, c.field) << c.what;
    EXPECT_EQ(f.kind, c.kind) << c.what;
    EXPECT_EQ(f.message, c.message) << c.what;
  }
}

// What a passing tab hands on, including the parts that aren't obvious from the failures: a
// precision may be written with an exponent, and the order may stay empty where the integral has
// none.
TEST(IntegralChecks, ValuesOfAValidTab) {
  const auto si = model::ValidateIntegralInput(TIntegral::SiCi, {"2,5", "1e6", ""}, ",");
  ASSERT_TRUE(std::holds_alternative<model::TIntegralInput>(si));
  EXPECT_EQ(std::get<model::TIntegralInput>(si).x, 2.5L);
  EXPECT_EQ(std::get<model::TIntegralInput>(si).N, 1000000);
  // Fresnel and Bessel take x = 0; Bessel reads its order and stays finite for any finite x.
  EXPECT_TRUE(std::holds_alternative<model::TIntegralInput>(
      model::ValidateIntegralInput(TIntegral::Fresnel, {"0", "10", ""}, ",")));
  // x lies just inside long double's range of about 1,19e4932, yet passes for Bessel, while
  // -9e4931 is refused for Si and Ci. The precision 99.9 is cut to 99 rather than rounded, and a
  // negative order is accepted.
  const auto j = model::ValidateIntegralInput(TIntegral::Bessel, {"-1.18e4932", "99.9", "-3"}, ".");
  ASSERT_TRUE(std::holds_alternative<model::TIntegralInput>(j));
  EXPECT_EQ(std::get<model::TIntegralInput>(j).n, -3);
  EXPECT_EQ(std::get<model::TIntegralInput>(j).N, 99);
}
