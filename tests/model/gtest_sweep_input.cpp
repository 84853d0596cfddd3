// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep's checks over its texts: every step in the order Start makes it, with the field it
// names, its kind and its message; the floor's bounds; values and plans that cannot be held.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "model/FloorRule.h"
#include "model/SweepInput.h"

using model::TMessageKind;
using model::TSweepField;
using model::TSweepParameter;

namespace {

// Texts that pass every check, so a case fails for what it changes and nothing else. Delay and
// Decibel are left unset here; the cases count on both starting off, which keeps DelayMs and Fmin
// unread until a case turns them on.
model::TSweepOptionTexts Options() {
  model::TSweepOptionTexts t;
  t.DelayMs = "10";
  t.Fmin = "-50";
  t.PK = "1";
  t.PU = "36";
  t.ParameterChosen = true;
  return t;
}

// One set of texts that serves all three parameters: each start lies below its end and the pitch
// angles stay under 90. "0,5" is one half, because the tests pass a comma as separator. A
// parameter that is not swept takes its fixed value from its From text.
model::TSweepRangeTexts Range() {
  model::TSweepRangeTexts t;
  t.CircumferenceFrom = "0,5";
  t.CircumferenceTo = "5";
  t.PitchFrom = "5";
  t.PitchTo = "20";
  t.TurnsFrom = "3";
  t.TurnsTo = "50";
  return t;
}

// The outcome a case must give. The message is compared whole, so a change of wording, spacing or
// punctuation in the model has to be made here too.
struct Expected {
  TSweepField field;
  TMessageKind kind;
  std::string message;
};

// A template because options, ranges and plans come back as different variants that share the
// failure alternative. The ASSERT leaves this helper before std::get could throw on a success; the
// caller's loop then goes on with its next case.
template <typename Result>
void ExpectFailure(const Result& r, const Expected& e, const std::string& what) {
  ASSERT_TRUE(std::holds_alternative<model::TSweepInputFailure>(r)) << what;
  const auto& f = std::get<model::TSweepInputFailure>(r);
  EXPECT_EQ(f.field, e.field) << what;
  EXPECT_EQ(f.kind, e.kind) << what;
  EXPECT_EQ(f.message, e.message) << what;
}

// In these tables Info goes with a text that holds no number and with a parameter not chosen, Warn
// with a number that breaks a limit.
const TMessageKind Info = TMessageKind::mtInformation, Warn = TMessageKind::mtWarning;
const std::string BadPK = "Počet krokov musí byť kladné celé číslo väčšie ako 0.";
const std::string BadFmin = "Minimálna hodnota F(theta) musí byť v rozsahu (-1000 až -3)dB.";
const std::string NoFmin =
    "V políčku: \"Fmin\" sa nenachádza žiadne číslo alebo je v ňom viac ako jeden znak \"-\".";

}  // namespace

