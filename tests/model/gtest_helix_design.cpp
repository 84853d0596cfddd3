// SPDX-License-Identifier: GPL-3.0-or-later
// The design equations against references worked out independently to 25 digits.
#include <gtest/gtest.h>

#include <cmath>

#include "model/Constants.h"
#include "model/HelixDesign.h"
#include "platform/text/NumberText.h"

namespace {

// Fills all six fields itself, so the references below don't depend on what the shipped design
// happens to be.
model::TDesignInput Input(long double fMHz, long double O, long double alfa, int n) {
  model::TDesignInput in;
  in.Fmin = -50;
  in.f = fMHz * 1000000;
  in.O = O;
  in.Alfa = alfa;
  in.n = n;
  in.k = 0.1L;
  return in;
}

std::string Text(long double v) { return numtext::FloatToStr(v, ","); }

struct Expected {
  const char* name;
  long double reference;  // to 25 significant digits
  const char* text;       // its 15-digit text
};

// Ten turns link several of the values: L is ten times RZ, and LV ten times LZ. SinN is
// sin(90°/10) = sin 9°.
TEST(HelixDesign, DefaultsMatchTheEquationsToTheLastShownDigit) {
  const auto d = model::ComputeHelixDesign(Input(2400, 1.1L, 13.5L, 10));
  const auto o = model::DesignOutputs(d, 10);
  const Expected cases[] = {
      {"G", 16.80623052170199544121337L, "16,806230521702"},
      {"R", 154.0L, "154"},
      {"L", 33.01082937351595539801841L, "33,010829373516"},
      {"D", 4.376760935027121733644303L, "4,37676093502712"},
      {"Lambda", 0.125L, "0,125"},
      {"RZ", 3.301082937351595539801841L, "3,3010829373516"},
      {"LZ", 14.14070891289661750540424L, "14,1407089128966"},
      {"LV", 141.4070891289661750540424L, "141,407089128966"},
      {"DR", 9.375L, "9,375"},
      {"SinN", 0.1564344650402308690101053L, "0,156434465040231"},
      {"P", 0.8608692021602897945706334L, "0,86086920216029"},
  };
  // Paired with the table by index, so both lists must keep the same order.
  const long double got[] = {o.G, o.R, o.L, o.D, o.Lambda, o.RZ, o.LZ, o.LV, o.DR, d.SinN, d.P};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    // EXPECT_NEAR works in double, and this tolerance is finer than double's spacing, so both
    // sides must round to the same double.
    EXPECT_NEAR(got[i], cases[i].reference, std::fabs(cases[i].reference) * 1e-17L);
    EXPECT_EQ(Text(got[i]), cases[i].text);
  }
}

// Exact only if the speed of light is taken as 3·10^8 m/s: 3·10^8 / 3·10^8 = 1.
TEST(HelixDesign, FrequencyOf300GivesAWavelengthOfOne) {
  const auto d = model::ComputeHelixDesign(Input(300, 1, 13.5L, 10));
  EXPECT_EQ(d.Lambda, 1.0L);
  EXPECT_EQ(Text(d.Lambda), "1");
}

// With one turn the sine is that of 90°, and (2n + 1) / 2n becomes 1,5. For ten turns the same
// term is 1,05.
TEST(HelixDesign, OneTurn) {
  const auto d = model::ComputeHelixDesign(Input(2400, 1.1L, 13.5L, 1));
  EXPECT_EQ(d.SinN, 1.0L);
  EXPECT_EQ(d.P, (d.LZ / d.Lambda) / (d.RZ / d.Lambda + 1.5L));
}

// Near 90° the tangent is about 5,7·10^7, so the spacing dwarfs the circumference; near 0° it is
// about 1,7·10^-8, which puts the gain near -54,6 dB, negative but finite.
TEST(HelixDesign, ExtremePitchAnglesStayFinite) {
  const auto steep = model::ComputeHelixDesign(Input(2400, 1.1L, 89.999999L, 10));
  EXPECT_TRUE(std::isfinite(steep.G));
  EXPECT_GT(steep.RZ, 1000 * steep.C);
  const auto flat = model::ComputeHelixDesign(Input(2400, 1.1L, 0.000001L, 10));
  EXPECT_TRUE(std::isfinite(flat.G));
  EXPECT_LT(flat.G, -50);
}

}  // namespace
