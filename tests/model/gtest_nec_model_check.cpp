// SPDX-License-Identifier: GPL-3.0-or-later
// The NEC-2 model check: each finding on the model that shows it, none on the shipped one, and
// the Slovak sentences with their numbers in either separator.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "model/NecModelCheck.h"

namespace {

using Kind = model::TNecFindingKind;

model::TDesignInput Shipped() { return model::ShippedDesignInput(); }

// λ = 0,125 m; a helix segment 1,1 λ / cos 13,5° / 20 = 0,05657 λ; spacing 33,01 mm.
constexpr double Lambda = 0.125;
const double HelixSegmentLambda = 1.1 / std::cos(13.5 * M_PI / 180) / 20;

model::TNecModelOptions Options(double wireLambda = 0.016) {
  model::TNecModelOptions o = model::NecDefaultOptions(Shipped());
  o.wireDiameterMm = wireLambda * Lambda * 1000;
  return o;
}

TEST(NecModelCheck, ShippedModelIsSound) {
  EXPECT_TRUE(model::NecModelCheck(Shipped(), Options()).empty());
  for (const double average : {0.95, 0.996, 1.0, 1.05})
    EXPECT_TRUE(model::NecModelCheck(Shipped(), Options(), average).empty()) << average;
  // The grid's cells, 0,058 λ, stay under λ/10 up to the band's top, 4/3 λ round.
  EXPECT_TRUE(model::NecModelCheck(Shipped(), Options(), 1.0, 2400 * 4 / 3.0 / 1.1).empty());
  for (const auto reflector : {model::TNecReflector::Cup, model::TNecReflector::Ground}) {
    model::TNecModelOptions o = Options();
    o.reflector = reflector;
    EXPECT_TRUE(model::NecModelCheck(Shipped(), o, 1.0).empty());
  }
}

struct Expected {
  Kind kind;
  double value, limit;
};

void ExpectFindings(const std::vector<model::TNecFinding>& found,
                    const std::vector<Expected>& expected, const char* what) {
  ASSERT_EQ(found.size(), expected.size()) << what;
  for (std::size_t i = 0; i < found.size(); ++i) {
    EXPECT_EQ(found[i].kind, expected[i].kind) << what;
    EXPECT_NEAR(found[i].value, expected[i].value, 1e-6 * std::fabs(expected[i].value)) << what;
    EXPECT_NEAR(found[i].limit, expected[i].limit, 1e-9 * expected[i].limit) << what;
  }
}

TEST(NecModelCheck, Findings) {
  // A 0,05 λ wire: the helix's segment is 2,26 radii and the feed's 1,6; the average 1,36.
  ExpectFindings(model::NecModelCheck(Shipped(), Options(0.05), 1.3581),
                 {{Kind::SegmentShort, 0.04 / 0.025, 4}, {Kind::AverageGain, 1.3581, 1.05}},
                 "0,05 λ wire");
  // 0,03 λ: the helix's segment 3,77 radii, the feed 2,67.
  ExpectFindings(model::NecModelCheck(Shipped(), Options(0.03)),
                 {{Kind::SegmentShort, 0.04 / 0.015, 4}}, "0,03 λ wire");
  ExpectFindings(model::NecModelCheck(Shipped(), Options(), 0.9408),
                 {{Kind::AverageGain, 0.9408, 0.95}}, "thin wire's average");
  // A wire as thick as the turns are apart: the deck is refused, the check says why.
  model::TNecModelOptions thick = Options();
  thick.wireDiameterMm = 34;
  const double spacingMm = std::tan(13.5 * M_PI / 180) * 1.1 * Lambda * 1000;
  ExpectFindings(model::NecModelCheck(Shipped(), thick, 1.2), {{Kind::WireThick, 34, spacingMm}},
                 "wire as thick as the spacing");
  // Eight segments a turn are 0,141 λ each; twelve 0,094 λ, too long only at the band's top.
  model::TNecModelOptions coarse = Options();
  coarse.segmentsPerTurn = 8;
  ExpectFindings(model::NecModelCheck(Shipped(), coarse),
                 {{Kind::SegmentLong, HelixSegmentLambda * 20 / 8, 0.1}}, "8 a turn");
  coarse.segmentsPerTurn = 12;
  EXPECT_TRUE(model::NecModelCheck(Shipped(), coarse).empty());
  const double top = 2400 * 4 / 3.0 / 1.1;
  ExpectFindings(model::NecModelCheck(Shipped(), coarse, std::nullopt, top),
                 {{Kind::SegmentLong, HelixSegmentLambda * 20 / 12 * top / 2400, 0.1}},
                 "12 a turn at the band's top");
  // A feed 0,004 λ high is one segment of 0,5 radius.
  model::TNecModelOptions low = Options();
  low.feedHeightLambda = 0.004;
  ExpectFindings(model::NecModelCheck(Shipped(), low), {{Kind::SegmentShort, 0.5, 4}}, "low feed");
  // Any other refusal has no findings: the deck's message says it.
  model::TDesignInput broken = Shipped();
  broken.O = 0;
  EXPECT_TRUE(model::NecModelCheck(broken, Options(), 2.0).empty());
}

TEST(NecModelCheck, SentencesCarryTheNumbers) {
  struct Case {
    model::TNecFinding finding;
    const char* sk;
    const char* en;
  };
  const Case cases[] = {
      {{Kind::SegmentShort, 1.6, 4},
       "Najkratší segment má iba 1,6 polomeru svojho vodiča, menej ako 4: vodič je na model "
       "NEC-2 príliš hrubý a zisk aj impedancia sú menej spoľahlivé.",
       "1.6 polomeru"},
      {{Kind::SegmentLong, 0.14142, 0.1},
       "Najdlhší segment meria 0,141 λ, viac ako 0,1 λ: model je rozdelený príliš nahrubo a jeho "
       "výsledky sú menej spoľahlivé.",
       "0.141 λ, viac ako 0.1 λ"},
      {{Kind::AverageGain, 1.3581, 1.05},
       "Priemerný zisk cez celú guľu je 1,36 namiesto 1 (dobrý model 0,95 až 1,05): nec2c udáva "
       "zisky o 1,3 dB vyššie; opravené zisky to odčítajú, impedancia však nie je spoľahlivá.",
       "je 1.36 namiesto 1 (dobrý model 0.95 až 1.05): nec2c udáva zisky o 1.3 dB vyššie"},
      {{Kind::AverageGain, 0.9408, 0.95},
       "Priemerný zisk cez celú guľu je 0,941 namiesto 1 (dobrý model 0,95 až 1,05): nec2c udáva "
       "zisky o 0,27 dB nižšie; opravené zisky to odčítajú, impedancia však nie je spoľahlivá.",
       "o 0.27 dB nižšie"},
      {{Kind::WireThick, 34, 33.0108},
       "Vodič s priemerom 34 mm nie je tenší ako rozostup závitov 33,01 mm: závity by sa dotýkali "
       "a NEC-2 ich nevie modelovať.",
       "34 mm nie je tenší ako rozostup závitov 33.01 mm"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(model::NecFindingText(c.finding, ","), c.sk);
    const std::string en = model::NecFindingText(c.finding, ".");
    EXPECT_NE(en.find(c.en), std::string::npos) << en;
  }
}

}  // namespace
