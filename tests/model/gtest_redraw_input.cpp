// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of a chart redraw: the floor (dB scale only) and the main window's step.
#include <gtest/gtest.h>

#include <variant>

#include "model/RedrawInput.h"

using model::TMessageKind;
using model::TScale;

// The floor text matters only on the decibel scale: with Absolute even "junk" passes and the
// result is -50. On Decibel the text is parsed with the given separator, and -1000 itself is still
// accepted.
TEST(RedrawChecks, FloorOnTheDecibelScaleOnly) {
  EXPECT_EQ(std::get<long double>(model::CheckRedrawFloor(TScale::Absolute, "junk", ",")), -50);
  EXPECT_EQ(std::get<long double>(model::CheckRedrawFloor(TScale::Decibel, "-3,5", ",")), -3.5L);
  EXPECT_EQ(std::get<long double>(model::CheckRedrawFloor(TScale::Decibel, "-1000", ",")), -1000);
  struct Case {
    const char* text;
    TMessageKind kind;
  };
  // The first two texts do not parse, "-3.5" because the separator is a comma, and give
  // mtInformation. The last two are numbers outside the range and give mtWarning: -3 is already
  // too high, though -3,5 passes above.
  for (const Case c :
       {Case{"--5", TMessageKind::mtInformation}, Case{"-3.5", TMessageKind::mtInformation},
        Case{"-3", TMessageKind::mtWarning}, Case{"-1000,5", TMessageKind::mtWarning}}) {
    const auto r = model::CheckRedrawFloor(TScale::Decibel, c.text, ",");
    // Stops here on an accepted value, because std::get on the wrong alternative would throw.
    ASSERT_TRUE(std::holds_alternative<model::TRedrawFailure>(r)) << c.text;
    EXPECT_EQ(std::get<model::TRedrawFailure>(r).kind, c.kind) << c.text;
  }
  EXPECT_EQ(
      std::get<model::TRedrawFailure>(model::CheckRedrawFloor(TScale::Decibel, "", ",")).message,
      "V políčku: \"Mimimálna hodnota F(theta)\" sa nachádza neplatný znak. F(theta) zmeníte "
      "v nastaveniach.");
}

// Both 36 and 0.0001 are accepted, while 0 and 36,5 parse but are refused for their size.
TEST(RedrawChecks, StepWithinItsRange) {
  EXPECT_EQ(std::get<long double>(model::CheckRedrawStep("36", ",")), 36);
  EXPECT_EQ(std::get<long double>(model::CheckRedrawStep("0.0001", ".")), 0.0001L);
  EXPECT_EQ(std::get<model::TRedrawFailure>(model::CheckRedrawStep("0", ",")).message,
            "Najmenší krok uhla \"k\" musí byť kladné reálne číslo väčšie ako 0 a mešie ako 37.");
  EXPECT_EQ(std::get<model::TRedrawFailure>(model::CheckRedrawStep("36,5", ",")).kind,
            TMessageKind::mtWarning);
  EXPECT_EQ(std::get<model::TRedrawFailure>(model::CheckRedrawStep("x", ",")).message,
            "V políčku: \"Najmenší krok uhla\" sa nachádza neplatný znak.");
}
