// SPDX-License-Identifier: GPL-3.0-or-later
// Where the closed forms stop holding: designs inside and outside each formula's region, the
// bound each warning names, and the sentences in either separator.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/DesignWarnings.h"

namespace {

using Kind = model::TDesignWarningKind;

// Starts from the shipped design, so Fmin and k keep valid values and only the four quantities
// that matter here vary. The frequency is given in MHz and stored in Hz; O is in wavelengths and
// alfa in degrees.
model::TDesignInput Design(long double fMHz, long double O, long double alfa, int n) {
  model::TDesignInput in = model::ShippedDesignInput();
  in.f = fMHz * 1000000;
  in.O = O;
  in.Alfa = alfa;
  in.n = n;
  return in;
}

// The README's example: 433,92 MHz, O 0,95, Alfa 12,5°, 7 turns.
model::TDesignInput Example() { return Design(433.92L, 0.95L, 12.5L, 7); }

// Keeps the order in which the warnings are issued, so comparing two lists also checks that order.
// The separator affects the sentences alone, and these are dropped here.
std::vector<Kind> Kinds(const model::TDesignInput& in) {
  std::vector<Kind> kinds;
  for (const model::TDesignWarning& w : model::DesignWarnings(in, ",")) kinds.push_back(w.kind);
  return kinds;
}

TEST(DesignWarnings, ShippedDesignHasNone) {
  EXPECT_TRUE(model::DesignWarnings(model::ShippedDesignInput(), ",").empty());
  // Inside every region, bounds included.
  EXPECT_TRUE(Kinds(Design(1000, 1.0L, 13, 20)).empty());
  // The lowest circumference and pitch together with the highest turn count: each bound is itself
  // allowed.
  EXPECT_TRUE(Kinds(Design(1000, 0.8L, 12.8L, 35)).empty());  // 35·tg 12,8°·0,8 = 6,36 λ
  // The opposite corner. Four is the smallest count above 3, and the length stays just over the
  // lower bound of 1 λ.
  EXPECT_TRUE(Kinds(Design(1000, 1.2L, 14, 4)).empty());      // 4·tg 14°·1,2 = 1,2 λ
}

TEST(DesignWarnings, EachRegion) {
  struct Case {
    model::TDesignInput in;
    std::vector<Kind> kinds;
    const char* what;
  };
  // The regions overlap without being equal, and the rows use the gaps. O = 1,3 is past 1,2 but
  // below 4/3, so the classic gain stays silent; O = 1,4 is past both. Alfa 14,5° is past 14° but
  // within the axial mode's 15°. Three turns are enough for the axial mode but not for the classic
  // gain, which needs more than 3, and at 3·tg 13,5°·1,1 = 0,79 λ the helix is too short for King
  // and Wong.
  const Case cases[] = {
      // 12,5° lies below the 12,8° of King and Wong's measurements, inside Kraus's regions.
      {Example(), {Kind::KingWongPitch}, "the README's example"},
      // O 1,3 with 30 turns: 30·tg 12,5°·1,3 = 8,65 λ long.
      {Design(433.92L, 1.3L, 12.5L, 30),
       {Kind::AxialModeCircumference, Kind::KingWongCircumference, Kind::KingWongPitch,
        Kind::KingWongLength},
       "O 1,3, 30 turns"},
      {Design(433.92L, 0.95L, 20, 7),
       {Kind::AxialModePitch, Kind::ClassicGainPitch, Kind::KingWongPitch},
       "Alfa 20°"},
      {Design(2400, 0.7L, 13.5L, 10),
       {Kind::AxialModeCircumference, Kind::ClassicGainCircumference, Kind::KingWongCircumference},
       "O 0,7"},
      {Design(2400, 1.4L, 13.5L, 10),
       {Kind::AxialModeCircumference, Kind::ClassicGainCircumference, Kind::KingWongCircumference},
       "O 1,4"},
      {Design(2400, 1.1L, 11, 10),
       {Kind::AxialModePitch, Kind::ClassicGainPitch, Kind::KingWongPitch},
       "Alfa 11°"},
      {Design(2400, 1.1L, 14.5L, 10), {Kind::ClassicGainPitch, Kind::KingWongPitch}, "Alfa 14,5°"},
      {Design(2400, 1.1L, 13.5L, 3), {Kind::ClassicGainTurns, Kind::KingWongLength}, "3 turns"},
      {Design(2400, 1.1L, 13.5L, 2),
       {Kind::AxialModeTurns, Kind::ClassicGainTurns, Kind::KingWongLength},
       "2 turns"},
      {Design(2400, 1.1L, 13.5L, 40), {Kind::KingWongLength}, "40 turns: 10,6 λ"},
  };
  for (const Case& c : cases) EXPECT_EQ(Kinds(c.in), c.kinds) << c.what;
}

TEST(DesignWarnings, ValuesAndBounds) {
  const std::vector<model::TDesignWarning> w =
      model::DesignWarnings(Design(433.92L, 1.3L, 12.5L, 30), ",");
  // Stops here on a wrong count, because the lines below index up to w[3].
  ASSERT_EQ(w.size(), 4u);
  EXPECT_EQ(w[0].value, 1.3L);
  // The limit is the bound that was crossed: 1,3 is too large, so it is the upper one, 1,2.
  EXPECT_EQ(w[0].limit, 1.2L);
  EXPECT_EQ(w[2].value, 12.5L);
  EXPECT_EQ(w[2].limit, 12.8L);
  // The expected length, about 8,65 λ, is worked out in double, hence a tolerance where the others
  // compare exactly.
  EXPECT_NEAR(static_cast<double>(w[3].value), 30 * std::tan(12.5 * M_PI / 180) * 1.3, 1e-12);
  EXPECT_EQ(w[3].limit, 8);
  // All three quantities are too small, so each warning must name its lower bound. Two turns are
  // used because at 3 the classic gain's value equals its limit and the strict comparison would
  // fail.
  const std::vector<model::TDesignWarning> low =
      model::DesignWarnings(Design(2400, 0.7L, 11, 2), ",");
  for (const model::TDesignWarning& x : low) EXPECT_LT(x.value, x.limit) << x.text;
  // The axial mode comes first, so the limit is its 0,8 and not the classic gain's 3/4.
  EXPECT_EQ(low.front().limit, 0.8L);
  // More than 3 turns: the bound named is 3.
  const auto turns = model::DesignWarnings(Design(2400, 1.1L, 13.5L, 3), ",");
  EXPECT_EQ(turns[0].kind, Kind::ClassicGainTurns);
  EXPECT_EQ(turns[0].value, 3);
  EXPECT_EQ(turns[0].limit, 3);
}

TEST(DesignWarnings, SentencesNameTheRegionAndItsSource) {
  // Outside on circumference, pitch and length at once: 30·tg 20°·1,3 = 14,19 λ. O = 1,3 is still
  // inside the classic gain's 4/3, so that formula complains of the pitch alone and six sentences
  // result.
  const model::TDesignInput in = Design(433.92L, 1.3L, 20, 30);
  const std::vector<model::TDesignWarning> sk = model::DesignWarnings(in, ",");
  const std::vector<model::TDesignWarning> en = model::DesignWarnings(in, ".");
  // Guards the indexing of both lists below, and shows that the separator doesn't change which
  // warnings appear.
  ASSERT_EQ(sk.size(), en.size());
  std::vector<std::string> texts;
  for (const auto& w : sk) texts.push_back(w.text);
  const std::vector<std::string> expected = {
      "Obvod O = 1,3 λ leží mimo 0,8 až 1,2 λ, kde špirála spoľahlivo vyžaruje v osovom režime "
      "(Kraus): vzorce programu tu neplatia.",
      "Uhol stúpania 20° leží mimo 12° až 15°, pre ktoré Kraus odvodil vzorce osového režimu.",
      "Klasický zisk 15·n·Cλ²·Sλ (Kraus) platí pre uhol stúpania 12° až 14°; 20° leží mimo.",
      "Zisk podľa Kinga a Wonga (IEEE Trans. AP-28, 1980) je odvodený z meraní špirál s obvodom "
      "0,8 až 1,2 λ; O = 1,3 λ leží mimo.",
      "Zisk podľa Kinga a Wonga (IEEE Trans. AP-28, 1980) je odvodený z meraní špirál s uhlom "
      "stúpania 12,8° až 14°; 20° leží mimo.",
      "Zisk podľa Kinga a Wonga (IEEE Trans. AP-28, 1980) je odvodený z meraní špirál dlhých 1 až "
      "8 λ (asi 5 až 35 závitov); táto má 14,19 λ.",
  };
  EXPECT_EQ(texts, expected);
  EXPECT_NE(en[0].text.find("O = 1.3 λ leží mimo 0.8 až 1.2 λ"), std::string::npos) << en[0].text;
  EXPECT_NE(en[4].text.find("12.8° až 14°"), std::string::npos) << en[4].text;
  // The sentence can be built again from a warning's stored values, and must then match the one it
  // already carries.
  for (std::size_t i = 0; i < sk.size(); ++i)
    EXPECT_EQ(model::DesignWarningText(sk[i], ","), sk[i].text);
  // Two turns bring the sentences about the turn count, which the design above can't trigger.
  const auto few = model::DesignWarnings(Design(2400, 1.1L, 13.5L, 2), ",");
  EXPECT_EQ(few[0].text,
            "Počet závitov n = 2 je menší ako 3: osový režim sa nevytvorí a vzorce programu "
            "neplatia (Kraus).");
  EXPECT_EQ(
      few[1].text,
      "Klasický zisk 15·n·Cλ²·Sλ (Kraus) platí pre počet závitov n väčší ako 3; návrh má n = 2.");
  // Index 1, since the axial mode's circumference warning precedes it. These bounds are written as
  // fractions, so they carry no separator.
  const auto wide = model::DesignWarnings(Design(2400, 1.4L, 13.5L, 10), ",");
  EXPECT_EQ(wide[1].text,
            "Klasický zisk 15·n·Cλ²·Sλ (Kraus) platí pre obvod 3/4 až 4/3 λ; O = 1,4 λ leží mimo.");
}

}  // namespace
