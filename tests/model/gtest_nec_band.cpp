// SPDX-License-Identifier: GPL-3.0-or-later
// The band's figures from the points of a band run: the peak, and the gain, axial-ratio and
// VSWR bands with their edges between the run's frequencies; a band that reaches past the run,
// one that does not hold where it is looked for; and the points from a real output.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include "model/NecBand.h"

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

// 100, 110, … 200 MHz with the given figures.
std::vector<model::TNecBandPoint> Points(const std::vector<double>& gain,
                                         const std::vector<double>& ar,
                                         const std::vector<double>& vswr) {
  std::vector<model::TNecBandPoint> points;
  for (std::size_t i = 0; i < 11; ++i) {
    model::TNecBandPoint p;
    p.mhz = 100 + 10.0 * static_cast<double>(i);
    if (i < gain.size()) p.gainDbi = gain[i];
    if (i < ar.size()) p.axialRatioDb = ar[i];
    if (i < vswr.size()) p.vswr = vswr[i];
    points.push_back(p);
  }
  return points;
}

const std::vector<double> Gain = {8, 9, 10, 11, 12, 12.5, 12, 11, 9.5, 8, 7};
const std::vector<double> Ar = {4, 3.5, 2.5, 1.5, 1, 0.8, 0.9, 1.2, 2, 2.6, 2.9};
const std::vector<double> Vswr = {3, 2.5, 1.8, 1.5, 1.2, 1.1, 1.3, 1.6, 1.9, 2.4, 3};

TEST(NecBand, PeakAndBands) {
  const model::TNecBandFigures f = model::NecBandFigures(Points(Gain, Ar, Vswr), 150);
  EXPECT_EQ(f.peakGainDbi, 12.5);
  EXPECT_EQ(f.peakMHz, 150);
  // 9,5 dB: halfway from 110 (9) to 120 (10); at 180 exactly, 190 below.
  EXPECT_TRUE(f.gain.found);
  EXPECT_DOUBLE_EQ(f.gain.lowMHz.value(), 115);
  EXPECT_DOUBLE_EQ(f.gain.highMHz.value(), 180);
  // 3 dB: from 110 (3,5) to 120 (2,5) halfway; still 2,9 dB at the run's top.
  EXPECT_TRUE(f.axialRatio.found);
  EXPECT_DOUBLE_EQ(f.axialRatio.lowMHz.value(), 115);
  EXPECT_FALSE(f.axialRatio.highMHz);
  // VSWR 2: 110 + 10·0,5/0,7 and 180 + 10·0,1/0,5.
  EXPECT_TRUE(f.vswr.found);
  EXPECT_DOUBLE_EQ(f.vswr.lowMHz.value(), 110 + 10 * 0.5 / 0.7);
  EXPECT_DOUBLE_EQ(f.vswr.highMHz.value(), 182);
}

TEST(NecBand, ReferenceBetweenPoints) {
  const auto points = Points(Gain, Ar, Vswr);
  // Between the run's frequencies the figure is interpolated: at 118 MHz the VSWR is 1,94.
  const model::TNecBandFigures inside = model::NecBandFigures(points, 118);
  EXPECT_TRUE(inside.vswr.found);
  EXPECT_DOUBLE_EQ(inside.vswr.lowMHz.value(), 110 + 10 * 0.5 / 0.7);
  EXPECT_DOUBLE_EQ(inside.vswr.highMHz.value(), 182);
  // At 115 MHz it is 2,15: no band there, while the axial ratio, 3 dB, just holds.
  const model::TNecBandFigures outside = model::NecBandFigures(points, 115);
  EXPECT_FALSE(outside.vswr.found);
  EXPECT_FALSE(outside.vswr.lowMHz || outside.vswr.highMHz);
  EXPECT_TRUE(outside.axialRatio.found);
  // The gain's band is the peak's whatever the design frequency.
  EXPECT_EQ(outside.gain.lowMHz, inside.gain.lowMHz);
  // A design frequency outside the run has no band.
  for (const double f : {95.0, 205.0}) {
    const model::TNecBandFigures beyond = model::NecBandFigures(points, f);
    EXPECT_FALSE(beyond.vswr.found) << f;
    EXPECT_FALSE(beyond.axialRatio.found) << f;
    EXPECT_TRUE(beyond.gain.found) << f;
  }
}

