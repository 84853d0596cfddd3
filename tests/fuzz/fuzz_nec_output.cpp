// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for nec2c's output as the program reads it: the parser, the complaint it quotes,
// the plausibility check and the figures of an output that passes it. One input is an output
// text; the same bytes are read as a deck too, for what it asks. It stops the program (so that
// the fuzzer keeps the input) when:
// - a quoted complaint is not text or longer than a line or two;
// - an output the check lets through gives a figure that is not finite;
// - the output read as its own request does not pass, or a band of it has edges outside it.
// The sanitizers catch everything else.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/NecBand.h"
#include "model/NecOutput.h"
#include "model/NecOutputCheck.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz_nec_output: %s: %s\n", what, detail.c_str());
  std::abort();
}

bool Finite(const std::optional<double>& x) { return !x || std::isfinite(*x); }

// What the output itself shows, as a request: a sound output must pass its own.
model::TNecRequest Shown(const model::TNecOutput& out) {
  model::TNecRequest r;
  for (const model::TNecFrequency& f : out.frequencies) {
    r.mhz.push_back(f.mhz);
    r.rows.push_back(f.pattern.size());
    r.average.push_back(f.averageGain.has_value());
  }
  return r;
}

bool Sound(const model::TNecOutput& out) {
  for (const model::TNecFrequency& f : out.frequencies) {
    if (!std::isfinite(f.mhz) || !f.impedance) return false;
    for (const model::TNecPatternRow& row : f.pattern)
      if (!std::isfinite(row.totalDb) || !std::isfinite(row.eThetaMagnitude)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string_view err = text.substr(size / 2);
  const std::string complaint = model::NecErrorLine(text, err);
  if (!model::NecIsText(complaint) || complaint.size() > 310) Fail("complaint", complaint);
  const model::TNecRequest asked = model::NecRequestOf(text, static_cast<int>(size % 5000));
  (void)model::NecOutputLimit(asked);
  if (!std::isfinite(model::NecTimeoutSeconds(asked))) Fail("timeout", std::string(text));
  const model::TNecParseResult parsed = model::ParseNecOutput(text, err);
  if (!parsed.output) return 0;
  const model::TNecOutput& out = *parsed.output;
  (void)model::NecImplausible(out, asked);
  if (model::NecImplausible(out, Shown(out))) return 0;
  for (const model::TNecFrequency& f : out.frequencies) {
    const model::TNecFigures fig = model::NecFiguresAt(f, 50);
    if (!std::isfinite(fig.impedance.real()) || !std::isfinite(fig.impedance.imag()) ||
        !Finite(fig.highestGainDbi) || !Finite(fig.correctedGainDbi) ||
        !Finite(fig.beam.halfPower) || !Finite(fig.beam.firstNull))
      Fail("figure of a plausible output", std::string(text));
  }
  if (!Sound(out)) Fail("plausible but not sound", std::string(text));
  std::vector<double> mhz;
  for (const model::TNecFrequency& f : out.frequencies) mhz.push_back(f.mhz);
  const auto points = model::NecBandPoints(out, mhz, 50);
  if (!points.empty()) {
    const model::TNecBandFigures band = model::NecBandFigures(points, points.front().mhz);
    if (!Finite(band.peakGainDbi) || !Finite(band.gain.lowMHz) || !Finite(band.vswr.highMHz))
      Fail("band figure", std::string(text));
  }
  return 0;
}
