// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the number texts and the design checks. One input is a separator byte and
// up to six fields, one per line, in the order the checks read them (Fmin, f, O, Alfa, n, k).
// It stops the program (so that the fuzzer keeps the input) when:
// - a number text the program writes does not read back to the same text;
// - a design that passed the checks has a quantity that is not finite;
// - a sweep plan of whole turns between two read values has a step count that does not fit.
// The sanitizers catch everything else: overflowing conversions, memory faults.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/DesignInput.h"
#include "model/DesignLimits.h"
#include "model/HelixDesign.h"
#include "model/Sweep.h"
#include "platform/text/NumberText.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz_numbers: %s: %s\n", what, detail.c_str());
  std::abort();
}

// The digits of an 18-digit text are the correctly rounded ones, however the writer works them
// out (exact integers for most values, to_chars for the rest).
void CheckDigits(long double v) {
  char buf[64];
  const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 17);
  auto significant = [](std::string_view text) {
    std::string d;
    for (const char c : text) {
      if (c == 'e' || c == 'E') break;
      if (c >= '0' && c <= '9') d += c;
    }
    const auto first = d.find_first_not_of('0');
    if (first == std::string::npos) return std::string("0");
    d.erase(0, first);
    while (d.size() > 1 && d.back() == '0') d.pop_back();
    return d;
  };
  const std::string mine = numtext::FloatToStrF(v, 18, 0, ".");
  if (significant(mine) != significant(std::string_view(buf, end.ptr - buf)))
    Fail("18 digits differ from the correctly rounded ones", mine);
}

// A text written for a number, read back and written again, is the same text. This holds
// away from the very ends of the long double range: there a rounded text can fall outside it
// (a 3-digit "1,19E4932" is above the largest value, a "3,36E-4932" below the smallest normal
// one, which the reader takes as 0 by design). The checks keep the values the windows show
// far from both ends.
void CheckRoundTrip(long double v, std::string_view sep) {
  if (v != 0 && !(std::fabs(v) > 1e-4900L && std::fabs(v) < 1e4900L)) return;
  for (const int precision : {15, 4, 3}) {
    const std::string text = numtext::FloatToStrF(v, precision, 0, sep);
    const auto back = numtext::TryStrToFloat(text, sep);
    if (!back) Fail("written text does not read", text);
    const std::string again = numtext::FloatToStrF(*back, precision, 0, sep);
    if (again != text) Fail("written text changes when read back", text + " -> " + again);
  }
}

void CheckDesign(const model::TDesignInput& in, std::string_view sep) {
  if (!model::DesignIsFinite(in)) Fail("accepted design is not finite", "");
  const auto o = model::DesignOutputs(model::ComputeHelixDesign(in), in.n);
  for (const long double v : {o.G, o.R, o.L, o.D, o.Lambda, o.RZ, o.LZ, o.LV, o.DR}) {
    const std::string text = numtext::FloatToStr(v, sep);
    if (text.find("NAN") != std::string::npos || text.find("INF") != std::string::npos)
      Fail("accepted design shows", text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view sep = (data[0] & 1) ? "," : ".";
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);

  std::vector<std::string> fields;
  std::size_t from = 0;
  while (fields.size() < 6) {
    const std::size_t end = rest.find('\n', from);
    fields.emplace_back(
        rest.substr(from, end == std::string_view::npos ? rest.size() - from : end - from));
    if (end == std::string_view::npos) break;
    from = end + 1;
  }
  // Fields the input leaves out keep the shipped design's texts.
  const char* const shipped[] = {"-50", "2400", "1,1", "13,5", "10", "0,1"};
  std::vector<long double> read;
  for (std::size_t i = 0; i < 6; ++i) {
    if (i >= fields.size()) {
      std::string s = shipped[i];
      if (sep == ".")
        for (char& c : s)
          if (c == ',') c = '.';
      fields.push_back(s);
    }
    if (const auto v = numtext::TryStrToFloat(fields[i], sep)) {
      if (!std::isfinite(*v)) Fail("reader gave a value that is not finite", fields[i]);
      CheckRoundTrip(*v, sep);
      CheckDigits(*v);
      read.push_back(*v);
    }
    numtext::TryStrToInt(fields[i]);
  }

  const model::TDesignTexts texts{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
  const auto checked = model::ValidateDesignInput(texts, sep);
  if (const auto* in = std::get_if<model::TDesignInput>(&checked)) CheckDesign(*in, sep);

  // Whole-turn sweeps between any two positive values read.
  for (std::size_t i = 0; i + 1 < read.size(); ++i) {
    const long double a = read[i], b = read[i + 1];
    if (!(a > 0 && b > a)) continue;
    const auto plan = model::SweepPlan(model::TSweepParameter::N, {1, 5, a, b, true}, 10);
    if (plan && (plan->Count < 1 || plan->Count > model::MostSweepSteps))
      Fail("sweep plan out of bounds", std::to_string(plan->Count));
  }
  return 0;
}
