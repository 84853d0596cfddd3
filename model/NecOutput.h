// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// nec2c's output read back: per frequency the input impedance and the radiation pattern rows,
// and the figures a helix builder asks of them (highest gain, circular gains and axial ratio on
// the axis, VSWR, beamwidths). Numbers are read with std::from_chars, whatever the C library's
// locale.

#include <complex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/MessageTemplate.h"

namespace model {

// The sense of the polarisation ellipse as nec2c prints it ("LINEAR", "RIGHT", "LEFT"); None
// where it prints no sense (no field at all).
enum class TNecSense { None, Linear, Right, Left };

struct TNecPatternRow {
  double theta = 0, phi = 0;                             // degrees
  double verticalDb = 0, horizontalDb = 0, totalDb = 0;  // power gains, dBi
  double axialRatio = 0;  // minor over major axis, 0 (linear) to 1 (circular), as printed
  double tiltDeg = 0;
  TNecSense sense = TNecSense::None;
  double eThetaMagnitude = 0, eThetaPhaseDeg = 0;  // V/m, degrees
  double ePhiMagnitude = 0, ePhiPhaseDeg = 0;
};

struct TNecFrequency {
  double mhz = 0;
  std::optional<std::complex<double>> impedance;  // the first source's, Ω
  std::vector<TNecPatternRow> pattern;
  // nec2c's average power gain over the whole sphere (4π), as a ratio: 1 for a sound model,
  // whose gains then need no correction. Empty when the deck did not ask for it or averaged
  // over less than the whole sphere.
  std::optional<double> averageGain;
};

struct TNecOutput {
  std::vector<TNecFrequency> frequencies;
};

// The output, or a message saying why there is none (quoting nec2c's own complaint).
struct TNecParseResult {
  std::optional<TNecOutput> output;
  TMessageTemplate message;
};

// `out` is the output file's text, `err` what nec2c wrote on its standard error. Refused when
// nec2c did not finish (no "TOTAL RUN TIME"), or a frequency lacks its input impedance or every
// frequency lacks a pattern.
TNecParseResult ParseNecOutput(std::string_view out, std::string_view err = {});

// nec2c's complaint: its standard error's lines, else the last line it wrote to the output
// (with the line before when that one announces the error). Empty when there is none.
std::string NecErrorLine(std::string_view out, std::string_view err = {});

// The lowest gain nec2c prints: where a polarisation carries no field at all.
inline constexpr double NecNoGainDb = -999.99;

// Right- and left-hand circular gains in a row's direction, dBic (NecNoGainDb at the least).
struct TNecCircularGains {
  double rightDb = NecNoGainDb;
  double leftDb = NecNoGainDb;
};
TNecCircularGains NecCircularGains(const TNecPatternRow& row);

// The polarisation on the axis (θ = 0).
struct TNecAxis {
  double rhcpDbic = NecNoGainDb;
  double lhcpDbic = NecNoGainDb;
  double axialRatioDb = 0;            // +infinity for a linear field
  TNecSense sense = TNecSense::None;  // Right or Left: the stronger circular part; else Linear
};
std::optional<TNecAxis> NecAxis(const TNecFrequency& f);

// The highest total gain of all the frequency's rows, dBi.
std::optional<double> NecHighestGain(const TNecFrequency& f);

// The VSWR of `z` on a line of real impedance z0 > 0; +infinity for a full reflection, empty
// when z0 is not a positive finite number.
std::optional<double> NecVswr(std::complex<double> z, double z0);

// Beamwidths of the main lobe around θ = 0 in the θ cut through φ = `phi` (rows at φ + 180°
// count as negative θ), degrees. Each is empty when the cut does not show it on both sides.
struct TNecBeamwidths {
  std::optional<double> halfPower;  // between the -3 dB points, interpolated in dB
  std::optional<double> firstNull;  // between the minima that bound the main lobe
};
TNecBeamwidths NecBeamwidths(const TNecFrequency& f, double phi = 0);

// Everything at one frequency, as a window shows it. The gains as nec2c printed them, and
// corrected by the average gain (NecGainCorrection.h) where the output has it.
struct TNecFigures {
  double mhz = 0;
  std::complex<double> impedance;
  std::optional<double> vswr;
  std::optional<double> highestGainDbi;
  std::optional<TNecAxis> axis;
  TNecBeamwidths beam;
  std::optional<double> averageGain;
  std::optional<double> correctedGainDbi;
  std::optional<TNecAxis> correctedAxis;
};
TNecFigures NecFiguresAt(const TNecFrequency& f, double z0);

}  // namespace model