TEST(NecBand, BandsThatReachPastTheRun) {
  const std::vector<double> flat(11, 1.5);
  const model::TNecBandFigures f =
      model::NecBandFigures(Points(std::vector<double>(11, 10), flat, flat), 150);
  for (const model::TNecBandEdges* e : {&f.gain, &f.axialRatio, &f.vswr}) {
    EXPECT_TRUE(e->found);
    EXPECT_FALSE(e->lowMHz);
    EXPECT_FALSE(e->highMHz);
  }
  EXPECT_EQ(f.peakMHz, 100);  // the first of equals
}

TEST(NecBand, MissingAndEndlessFigures) {
  // A linear field on the axis (an endless axial ratio) and a point without a VSWR end their
  // bands at the last point where the figure holds.
  std::vector<double> ar = Ar, vswr = Vswr;
  ar[2] = Inf;
  auto points = Points(Gain, ar, vswr);
  points[8].vswr.reset();
  const model::TNecBandFigures f = model::NecBandFigures(points, 150);
  EXPECT_DOUBLE_EQ(f.axialRatio.lowMHz.value(), 130);
  EXPECT_DOUBLE_EQ(f.vswr.highMHz.value(), 170);
  // Without corrected gains there is no peak and no gain band.
  const model::TNecBandFigures none = model::NecBandFigures(Points({}, Ar, Vswr), 150);
  EXPECT_FALSE(none.peakGainDbi);
  EXPECT_FALSE(none.peakMHz);
  EXPECT_FALSE(none.gain.found);
  EXPECT_TRUE(none.vswr.found);
  EXPECT_FALSE(model::NecBandFigures({}, 150).vswr.found);
}

std::string Fixture(const char* name) {
  const auto path = std::filesystem::path(__FILE__).parent_path() / "nec" / name;
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(NecBand, PointsOfARun) {
  const model::TNecParseResult parsed = model::ParseNecOutput(Fixture("band_two.out"));
  ASSERT_TRUE(parsed.output) << model::FillMessage(parsed.message);
  const std::vector<model::TNecBandPoint> points =
      model::NecBandPoints(*parsed.output, {1636.3636, 1703.3493}, 50);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0].mhz, 1636.3636);  // the deck's, not nec2c's 1636,4
  EXPECT_EQ(points[1].mhz, 1703.3493);
  EXPECT_FALSE(points[0].gainDbi);  // this run has no average gain
  EXPECT_EQ(points[0].rawGainDbi, model::NecHighestGain(parsed.output->frequencies[0]));
  EXPECT_EQ(points[1].axialRatioDb, model::NecAxis(parsed.output->frequencies[1])->axialRatioDb);
  EXPECT_EQ(points[1].vswr, model::NecVswr(*parsed.output->frequencies[1].impedance, 50));
  // Without the deck's frequencies, nec2c's.
  EXPECT_EQ(model::NecBandPoints(*parsed.output, {}, 50)[1].mhz, 1703.3);
  // Parts of a band follow each other.
  model::TNecOutput first, second;
  first.frequencies = {parsed.output->frequencies[0]};
  second.frequencies = {parsed.output->frequencies[1]};
  const model::TNecOutput joined = model::NecJoinOutputs({first, second});
  ASSERT_EQ(joined.frequencies.size(), 2u);
  EXPECT_EQ(joined.frequencies[0].mhz, 1636.4);
  EXPECT_EQ(joined.frequencies[1].mhz, 1703.3);
}

}  // namespace
