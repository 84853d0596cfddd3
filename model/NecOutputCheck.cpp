// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/NecOutputCheck.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/text/Translatable.h"

namespace model {
namespace {

// nec2c prints the frequency with five significant digits.
constexpr double FrequencyTolerance = 1e-4;
// The largest integer a card's field holds.
constexpr double CardInteger = 99999;
// The least |Z| nec2c can mean as an impedance [Ω].
constexpr double LeastImpedance = 1e-6;

// Runs of blanks, tabs and commas count as one separator, so an empty field between two commas
// vanishes and later fields move up. The carriage return is a separator too, which keeps it out of
// the last field of a CRLF line. The views point into `line`, whose text must outlive them.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (at < line.size()) {
    at = line.find_first_not_of(" \t\r,", at);
    if (at == std::string_view::npos) break;
    const std::size_t end = std::min(line.find_first_of(" \t\r,", at), line.size());
    fields.push_back(line.substr(at, end - at));
    at = end;
  }
  return fields;
}

// A missing, unreadable, overflowing or non-finite field reads as 0, so callers need no separate
// check that the card is long enough.
double Field(const std::vector<std::string_view>& f, std::size_t i) {
  if (i >= f.size()) return 0;
  double value = 0;
  std::from_chars(f[i].data(), f[i].data() + f[i].size(), value);
  return std::isfinite(value) ? value : 0;
}

std::string Text(double x) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 6);
  return std::string(buffer, end.ptr);
}

