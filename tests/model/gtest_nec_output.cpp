// SPDX-License-Identifier: GPL-3.0-or-later
// nec2c's output read back: real outputs of the shipped design (trimmed to what the tests need,
// under nec/), a failed run, and small texts for the edges; the figures derived from them, the
// circular handedness above all.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "model/NecGainCorrection.h"
#include "model/NecOutput.h"
#include "support/DesktopLocale.h"

namespace {

std::string Fixture(const char* name) {
  const auto path = std::filesystem::path(__FILE__).parent_path() / "nec" / name;
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file.good()) << path;
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The message of an output that is refused, as the model words it.
std::string Why(std::string_view out, std::string_view err = {}) {
  return model::FillMessage(model::ParseNecOutput(out, err).message);
}

model::TNecOutput Parsed(const std::string& text) {
  const model::TNecParseResult r = model::ParseNecOutput(text);
  EXPECT_TRUE(r.output.has_value()) << model::FillMessage(r.message);
  return r.output.value_or(model::TNecOutput{});
}

// The shipped design's run: 2400 MHz, φ = 0° in 2° steps and φ = 90° in 10° steps over ±90°.
TEST(NecOutput, ReadsTheShippedDesignsRun) {
  const std::string problem = UseDesktopLocale();  // numbers read alike under a comma locale
  ASSERT_TRUE(problem.empty()) << problem;
  const model::TNecOutput out = Parsed(Fixture("default_2400.out"));
  std::setlocale(LC_ALL, "C");
  ASSERT_EQ(out.frequencies.size(), 1u);
  const model::TNecFrequency& f = out.frequencies[0];
  EXPECT_EQ(f.mhz, 2400);
  ASSERT_TRUE(f.impedance);
  EXPECT_EQ(f.impedance->real(), 168.40);
  EXPECT_EQ(f.impedance->imag(), -26.032);
  ASSERT_EQ(f.pattern.size(), 91u + 19u);
  const model::TNecPatternRow& first = f.pattern.front();
  EXPECT_EQ(first.theta, -90);
  EXPECT_EQ(first.phi, 0);
  EXPECT_EQ(first.verticalDb, -10.65);
  EXPECT_EQ(first.horizontalDb, -8.04);
  EXPECT_EQ(first.totalDb, -6.14);
  EXPECT_EQ(first.axialRatio, 0.0062);
  EXPECT_EQ(first.tiltDeg, -53.49);
  EXPECT_EQ(first.sense, model::TNecSense::Right);
  EXPECT_EQ(first.eThetaMagnitude, 0.12235);
  EXPECT_EQ(first.eThetaPhaseDeg, 179.26);
  EXPECT_EQ(first.ePhiMagnitude, 0.16527);
  EXPECT_EQ(first.ePhiPhaseDeg, 0.01);
  EXPECT_EQ(f.pattern.back().phi, 90);
}

TEST(NecOutput, ShippedDesignIsRightHandCircularOnTheAxis) {
  const model::TNecFrequency f = Parsed(Fixture("default_2400.out")).frequencies.at(0);
  EXPECT_EQ(model::NecHighestGain(f), 13.19);
  const auto axis = model::NecAxis(f);
  ASSERT_TRUE(axis);
  EXPECT_EQ(axis->sense, model::TNecSense::Right);  // as nec2c's SENSE column says
  EXPECT_NEAR(axis->rhcpDbic, 13.18, 0.01);
  EXPECT_NEAR(axis->lhcpDbic, -11.78, 0.02);
  // nec2c's own ratio on the axis, 0,8931 (minor over major), is 0,98 dB.
  EXPECT_NEAR(axis->axialRatioDb, 20 * std::log10(1 / 0.8931), 0.01);
  // The same split from the total gain and nec2c's axial ratio r: the circular parts'
  // amplitudes go as 1 + r and 1 - r.
  const double r = 0.8931, total = 13.19;
  EXPECT_NEAR(axis->rhcpDbic, total + 10 * std::log10((1 + r) * (1 + r) / (2 * (1 + r * r))), 0.01);
  EXPECT_NEAR(axis->lhcpDbic, total + 10 * std::log10((1 - r) * (1 - r) / (2 * (1 + r * r))), 0.05);
}

TEST(NecOutput, BeamwidthsOfTheShippedDesign) {
  const model::TNecFrequency f = Parsed(Fixture("default_2400.out")).frequencies.at(0);
  const model::TNecBeamwidths beam = model::NecBeamwidths(f, 0);
  // Peak 13,19 dB at θ = 0; 10,19 dB is crossed between 16° (10,31) and 18° (9,44) on the
  // φ = 180° side and between 16° (10,80) and 18° (10,01) on the φ = 0° side.
  ASSERT_TRUE(beam.halfPower);
  EXPECT_NEAR(*beam.halfPower, (16 + 2 * 0.61 / 0.79) + (16 + 2 * 0.12 / 0.87), 1e-9);
  // The nulls: -14,50 dB at -34° and -7,85 dB at 34°.
  ASSERT_TRUE(beam.firstNull);
  EXPECT_EQ(*beam.firstNull, 68);
}

TEST(NecOutput, VswrAgainstTheLine) {
  const std::complex<double> z(168.40, -26.032);
  // |Z - 50| = 121,228, |Z + 50| = 219,946: Γ = 0,55117.
  EXPECT_NEAR(model::NecVswr(z, 50).value(), 3.4561, 1e-3);
  EXPECT_NEAR(model::NecVswr(z, 150).value(), 1.2217, 1e-3);
  EXPECT_EQ(model::NecVswr({75, 0}, 75), 1);
  EXPECT_EQ(model::NecVswr({0, 0}, 50), std::numeric_limits<double>::infinity());
  EXPECT_EQ(model::NecVswr({-50, 0}, 50), std::numeric_limits<double>::infinity());
  EXPECT_FALSE(model::NecVswr(z, 0));
  EXPECT_FALSE(model::NecVswr(z, -50));
  EXPECT_FALSE(model::NecVswr(z, std::nan("")));
}

TEST(NecOutput, BandRunGivesEachFrequency) {
  const model::TNecOutput out = Parsed(Fixture("band_two.out"));
  ASSERT_EQ(out.frequencies.size(), 2u);
  EXPECT_EQ(out.frequencies[0].mhz, 1636.4);
  EXPECT_EQ(out.frequencies[1].mhz, 1703.3);
  EXPECT_EQ(out.frequencies[0].impedance->real(), 196.89);
  EXPECT_EQ(out.frequencies[1].impedance->imag(), -15.061);
  EXPECT_EQ(out.frequencies[0].pattern.size(), 13u);
  EXPECT_EQ(out.frequencies[1].pattern.size(), 13u);
  const model::TNecFigures figures = model::NecFiguresAt(out.frequencies[1], 50);
  EXPECT_EQ(figures.mhz, 1703.3);
  EXPECT_TRUE(figures.vswr);
  EXPECT_EQ(figures.axis->sense, model::TNecSense::Right);
  EXPECT_TRUE(figures.beam.halfPower);
  EXPECT_FALSE(figures.beam.firstNull);  // the trimmed cut ends at ±60° before the null
}

TEST(NecOutput, FailedRunQuotesNec2cs) {
  const model::TNecParseResult r = model::ParseNecOutput(Fixture("broken_tag.out"));
  EXPECT_FALSE(r.output);
  EXPECT_EQ(model::FillMessage(r.message), "nec2c skončil: \"NO SEGMENT HAS AN ITAG OF 99\"");
}

TEST(NecOutput, CardErrorsAndStandardError) {
  const std::string card =
      "  GEOMETRY DATA CARD \"GW\" ERROR:\n  NON-NUMERICAL CHARACTER 'x' IN FLOAT FIELD AT "
      "CHAR. 26.\n";
  EXPECT_EQ(Why(card),
            "nec2c skončil: \"GEOMETRY DATA CARD \"GW\" ERROR: NON-NUMERICAL CHARACTER 'x' IN "
            "FLOAT FIELD AT CHAR. 26.\"");
  const std::string cut = "     TOTAL SEGMENTS USED: 0   SEGMENTS IN A SYMMETRIC CELL: 0";
  EXPECT_EQ(Why(cut, "\nnec2c: floating point exception\n"),
            "nec2c skončil: \"nec2c: floating point exception\"");
  EXPECT_EQ(Why("", "nec2c: in.nec: No such file or directory\n"),
            "nec2c nezapísal žiadny výstup: \"nec2c: in.nec: No such file or directory\"");
  EXPECT_EQ(Why(""), "nec2c nezapísal žiadny výstup.");
  EXPECT_EQ(model::NecErrorLine("a\n\n  LAST LINE \r\n\n"), "LAST LINE");
}

const char* const Source =
    "                        --------- ANTENNA INPUT PARAMETERS ---------\n"
    "  TAG   SEG       VOLTAGE (VOLTS)         CURRENT (AMPS)         IMPEDANCE (OHMS)\n"
    "  No:   No:     REAL      IMAGINARY     REAL      IMAGINARY     REAL      IMAGINARY\n"
    "    1     6  1.0000E+00  0.0000E+00  9.0760E-03 -5.1096E-03  8.3664E+01  4.7101E+01  "
    "9.0760E-03 -5.1096E-03  4.5380E-03\n\n";
const char* const Pattern =
    "                             ---------- RADIATION PATTERNS -----------\n\n"
    "  THETA      PHI       VERTC    HORIZ    TOTAL       AXIAL      TILT  SENSE   MAGNITUDE\n"
    "    0.00      0.00   -999.99  -999.99  -999.99      0.0000      0.00         0.0000E+00"
    "      0.00  0.0000E+00      0.00\n"
    "   90.00      0.00      2.17  -999.99     2.17      0.0000      0.00 LINEAR  6.6936E-01"
    "     57.09  0.0000E+00      0.00\n\n";
const char* const End = "\n  TOTAL RUN TIME: 0 msec\n";

TEST(NecOutput, MissingSections) {
  const std::string frequency = "   FREQUENCY : 2.9979E+02 MHz\n";
  EXPECT_EQ(Why(frequency + Source + End),
            "Výstup nec2c neobsahuje vyžarovací diagram.");
  EXPECT_EQ(Why(frequency + Pattern + End),
            "Výstupu nec2c chýbajú vstupné parametre antény pri 299.79 MHz.");
  EXPECT_EQ(Why(std::string("nothing\n") + End),
            "Výstup nec2c neobsahuje žiadny kmitočet.");
  EXPECT_EQ(Why(frequency + Source + Pattern),
            "nec2c skončil: \"90.00      0.00      2.17  -999.99     2.17      0.0000      0.00 "
            "LINEAR  6.6936E-01     57.09  0.0000E+00      0.00\"");
}

TEST(NecOutput, RowsWithoutFieldOrSense) {
  const model::TNecOutput out =
      Parsed(std::string("   FREQUENCY : 2.9979E+02 MHz\n") + Source + Pattern + End);
  const model::TNecFrequency& f = out.frequencies.at(0);
  EXPECT_EQ(f.impedance, std::complex<double>(83.664, 47.101));
  ASSERT_EQ(f.pattern.size(), 2u);
  EXPECT_EQ(f.pattern[0].sense, model::TNecSense::None);
  EXPECT_EQ(f.pattern[1].sense, model::TNecSense::Linear);
  const model::TNecCircularGains none = model::NecCircularGains(f.pattern[0]);
  EXPECT_EQ(none.rightDb, model::NecNoGainDb);
  EXPECT_EQ(none.leftDb, model::NecNoGainDb);
  EXPECT_FALSE(model::NecAxis(f));  // no field on the axis of a dipole along it
  // A linear field splits evenly: 3 dB below the total each way.
  const model::TNecCircularGains linear = model::NecCircularGains(f.pattern[1]);
  EXPECT_NEAR(linear.rightDb, 2.17 - 10 * std::log10(2.0), 1e-9);
  EXPECT_NEAR(linear.leftDb, 2.17 - 10 * std::log10(2.0), 1e-9);
}

model::TNecPatternRow Row(double theta, double phi, double totalDb, double eTheta,
                          double eThetaPhase, double ePhi, double ePhiPhase) {
  model::TNecPatternRow r;
  r.theta = theta, r.phi = phi, r.totalDb = totalDb;
  r.eThetaMagnitude = eTheta, r.eThetaPhaseDeg = eThetaPhase;
  r.ePhiMagnitude = ePhi, r.ePhiPhaseDeg = ePhiPhase;
  return r;
}

// With e^{jωt}, Eφ lagging Eθ by 90° turns the field from θ̂ toward φ̂: right-handed about the
// direction of travel r̂ = θ̂ × φ̂ (IEEE). Leading by 90°: left-handed.
TEST(NecOutput, CircularHandedness) {
  model::TNecFrequency f;
  f.pattern = {Row(0, 0, 10, 1, 30, 1, -60)};
  auto axis = model::NecAxis(f);
  ASSERT_TRUE(axis);
  EXPECT_EQ(axis->sense, model::TNecSense::Right);
  EXPECT_NEAR(axis->rhcpDbic, 10, 1e-9);
  EXPECT_LT(axis->lhcpDbic, -100);
  EXPECT_NEAR(axis->axialRatioDb, 0, 1e-9);
  f.pattern = {Row(0, 0, 10, 1, 30, 1, 120)};
  axis = model::NecAxis(f);
  EXPECT_EQ(axis->sense, model::TNecSense::Left);
  EXPECT_NEAR(axis->lhcpDbic, 10, 1e-9);
  f.pattern = {Row(0, 90, 10, 2, 0, 0, 0)};
  axis = model::NecAxis(f);
  EXPECT_EQ(axis->sense, model::TNecSense::Linear);
  EXPECT_EQ(axis->axialRatioDb, std::numeric_limits<double>::infinity());
  // An ellipse with axes 3 and 1: circular parts 2 and 1, 20·log10(3) dB.
  f.pattern = {Row(0, 0, 10, 3, 0, 1, -90)};
  axis = model::NecAxis(f);
  EXPECT_NEAR(axis->axialRatioDb, 20 * std::log10(3.0), 1e-9);
  EXPECT_NEAR(axis->rhcpDbic - axis->lhcpDbic, 20 * std::log10(2.0), 1e-9);
  f.pattern = {Row(5, 0, 10, 1, 0, 1, -90)};
  EXPECT_FALSE(model::NecAxis(f));
}

// A cos θ field in front (nulls at ±90°), 10 dB on the axis, 1° steps.
model::TNecFrequency CosinePattern(bool fullCircle) {
  model::TNecFrequency f;
  for (int t = fullCircle ? -180 : 0; t <= 180; ++t) {
    const double c = std::cos(t * M_PI / 180);
    const double g = std::fabs(c) < 1e-12 ? model::NecNoGainDb : 10 + 20 * std::log10(std::fabs(c));
    f.pattern.push_back(Row(t, 0, c > 0 ? g : g - 20, 1, 0, 0, 0));
    if (!fullCircle && t > 0) {
      model::TNecPatternRow back = f.pattern.back();
      back.phi = 180;
      f.pattern.push_back(back);
    }
  }
  return f;
}

TEST(NecOutput, BeamwidthsOfACosineLobe) {
  // 20·log10(cos θ) = -3 at 45,07°, between samples; the nulls at ±90°.
  for (const bool fullCircle : {true, false}) {
    const model::TNecBeamwidths beam = model::NecBeamwidths(CosinePattern(fullCircle), 0);
    ASSERT_TRUE(beam.halfPower);
    EXPECT_NEAR(*beam.halfPower, 2 * std::acos(std::pow(10, -3 / 20.0)) * 180 / M_PI, 0.05);
    ASSERT_TRUE(beam.firstNull);
    EXPECT_EQ(*beam.firstNull, 180);
  }
}

TEST(NecOutput, BeamwidthsNotShown) {
  model::TNecFrequency f = CosinePattern(true);
  EXPECT_FALSE(model::NecBeamwidths(f, 45).halfPower);  // no such cut
  model::TNecFrequency flat;
  for (int t = -90; t <= 90; t += 10) flat.pattern.push_back(Row(t, 0, 5, 1, 0, 0, 0));
  EXPECT_FALSE(model::NecBeamwidths(flat, 0).halfPower);
  // Falling to the end of the cut: a half-power width but no null.
  model::TNecFrequency falling;
  for (int t = -60; t <= 60; t += 10)
    falling.pattern.push_back(Row(t, 0, 10 - std::abs(t) / 5.0, 1, 0, 0, 0));
  const model::TNecBeamwidths beam = model::NecBeamwidths(falling, 0);
  EXPECT_NEAR(beam.halfPower.value_or(0), 30, 1e-9);
  EXPECT_FALSE(beam.firstNull);
  model::TNecFrequency offAxis;
  offAxis.pattern = {Row(20, 0, 5, 1, 0, 0, 0), Row(30, 0, 1, 1, 0, 0, 0)};
  EXPECT_FALSE(model::NecBeamwidths(offAxis, 0).halfPower);
}

// The design of the README's example (433,92 MHz, O 0,95, Alfa 12,5°, n 7) with a 0,05 λ wire:
// nec2c's gains are 1,33 dB too high, as the average power gain over the sphere says.
TEST(NecOutput, AverageGainCorrectsTheGains) {
  const std::string problem = UseDesktopLocale();
  ASSERT_TRUE(problem.empty()) << problem;
  const model::TNecOutput out = Parsed(Fixture("thick_433_average.out"));
  std::setlocale(LC_ALL, "C");
  ASSERT_EQ(out.frequencies.size(), 1u);
  const model::TNecFrequency& f = out.frequencies[0];
  EXPECT_EQ(f.averageGain, 1.3581);
  EXPECT_EQ(f.pattern.size(), 34u);  // the averaging pattern prints no rows
  const double db = 10 * std::log10(1.3581);
  EXPECT_NEAR(model::NecAverageGainDb(f).value(), db, 1e-12);
  EXPECT_EQ(model::NecHighestGain(f), 13.08);
  EXPECT_NEAR(model::NecCorrectedHighestGain(f).value(), 13.08 - db, 1e-12);
  EXPECT_NEAR(model::NecCorrectedHighestGain(f).value(), 11.75, 0.005);
  const auto raw = model::NecAxis(f);
  const auto corrected = model::NecCorrectedAxis(f);
  ASSERT_TRUE(raw && corrected);
  EXPECT_NEAR(corrected->rhcpDbic, raw->rhcpDbic - db, 1e-12);
  EXPECT_NEAR(corrected->lhcpDbic, raw->lhcpDbic - db, 1e-12);
  EXPECT_EQ(corrected->axialRatioDb, raw->axialRatioDb);
  EXPECT_EQ(corrected->sense, model::TNecSense::Right);
  const model::TNecFigures figures = model::NecFiguresAt(f, 50);
  EXPECT_EQ(figures.averageGain, 1.3581);
  EXPECT_EQ(figures.highestGainDbi, 13.08);  // the raw figures stay
  EXPECT_EQ(figures.axis->rhcpDbic, raw->rhcpDbic);
  EXPECT_EQ(figures.correctedGainDbi, model::NecCorrectedHighestGain(f));
  EXPECT_EQ(figures.correctedAxis->rhcpDbic, corrected->rhcpDbic);
  EXPECT_EQ(f.impedance, std::complex<double>(66.932, -28.363));
}

TEST(NecOutput, NoAverageNoCorrection) {
  const model::TNecFrequency f = Parsed(Fixture("default_2400.out")).frequencies.at(0);
  EXPECT_FALSE(f.averageGain);
  EXPECT_FALSE(model::NecAverageGainDb(f));
  EXPECT_FALSE(model::NecCorrectedHighestGain(f));
  EXPECT_FALSE(model::NecCorrectedAxis(f));
  const model::TNecFigures figures = model::NecFiguresAt(f, 50);
  EXPECT_FALSE(figures.averageGain);
  EXPECT_FALSE(figures.correctedGainDbi);
  EXPECT_FALSE(figures.correctedAxis);
  EXPECT_EQ(figures.highestGainDbi, 13.19);
  EXPECT_EQ(model::NecCorrectedDb(model::NecNoGainDb, 2), model::NecNoGainDb);
  EXPECT_NEAR(model::NecCorrectedDb(10, 2), 10 - 10 * std::log10(2.0), 1e-12);
  EXPECT_EQ(model::NecCorrectedDb(10, 0), 10);
}

std::string Average(const char* gain, const char* solidAngle) {
  return std::string("\n  AVERAGE POWER GAIN:  ") + gain + " - SOLID ANGLE USED IN AVERAGING: (" +
         solidAngle + ")*PI STERADIANS\n";
}

TEST(NecOutput, AverageBelongsToItsFrequencyAndTheWholeSphere) {
  const std::string f1 = "   FREQUENCY : 2.9979E+02 MHz\n", f2 = "   FREQUENCY : 3.5000E+02 MHz\n";
  const model::TNecOutput two =
      Parsed(f1 + Source + Pattern + Average("9.9579E-01", "+4.0000") + f2 + Source + Pattern +
             Average("1.0210E+00", "+4.0000") + End);
  ASSERT_EQ(two.frequencies.size(), 2u);
  EXPECT_EQ(two.frequencies[0].averageGain, 0.99579);
  EXPECT_EQ(two.frequencies[1].averageGain, 1.021);
  // 1,021 is 0,09 dB off, 0,99579 only 0,02 dB; 0,95 would be 0,22 dB.
  EXPECT_EQ(model::NecFarthestAverageGain(two), 1.021);
  model::TNecOutput three = two;
  three.frequencies.push_back(two.frequencies[0]);
  three.frequencies.back().averageGain = 0.95;
  EXPECT_EQ(model::NecFarthestAverageGain(three), 0.95);
  three.frequencies.push_back({});
  EXPECT_EQ(model::NecFarthestAverageGain(three), 0.95);
  EXPECT_FALSE(model::NecFarthestAverageGain(model::TNecOutput{}));
  EXPECT_EQ(two.frequencies[1].pattern.size(), 2u);
  // Half a sphere, or a gain that does not read, is no whole-sphere average.
  for (const auto& [gain, angle] :
       {std::pair{"1.9443E+00", "+2.0000"}, std::pair{"9.9579E-01", "+3.9000"},
        std::pair{"x", "+4.0000"}, std::pair{"0.0000E+00", "+4.0000"},
        std::pair{"9.9579E-01", "four"}}) {
    const model::TNecOutput out = Parsed(f1 + Source + Pattern + Average(gain, angle) + End);
    EXPECT_FALSE(out.frequencies.at(0).averageGain) << gain << " " << angle;
  }
}

}  // namespace