TEST(SweepOptions, ChecksInOrder) {
  struct Case {
    const char* what;
    // Changes a fresh copy of the passing texts. The generic lambdas spare the table from
    // repeating the parameter's type.
    std::function<void(model::TSweepOptionTexts&)> set;
    Expected e;
  };
  const std::vector<Case> cases = {
      {"delay empty",
       [](auto& t) {
         t.Delay = true;
         t.DelayMs = "";
       },
       {TSweepField::DelayMs, Info,
        "V políčku: \"Oneskorenie\" sa nenachádza žiadne číslo. Zadajte prosím kladné celé "
        "číslo."}},
      {"delay 0 before a bad floor",
       [](auto& t) {
         // Two bad texts at once: the floor "x" alone would be reported on Floor, so a failure on
         // DelayMs shows that the delay is checked first and that checking stops there.
         t.Delay = true;
         t.DelayMs = "0";
         t.Decibel = true;
         t.Fmin = "x";
       },
       {TSweepField::DelayMs, Warn, "Oneskorenie musí byť kladné celé číslo väčšie ako 0."}},
      {"floor --5",
       [](auto& t) {
         t.Decibel = true;
         t.Fmin = "--5";
       },
       {TSweepField::Floor, Info, NoFmin}},
      {"floor -2,9",
       [](auto& t) {
         // Reads as -2.9, a proper number just above the upper end of -3, hence Warn with the
         // range message where "--5" gets Info.
         t.Decibel = true;
         t.Fmin = "-2,9";
       },
       {TSweepField::Floor, Warn, BadFmin}},
      {"floor -1001",
       [](auto& t) {
         t.Decibel = true;
         t.Fmin = "-1001";
       },
       {TSweepField::Floor, Warn, BadFmin}},
      {"floor -3 and -1000 pass",
       [](auto& t) {
         // -3 itself is allowed. A floor that passes leaves no trace in a failure, so PK is made
         // bad as well: the failure moving on to StepCount is the proof. The lower end, -1000, is
         // tried after the loop.
         t.Decibel = true;
         t.Fmin = "-3";
         t.PK = "0";
       },
       {TSweepField::StepCount, Warn, BadPK}},
      {"unused delay and floor ignored",
       [](auto& t) {
         // With Delay and Decibel off, neither the empty delay nor the floor "abc" is read, and
         // the empty PK is the first text to fail.
         t.DelayMs = "";
         t.Fmin = "abc";
         t.PK = "";
       },
       {TSweepField::StepCount, Info,
        "V políčku: \"Počet krokov\" sa nenachádza žiadne číslo. Zadajte prosím kladné celé "
        "číslo."}},
      {"PK -1", [](auto& t) { t.PK = "-1"; }, {TSweepField::StepCount, Warn, BadPK}},
      {"PU 35",
       [](auto& t) { t.PU = "35"; },
       {TSweepField::AnglePrecision, Warn,
        "Presnosť uhla musí byť kladné celé číslo. Minimálna hodnota je 36."}},
      {"no parameter",
       [](auto& t) { t.ParameterChosen = false; },
       {TSweepField::None, Info,
        "Prosím zvoľte parameter antény, ktorý sa pri simulácií bude meniť v rozsahu zadaných "
        "hodnôt."}},
  };
  for (const Case& c : cases) {
    // Built anew for each case, so one case's changes cannot reach the next.
    auto t = Options();
    c.set(t);
    ExpectFailure(model::ValidateSweepOptions(t, ","), c.e, c.what);
  }
  // The passing side, with both numbers at their limits: the floor at -1000, where -1001 fails,
  // and PU at 36, where 35 fails.
  auto t = Options();
  t.Decibel = true;
  t.Fmin = "-1000";
  const auto ok = model::ValidateSweepOptions(t, ",");
  ASSERT_TRUE(std::holds_alternative<model::TSweepOptions>(ok));
  EXPECT_EQ(std::get<model::TSweepOptions>(ok).Fmin, -1000);
  EXPECT_EQ(std::get<model::TSweepOptions>(ok).PU, 36);
}