// The comparisons in NecImplausible are false for NaN, so a row has to pass here before its gains
// are compared with a limit.
bool Finite(const TNecPatternRow& r) {
  for (const double v :
       {r.theta, r.phi, r.verticalDb, r.horizontalDb, r.totalDb, r.axialRatio, r.tiltDeg,
        r.eThetaMagnitude, r.eThetaPhaseDeg, r.ePhiMagnitude, r.ePhiPhaseDeg})
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

// One pass over the lines: an FR card appends its frequencies with zero rows and no average, and
// the RP cards after it fill those in. The three vectors grow together, so one index serves them
// all.
TNecRequest NecRequestOf(std::string_view deckText, int segments) {
  TNecRequest request;
  request.segments = segments;
  // The frequencies of the last FR card: RP cards print at each of them.
  std::size_t first = 0;
  while (!deckText.empty()) {
    const std::size_t end = deckText.find('\n');
    const std::vector<std::string_view> f = Fields(deckText.substr(0, end));
    // Without a final newline `end` is npos, and end + 1 would wrap to 0: nothing would be removed
    // and the loop would not end.
    deckText.remove_prefix(end == std::string_view::npos ? deckText.size() : end + 1);
    if (f.empty()) continue;
    if (f[0] == "FR") {
      const double count = Field(f, 2);
      // The range is tested before the cast because converting a double that int cannot hold is
      // undefined. A count outside 1 to 10000 is read as one frequency.
      const int n = count >= 1 && count <= 10000 ? static_cast<int>(count) : 1;
      const bool multiply = Field(f, 1) == 1;
      // Later RP cards start from here, so frequencies of an earlier FR card keep the rows they
      // already have.
      first = request.mhz.size();
      double mhz = Field(f, 5);
      for (int i = 0; i < n; ++i) {
        request.mhz.push_back(mhz);
        request.rows.push_back(0);
        request.average.push_back(false);
        // "FR 0 3 0 0 430 5" gives 430, 435 and 440 MHz; with 1 as its first field the last number
        // is a factor instead of a step.
        mhz = multiply ? mhz * Field(f, 6) : mhz + Field(f, 6);
      }
    } else if (f[0] == "RP" && !request.mhz.empty()) {
      // NEC reads the fields as five-digit integers: anything past is no card nec2c runs.
      const double thetas = Field(f, 2), phis = Field(f, 3), xndaField = Field(f, 4);
      const bool sized = thetas >= 1 && phis >= 1 && thetas <= CardInteger && phis <= CardInteger;
      const auto xnda =
          xndaField >= 0 && xndaField <= CardInteger ? static_cast<std::int64_t>(xndaField) : 0;
      // The last digit of the fourth field decides: 0 prints rows only, 2 averages only, another
      // digit does both. "RP 0 37 2 1001" ends in 1, so it adds 37 * 2 = 74 rows and asks for the
      // average.
      const bool printed = xnda % 10 != 2;
      const bool averaged = xnda % 10 != 0;
      for (std::size_t i = first; i < request.mhz.size(); ++i) {
        if (printed && sized)
          request.rows[i] += static_cast<std::size_t>(thetas) * static_cast<std::size_t>(phis);
        if (averaged) request.average[i] = true;
      }
    }
  }
  return request;
}

TNecRequest NecRequestOf(const TNecDeck& deck) {
  TNecRequest request = NecRequestOf(deck.text, deck.geometry.totalSegments);
  // The deck's own values replace the parsed ones only when the counts agree; otherwise `rows` and
  // `average` would no longer line up with `mhz`.
  if (deck.frequenciesMHz.size() == request.mhz.size()) request.mhz = deck.frequenciesMHz;
  return request;
}

std::size_t NecOutputLimit(const TNecRequest& request) {
  constexpr std::size_t Header = 16 * 1024, PerFrequency = 8 * 1024, PerSegment = 256, PerRow = 160,
                        Margin = 1024 * 1024;
  // A negative segment count is raised to 0 first, since the cast to an unsigned type would turn
  // it into a huge size.
  std::size_t bytes = Header + PerSegment * static_cast<std::size_t>(std::max(0, request.segments));
  for (const std::size_t rows : request.rows) bytes += PerFrequency + PerRow * rows;
  // With 745 segments and one frequency of 74 rows, `bytes` is 16384 + 190720 + 8192 + 11840 =
  // 227136, and the limit is 2 * 227136 + 1048576 = 1502848.
  return 2 * bytes + Margin;
}

double NecTimeoutSeconds(const TNecRequest& request) {
  // Small models are not scaled below the 745-segment time. One frequency at 745 segments gets 60
  // + 10 * 0.3 = 63 s; at 1490 the scale is 2, the cube 8, and the limit 84 s.
  const double scale = std::max(1.0, request.segments / 745.0);
  const double perFrequency = 0.3 * scale * scale * scale;
  return 60 + 10 * perFrequency * static_cast<double>(std::max<std::size_t>(1, request.mhz.size()));
}

std::optional<TMessageTemplate> NecImplausible(const TNecOutput& output,
                                               const TNecRequest& request) {
  using T = TMessageTemplate;
  // This comes first because the loop below uses one index for both the output and the request.
  if (output.frequencies.size() != request.mhz.size())
    return T{VELMORAT_TRANSLATE_NOOP("model", "Výstup nec2c má %1 kmitočtov, výpočet žiadal %2."),
             {std::to_string(output.frequencies.size()), std::to_string(request.mhz.size())}};
  for (std::size_t i = 0; i < request.mhz.size(); ++i) {
    const TNecFrequency& f = output.frequencies[i];
    const double asked = request.mhz[i];
    const std::string at = Text(asked);
    // Written as a negated <= so that a NaN frequency is refused as well. At 435 MHz the tolerance
    // is 0.0435 MHz.
    if (!(std::fabs(f.mhz - asked) <= FrequencyTolerance * std::fabs(asked)))
      return T{VELMORAT_TRANSLATE_NOOP("model", "Výstup nec2c je pre %1 MHz, výpočet žiadal %2 MHz."), {Text(f.mhz), at}};
    if (!f.impedance) return T{VELMORAT_TRANSLATE_NOOP("model", "Výstupu nec2c chýba vstupná impedancia pri %1 MHz."), {at}};
    const std::complex<double> z = *f.impedance;
    if (!std::isfinite(z.real()) || !std::isfinite(z.imag()))
      return T{VELMORAT_TRANSLATE_NOOP("model", "Vstupná impedancia z nec2c pri %1 MHz nie je konečné číslo."), {at}};
    if (z.real() < 0)
      return T{VELMORAT_TRANSLATE_NOOP("model", "Vstupný odpor z nec2c pri %1 MHz je záporný (%2 Ω)."), {at, Text(z.real())}};
    // The magnitude is tested, not the resistance, so zero resistance with a real reactance
    // passes.
    if (std::abs(z) < LeastImpedance)
      return T{VELMORAT_TRANSLATE_NOOP("model", "Vstupná impedancia z nec2c pri %1 MHz je nulová."), {at}};
    // The count must match exactly; a request without printed rows therefore accepts only an empty
    // pattern.
    if (f.pattern.size() != request.rows[i])
      return T{VELMORAT_TRANSLATE_NOOP("model", "Vyžarovací diagram z nec2c pri %1 MHz má %2 riadkov, výpočet žiadal %3."),
               {at, std::to_string(f.pattern.size()), std::to_string(request.rows[i])}};
    for (const TNecPatternRow& row : f.pattern) {
      if (!Finite(row))
        return T{VELMORAT_TRANSLATE_NOOP("model", "Vyžarovací diagram z nec2c pri %1 MHz obsahuje neplatné číslo."), {at}};
      // There is no lower bound: NecNoGainDb is a normal value for a polarisation without a field.
      if (row.totalDb > NecMostGainDbi || row.verticalDb > NecMostGainDbi ||
          row.horizontalDb > NecMostGainDbi)
        return T{VELMORAT_TRANSLATE_NOOP("model", "Zisk z nec2c pri %1 MHz je nemožný (%2 dBi)."),
                 {at, Text(std::max({row.totalDb, row.verticalDb, row.horizontalDb}))}};
    }
    if (request.average[i] && !f.averageGain)
      return T{VELMORAT_TRANSLATE_NOOP("model", "Výstupu nec2c chýba platný priemerný zisk pri %1 MHz."), {at}};
    // An average that was not asked for is still checked when the output carries one.
    if (f.averageGain && !(std::isfinite(*f.averageGain) && *f.averageGain > 0))
      return T{VELMORAT_TRANSLATE_NOOP("model", "Priemerný zisk z nec2c pri %1 MHz nie je kladné konečné číslo."), {at}};
  }
  return std::nullopt;
}

// Decodes one UTF-8 sequence per turn of the loop and stops at the first fault. Line feeds and
// carriage returns pass along with tabs, and an empty text passes.
bool NecIsText(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7f) return false;
      ++i;
      continue;
    }
    int more = 0;
    std::uint32_t code = 0;
    // The high bits of the lead byte give the number of continuation bytes, the low bits start the
    // code. For the bytes C4 8D, `more` is 1 and the code becomes (0x04 << 6) | 0x0d = 0x10d.
    if ((c & 0xe0) == 0xc0)
      more = 1, code = c & 0x1f;
    else if ((c & 0xf0) == 0xe0)
      more = 2, code = c & 0x0f;
    else if ((c & 0xf8) == 0xf0)
      more = 3, code = c & 0x07;
    else
      return false;
    // The last continuation byte sits at i + more, so this test keeps the loop below from reading
    // past a sequence cut off at the end.
    if (i + static_cast<std::size_t>(more) >= text.size()) return false;
    for (int k = 1; k <= more; ++k) {
      const auto d = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((d & 0xc0) != 0x80) return false;
      code = (code << 6) | (d & 0x3f);
    }
    const std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms (C0 80 decodes to 0, below the 0x80 two bytes must reach), codes past
    // Unicode's end, surrogates, and the control characters U+0080 to U+009F.
    if (code < least[more] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff) ||
        (code >= 0x80 && code < 0xa0))
      return false;
    i += static_cast<std::size_t>(more) + 1;
  }
  return true;
}

}  // namespace model
