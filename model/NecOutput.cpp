// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/NecOutput.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "model/NecGainCorrection.h"
#include "model/NecOutputCheck.h"
#include "platform/text/Translatable.h"

namespace model {
namespace {

constexpr double DegreesToRadians = 3.14159265358979323846 / 180;
constexpr double Infinity = std::numeric_limits<double>::infinity();
// nec2c prints angles with two decimals.
constexpr double AngleTolerance = 0.005;

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  for (line = Trim(line); !line.empty(); line = Trim(line)) {
    const auto end = line.find_first_of(" \t\r");
    words.push_back(line.substr(0, end));
    if (end == std::string_view::npos) break;
    line.remove_prefix(end);
  }
  return words;
}

// The whole word as a number, or nothing. A table's row keeps "nan" and "inf" (nec2c prints
// "-nan" for extreme decks): such a row still belongs to the table, and the plausibility check
// refuses the run for it rather than the table ending there without a word.
std::optional<double> AnyNumber(std::string_view word) {
  double value = 0;
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<double> Number(std::string_view word) {
  const auto value = AnyNumber(word);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<TNecSense> Sense(std::string_view word) {
  if (word == "LINEAR") return TNecSense::Linear;
  if (word == "RIGHT") return TNecSense::Right;
  if (word == "LEFT") return TNecSense::Left;
  return std::nullopt;
}

// θ φ vertical horizontal total axial-ratio tilt [sense] |Eθ| ∠Eθ |Eφ| ∠Eφ: the sense is left
// out where there is no field.
std::optional<TNecPatternRow> PatternRow(std::string_view line) {
  std::vector<std::string_view> w = Words(line);
  TNecPatternRow row;
  if (w.size() == 12) {
    const auto sense = Sense(w[7]);
    if (!sense) return std::nullopt;
    row.sense = *sense;
    w.erase(w.begin() + 7);
  }
  if (w.size() != 11) return std::nullopt;
  double v[11];
  for (std::size_t i = 0; i < 11; ++i) {
    const auto n = AnyNumber(w[i]);
    if (!n) return std::nullopt;
    v[i] = *n;
  }
  row.theta = v[0], row.phi = v[1], row.verticalDb = v[2], row.horizontalDb = v[3];
  row.totalDb = v[4], row.axialRatio = v[5], row.tiltDeg = v[6];
  row.eThetaMagnitude = v[7], row.eThetaPhaseDeg = v[8];
  row.ePhiMagnitude = v[9], row.ePhiPhaseDeg = v[10];
  return row;
}

// tag segment, then voltage, current, impedance and admittance as real and imaginary parts,
// then the power: the impedance is the fifth pair.
std::optional<std::complex<double>> SourceImpedance(std::string_view line) {
  const std::vector<std::string_view> w = Words(line);
  if (w.size() != 11) return std::nullopt;
  for (const std::string_view word : w)
    if (!AnyNumber(word)) return std::nullopt;
  return std::complex<double>(*AnyNumber(w[6]), *AnyNumber(w[7]));
}

// "AVERAGE POWER GAIN: g - SOLID ANGLE USED IN AVERAGING: (+a)*PI STERADIANS": g when a is 4,
// the whole sphere.
std::optional<double> WholeSphereAverage(std::string_view line) {
  const auto colon = line.find("GAIN:");
  const auto open = line.find("(+"), close = line.find(")*PI");
  if (colon == std::string_view::npos || open == std::string_view::npos ||
      close == std::string_view::npos || close < open)
    return std::nullopt;
  const auto words = Words(line.substr(colon + 5));
  const auto gain = words.empty() ? std::nullopt : Number(words[0]);
  const auto solidAngle = Number(line.substr(open + 2, close - open - 2));
  if (!gain || !(*gain > 0) || !solidAngle || std::fabs(*solidAngle - 4) > 0.001)
    return std::nullopt;
  return gain;
}

// Walks the output line by line: a "FREQUENCY :" line opens a frequency, the section titles
// open their tables, and a table ends at the first line that is not one of its rows.
class Reader {
 public:
  void Read(std::string_view line) {
    if (const auto colon = line.find("FREQUENCY :"); colon != std::string_view::npos) {
      const auto words = Words(line.substr(colon + 11));
      output_.frequencies.push_back({});
      output_.frequencies.back().mhz = words.empty() ? 0 : Number(words[0]).value_or(0);
      section_ = Section::None;
    } else if (line.find("ANTENNA INPUT PARAMETERS") != std::string_view::npos) {
      Open(Section::Input);
    } else if (line.find("RADIATION PATTERNS") != std::string_view::npos) {
      Open(Section::Pattern);
    } else if (line.find("AVERAGE POWER GAIN:") != std::string_view::npos) {
      if (output_.frequencies.empty()) output_.frequencies.push_back({});
      output_.frequencies.back().averageGain = WholeSphereAverage(line);
      section_ = Section::None;
    } else if (section_ == Section::Input) {
      ReadSource(line);
    } else if (section_ == Section::Pattern) {
      ReadPatternRow(line);
    }
  }
  TNecOutput Take() { return std::move(output_); }

 private:
  enum class Section { None, Input, Pattern };

  void Open(Section s) {
    if (output_.frequencies.empty()) output_.frequencies.push_back({});
    section_ = s;
    rows_ = 0;
  }
  // Header lines come before the rows; anything after them ends the table.
  void ReadSource(std::string_view line) {
    if (const auto z = SourceImpedance(line)) {
      auto& f = output_.frequencies.back();
      if (!f.impedance) f.impedance = *z;
      ++rows_;
    } else if (rows_ > 0) {
      section_ = Section::None;
    }
  }
  void ReadPatternRow(std::string_view line) {
    if (const auto row = PatternRow(line)) {
      output_.frequencies.back().pattern.push_back(*row);
      ++rows_;
    } else if (rows_ > 0) {
      section_ = Section::None;
    }
  }

  TNecOutput output_;
  Section section_ = Section::None;
  int rows_ = 0;
};

std::string MhzText(double mhz) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, mhz).ptr;
  return std::string(buffer, end);
}

std::optional<TMessageTemplate> CheckOutput(const TNecOutput& out) {
  if (out.frequencies.empty())
    return TMessageTemplate{VELMORAT_TRANSLATE_NOOP("model", "Výstup nec2c neobsahuje žiadny kmitočet.")};
  bool pattern = false;
  for (const TNecFrequency& f : out.frequencies) {
    if (!f.impedance)
      return TMessageTemplate{
          VELMORAT_TRANSLATE_NOOP("model", "Výstupu nec2c chýbajú vstupné parametre antény pri %1 MHz."),
          {MhzText(f.mhz)}};
    pattern = pattern || !f.pattern.empty();
  }
  if (!pattern)
    return TMessageTemplate{VELMORAT_TRANSLATE_NOOP("model", "Výstup nec2c neobsahuje vyžarovací diagram.")};
  return std::nullopt;
}

double GainShareDb(double totalDb, double share) {
  if (!(share > 0) || totalDb <= NecNoGainDb) return NecNoGainDb;
  return std::max(NecNoGainDb, totalDb + 10 * std::log10(share));
}

// The circular parts of a row's field, as amplitudes.
//
// NEC takes time as e^{jωt}, and θ̂ × φ̂ = r̂ points the way the wave travels. A field turning
// from θ̂ toward φ̂, Re{(θ̂ - jφ̂)·e^{jωt}} = θ̂·cos ωt + φ̂·sin ωt, turns clockwise to an eye
// looking along r̂ (right-handed screw about r̂): right-hand circular in the IEEE sense. The
// right-hand part is therefore the projection on (θ̂ - jφ̂)/√2, E_R = (Eθ + j·Eφ)/√2, and the
// left-hand part E_L = (Eθ - j·Eφ)/√2. A right-handed helix radiating along +z comes out right-
// hand dominant on the axis, as nec2c's own SENSE column says.
std::pair<double, double> CircularAmplitudes(const TNecPatternRow& r) {
  const std::complex<double> j(0, 1);
  const auto eTheta = std::polar(r.eThetaMagnitude, r.eThetaPhaseDeg * DegreesToRadians);
  const auto ePhi = std::polar(r.ePhiMagnitude, r.ePhiPhaseDeg * DegreesToRadians);
  return {std::abs(eTheta + j * ePhi) / std::sqrt(2.0),
          std::abs(eTheta - j * ePhi) / std::sqrt(2.0)};
}

bool SameAngle(double a, double b) {
  const double d = std::remainder(a - b, 360.0);
  return std::fabs(d) <= AngleTolerance;
}

using TCut = std::vector<std::pair<double, double>>;

// The cut through φ and φ + 180° as (signed θ, total gain), θ ascending from -180° to 180°.
TCut Cut(const TNecFrequency& f, double phi) {
  TCut cut;
  for (const TNecPatternRow& r : f.pattern) {
    const double theta = std::remainder(r.theta, 360.0);
    if (SameAngle(r.phi, phi))
      cut.emplace_back(theta, r.totalDb);
    else if (SameAngle(r.phi, phi + 180))
      cut.emplace_back(-theta, r.totalDb);
  }
  std::stable_sort(cut.begin(), cut.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  cut.erase(std::unique(cut.begin(), cut.end(),
                        [](const auto& a, const auto& b) { return b.first - a.first < 1e-9; }),
            cut.end());
  return cut;
}

using TIndex = std::ptrdiff_t;

bool Inside(const TCut& cut, TIndex i) { return i >= 0 && i < static_cast<TIndex>(cut.size()); }

// From the peak outward (step +1 or -1): the -3 dB angle interpolated in dB, and the index of
// the first sample below it.
std::optional<std::pair<double, TIndex>> HalfPowerSide(const TCut& cut, TIndex peak, int step,
                                                       double level) {
  for (TIndex i = peak; Inside(cut, i + step); i += step) {
    const auto [t0, g0] = cut[i];
    const auto [t1, g1] = cut[i + step];
    if (g1 < level) return std::pair{t0 + (t1 - t0) * (g0 - level) / (g0 - g1), i + step};
  }
  return std::nullopt;
}

// Past the -3 dB point the gain falls to the null and rises again; a cut that ends before it
// rises shows no null.
std::optional<double> NullSide(const TCut& cut, TIndex below, int step) {
  TIndex i = below;
  while (Inside(cut, i + step) && cut[i + step].second <= cut[i].second) i += step;
  if (!Inside(cut, i + step)) return std::nullopt;
  return cut[i].first;
}

}  // namespace

TNecParseResult ParseNecOutput(std::string_view out, std::string_view err) {
  if (Trim(out).empty()) {
    const std::string complaint = NecErrorLine(out, err);
    if (complaint.empty())
      return {std::nullopt, {VELMORAT_TRANSLATE_NOOP("model", "nec2c nezapísal žiadny výstup.")}};
    return {std::nullopt,
            {VELMORAT_TRANSLATE_NOOP("model", "nec2c nezapísal žiadny výstup: \"%1\""), {complaint}}};
  }
  if (out.find("TOTAL RUN TIME") == std::string_view::npos) {
    const std::string complaint = NecErrorLine(out, err);
    if (complaint.empty())
      return {std::nullopt, {VELMORAT_TRANSLATE_NOOP("model", "nec2c skončil pred koncom výstupu.")}};
    return {std::nullopt, {VELMORAT_TRANSLATE_NOOP("model", "nec2c skončil: \"%1\""), {complaint}}};
  }
  Reader reader;
  for (const std::string_view line : Lines(out)) reader.Read(line);
  TNecOutput output = reader.Take();
  if (std::optional<TMessageTemplate> problem = CheckOutput(output))
    return {std::nullopt, std::move(*problem)};
  return {std::move(output), {}};
}

namespace {

// The longest complaint quoted: nec2c's own are a line or two.
constexpr std::size_t LongestComplaint = 300;

std::string ComplaintOf(std::string_view out, std::string_view err) {
  std::string joined;
  for (const std::string_view line : Lines(err)) {
    const std::string_view text = Trim(line);
    if (text.empty()) continue;
    if (!joined.empty()) joined += "; ";
    joined += text;
  }
  if (!joined.empty()) return joined;
  // The last two lines with text, found from the end: the output may be long.
  std::string_view last, before;
  while (!out.empty() && before.empty()) {
    const auto end = out.find_last_of('\n');
    const std::string_view line = Trim(end == std::string_view::npos ? out : out.substr(end + 1));
    out = end == std::string_view::npos ? std::string_view() : out.substr(0, end);
    if (line.empty()) continue;
    (last.empty() ? last : before) = line;
  }
  if (last.empty()) return {};
  // A card error comes as two lines: which card, then what is wrong with it.
  if (before.ends_with("ERROR:")) return std::string(before) + " " + std::string(last);
  return std::string(last);
}

}  // namespace

// A complaint that is not text (a binary output) is not quoted at all; a long one is cut at a
// character's boundary.
std::string NecErrorLine(std::string_view out, std::string_view err) {
  std::string complaint = ComplaintOf(out, err);
  if (complaint.size() > LongestComplaint) {
    std::size_t cut = LongestComplaint;
    while (cut > 0 && (static_cast<unsigned char>(complaint[cut]) & 0xc0) == 0x80) --cut;
    complaint.resize(cut);
    complaint += "…";
  }
  if (!NecIsText(complaint)) return {};
  return complaint;
}

TNecCircularGains NecCircularGains(const TNecPatternRow& row) {
  const auto [right, left] = CircularAmplitudes(row);
  const double sum = right * right + left * left;
  if (!(sum > 0)) return {};
  return {GainShareDb(row.totalDb, right * right / sum),
          GainShareDb(row.totalDb, left * left / sum)};
}

std::optional<TNecAxis> NecAxis(const TNecFrequency& f) {
  const auto row = std::find_if(f.pattern.begin(), f.pattern.end(), [](const TNecPatternRow& r) {
    return std::fabs(std::remainder(r.theta, 360.0)) <= AngleTolerance;
  });
  if (row == f.pattern.end()) return std::nullopt;
  const auto [right, left] = CircularAmplitudes(*row);
  if (!(right + left > 0)) return std::nullopt;
  const TNecCircularGains gains = NecCircularGains(*row);
  TNecAxis axis;
  axis.rhcpDbic = gains.rightDb;
  axis.lhcpDbic = gains.leftDb;
  const double difference = std::fabs(right - left);
  axis.axialRatioDb = difference > 0 ? 20 * std::log10((right + left) / difference) : Infinity;
  axis.sense = right > left ? TNecSense::Right : left > right ? TNecSense::Left : TNecSense::Linear;
  return axis;
}

std::optional<double> NecHighestGain(const TNecFrequency& f) {
  if (f.pattern.empty()) return std::nullopt;
  double highest = f.pattern.front().totalDb;
  for (const TNecPatternRow& r : f.pattern) highest = std::max(highest, r.totalDb);
  return highest;
}

std::optional<double> NecVswr(std::complex<double> z, double z0) {
  if (!std::isfinite(z0) || !(z0 > 0) || !std::isfinite(z.real()) || !std::isfinite(z.imag()))
    return std::nullopt;
  const std::complex<double> sum = z + z0;
  if (std::abs(sum) == 0) return Infinity;
  const double gamma = std::abs((z - z0) / sum);
  if (gamma >= 1) return Infinity;
  return (1 + gamma) / (1 - gamma);
}

TNecBeamwidths NecBeamwidths(const TNecFrequency& f, double phi) {
  const TCut cut = Cut(f, phi);
  if (cut.empty()) return {};
  // The main lobe: climb from the sample on the axis to its top.
  TIndex peak = 0;
  for (TIndex i = 1; Inside(cut, i); ++i)
    if (std::fabs(cut[i].first) < std::fabs(cut[peak].first)) peak = i;
  if (std::fabs(cut[peak].first) > 1) return {};
  while (Inside(cut, peak + 1) && cut[peak + 1].second > cut[peak].second) ++peak;
  while (Inside(cut, peak - 1) && cut[peak - 1].second > cut[peak].second) --peak;
  const double level = cut[peak].second - 3;
  const auto right = HalfPowerSide(cut, peak, +1, level);
  const auto left = HalfPowerSide(cut, peak, -1, level);
  TNecBeamwidths beam;
  if (!right || !left) return beam;
  beam.halfPower = right->first - left->first;
  const auto rightNull = NullSide(cut, right->second, +1);
  const auto leftNull = NullSide(cut, left->second, -1);
  if (rightNull && leftNull) beam.firstNull = *rightNull - *leftNull;
  return beam;
}

TNecFigures NecFiguresAt(const TNecFrequency& f, double z0) {
  TNecFigures figures;
  figures.mhz = f.mhz;
  if (f.impedance) {
    figures.impedance = *f.impedance;
    figures.vswr = NecVswr(*f.impedance, z0);
  }
  figures.highestGainDbi = NecHighestGain(f);
  figures.axis = NecAxis(f);
  figures.beam = NecBeamwidths(f, 0);
  figures.averageGain = f.averageGain;
  figures.correctedGainDbi = NecCorrectedHighestGain(f);
  figures.correctedAxis = NecCorrectedAxis(f);
  return figures;
}

}  // namespace model