TEST(SweepRange, ChecksInTheOrderOfEachBlock) {
  struct Case {
    // The swept parameter. It decides which texts are read as a range and which as fixed values,
    // and in what order.
    TSweepParameter p;
    std::function<void(model::TSweepRangeTexts&)> set;
    Expected e;
  };
  // Two limits are easy to miss here. "1E4932" fits an 80-bit long double but lies far beyond a
  // double's largest value, about 1.8E308; it gets the same Warn as a number that is not positive.
  // An end pitch angle of exactly 90 is refused, since the limit is strict.
  const std::vector<Case> cases = {
      // O: its range, then the fixed Alfa and N.
      {TSweepParameter::O,
       [](auto& t) {
         // Both ends are empty and the start is named, so the start is read before the end.
         t.CircumferenceFrom = "";
         t.CircumferenceTo = "";
       },
       {TSweepField::CircumferenceFrom, Info,
        "V políčku: \"Počiatočná hodnota obvodu špirály\" sa nenachádza žiadne číslo."}},
      {TSweepParameter::O,
       [](auto& t) {
         // Equal ends are refused as well: the end must be greater than the start, and the failure
         // points at the end field.
         t.CircumferenceFrom = "20";
         t.CircumferenceTo = "20";
       },
       {TSweepField::CircumferenceTo, Warn,
        "Konečná hodnota obvodu špirály musí byť väčšia ako počiatočná hodnota obvodu "
        "špirály."}},
      {TSweepParameter::O,
       [](auto& t) {
         // Pitch and turns are both bad and pitch is named: in the O block the fixed Alfa comes
         // before the fixed N.
         t.PitchFrom = "0";
         t.TurnsFrom = "";
       },
       {TSweepField::PitchFrom, Warn,
        "Hodnota uhla stúpania závitu musí byť kladné reálne číslo väčšie ako 0."}},
      {TSweepParameter::O,
       [](auto& t) { t.TurnsFrom = "1E4932"; },
       {TSweepField::TurnsFrom, Warn,
        "Hodnota počtu závitov musí byť kladné reálne číslo väčšie ako 0."}},
      // Alfa: the fixed O and N first, then its range, below 90°.
      {TSweepParameter::Alfa,
       [](auto& t) {
         // The empty fixed N is named although the swept pitch has an empty start too, so in this
         // block the fixed values come before the range.
         t.TurnsFrom = "";
         t.PitchFrom = "";
       },
       {TSweepField::TurnsFrom, Info, "V políčku: \"Počet závitov\" sa nenachádza žiadne číslo."}},
      {TSweepParameter::Alfa,
       [](auto& t) { t.PitchTo = "90"; },
       {TSweepField::PitchTo, Warn, "Konečná hodnota uhla stúpania závitumusí byť menšia ako 90°"}},
      {TSweepParameter::Alfa,
       [](auto& t) { t.PitchTo = ""; },
       {TSweepField::PitchTo, Info,
        "V políčku: \"Konečná hodnota uhla stúpania zaávitu\" sa nenachádza žiadne číslo."}},
      // N: the fixed O and Alfa, then its range.
      {TSweepParameter::N,
       [](auto& t) { t.CircumferenceFrom = "1e4932"; },
       {TSweepField::CircumferenceFrom, Warn,
        "Počiatočná hodnota obvodu špirály musí byť kladné reálne číslo väčšie ako 0."}},
      {TSweepParameter::N,
       [](auto& t) {
         // 7 and 3 are each fine alone; the comparison of the two fails, and the end field takes
         // the blame.
         t.TurnsFrom = "7";
         t.TurnsTo = "3";
       },
       {TSweepField::TurnsTo, Warn,
        "Konečná hodnota počtu závitov musí byť väčšia ako počiatočná hodnota počtu závitov."}},
  };
  for (const Case& c : cases) {
    auto t = Range();
    c.set(t);
    // The label gives the block's number alone, and several cases share a block; the field and
    // message in the output tell them apart.
    ExpectFailure(model::ValidateSweepRange(c.p, t, ","), c.e, "block " + std::to_string(int(c.p)));
  }
  // A fixed pitch angle has no upper bound in the O and N blocks.
  auto t = Range();
  t.PitchFrom = "95";
  EXPECT_TRUE(std::holds_alternative<model::TSweepRange>(
      model::ValidateSweepRange(TSweepParameter::O, t, ",")));
}

TEST(SweepRange, PlansThatCannotBeCountedBlameTheEndField) {
  auto t = Range();
  // 1e308 still fits a double, so the range itself validates and the refusal has to come from
  // PlanSweep.
  t.TurnsTo = "1e308";
  t.WholeN = true;
  const auto r = model::ValidateSweepRange(TSweepParameter::N, t, ",");
  // std::get below throws if the range was refused, so the test stops here in that case.
  ASSERT_TRUE(std::holds_alternative<model::TSweepRange>(r));
  ExpectFailure(model::PlanSweep(TSweepParameter::N, std::get<model::TSweepRange>(r), 1),
                {TSweepField::TurnsTo, Warn,
                 "Simulácia môže mať najviac 2147483648 krokov. Zadajte prosím menšiu konečnú "
                 "hodnotu."},
                "whole turns to 1e308");
  // Validated again because r was made from texts with WholeN set. Without whole turns the same
  // huge range needs just two runs, as the width no longer decides the count.
  t.WholeN = false;
  const auto fractional = model::ValidateSweepRange(TSweepParameter::N, t, ",");
  const auto plan =
      model::PlanSweep(TSweepParameter::N, std::get<model::TSweepRange>(fractional), 1);
  ASSERT_TRUE(std::holds_alternative<model::TSweepPlan>(plan));
  EXPECT_EQ(std::get<model::TSweepPlan>(plan).Count, 2);
}

// One floor rule, two sets of bounds: -3 is out for the charts and in for the sweep.
TEST(FloorRule, BoundsAsParameters) {
  struct Case {
    long double Fmin;
    bool chart, sweep;
  };
  // The neighbours pin down both ends. -1000 is in for both sets and -1000.0001 out; -3.0001 is in
  // for both and -2.9 out. Exactly -3 is the one value here that tells the two sets apart.
  for (const Case c : {Case{-3, false, true}, Case{-3.0001L, true, true}, Case{-1000, true, true},
                       Case{-1000.0001L, false, false}, Case{-2.9L, false, false}}) {
    EXPECT_EQ(model::FloorInRange(c.Fmin, model::ChartFloor), c.chart) << double(c.Fmin);
    EXPECT_EQ(model::FloorInRange(c.Fmin, model::SweepFloor), c.sweep) << double(c.Fmin);
  }
}
