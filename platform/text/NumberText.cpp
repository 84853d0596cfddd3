// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/NumberText.h"

#include <locale.h>
#include <stdlib.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace numtext {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The significant digits of |x| (no leading zeros) and the position of the decimal point:
// the value is 0.d1d2d3... × 10^point. A fixed buffer: texts are made for millions of listed
// samples, without a heap allocation each.
struct Digits {
  char d[24];
  int n = 0;
  int point = 0;
};

// The C library's number functions follow the process's locale, which Qt sets from the
// desktop's: on a Slovak desktop strtold wants "13,5". Reading goes through the C locale
// explicitly, and writing through to_chars, which knows no locale.
locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

// The 18 significant digits of ax, correctly rounded (ties to even, as to_chars), worked out
// exactly in 128-bit integers: ax = m · 2^-shift, and the digits are m · 10^p / 2^shift rounded.
// The product fits while p ≤ 19, which covers 0,01 ≤ ax < 10^18, nearly every listed value;
// elsewhere (false) to_chars does it. About ten times as fast, for the millions of a long list.
bool ExactDigits18(long double ax, Digits& r, int& exp10) {
  using U128 = unsigned __int128;
  static constexpr std::uint64_t Pow10[] = {1ULL,
                                            10ULL,
                                            100ULL,
                                            1000ULL,
                                            10000ULL,
                                            100000ULL,
                                            1000000ULL,
                                            10000000ULL,
                                            100000000ULL,
                                            1000000000ULL,
                                            10000000000ULL,
                                            100000000000ULL,
                                            1000000000000ULL,
                                            10000000000000ULL,
                                            100000000000000ULL,
                                            1000000000000000ULL,
                                            10000000000000000ULL,
                                            100000000000000000ULL,
                                            1000000000000000000ULL,
                                            10000000000000000000ULL};
  constexpr std::uint64_t Low = 100000000000000000ULL;    // 10^17
  constexpr std::uint64_t High = 1000000000000000000ULL;  // 10^18
  if (!(ax >= 0.01L && ax < 1e18L)) return false;
  int e2 = 0;
  const long double fraction = std::frexp(ax, &e2);  // ax = fraction · 2^e2, fraction in [0,5, 1)
  const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  const int shift = 64 - e2;  // ax = m · 2^-shift
  if (shift <= 0 || shift >= 120) return false;
  int e10 = static_cast<int>(std::floor(std::log10(static_cast<double>(ax))));
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int p = 17 - e10;
    if (p < 0 || p > 19) return false;
    const U128 product = static_cast<U128>(m) * Pow10[p];
    std::uint64_t q = static_cast<std::uint64_t>(product >> shift);
    if (q >= High) {
      ++e10;
      continue;
    }
    if (q < Low) {
      --e10;
      continue;
    }
    const U128 rest = product & ((static_cast<U128>(1) << shift) - 1);
    const U128 half = static_cast<U128>(1) << (shift - 1);
    if (rest > half || (rest == half && (q & 1))) ++q;
    if (q == High) {
      q = Low;
      ++e10;
    }
    for (int i = 17; i >= 0; --i) {
      r.d[i] = static_cast<char>('0' + q % 10);
      q /= 10;
    }
    r.n = 18;
    exp10 = e10;
    return true;
  }
  return false;
}

Digits RoundedDigits(long double ax, int precision) {
  Digits r;
  int exp10 = 0;
  if (!ExactDigits18(ax, r, exp10)) {
    char buf[64];
    // d.ddddddddddddddddde±x: 18 significant digits, correctly rounded
    const auto written =
        std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::scientific, 17);
    r.n = 0;
    const char* p = buf;
    for (; p != written.ptr && *p != 'e'; ++p)
      if (IsDigit(*p)) r.d[r.n++] = *p;
    if (p != written.ptr) {
      ++p;  // 'e'
      const bool negative = *p == '-';
      if (*p == '+' || *p == '-') ++p;
      std::from_chars(p, written.ptr, exp10);
      if (negative) exp10 = -exp10;
    }
  }
  r.point = exp10 + 1;

  if (precision < 1) precision = 1;
  if (r.n > precision) {
    const bool up = r.d[precision] >= '5';
    r.n = precision;
    if (up) {
      int i = precision - 1;
      while (i >= 0 && r.d[i] == '9') r.d[i--] = '0';
      if (i >= 0) {
        ++r.d[i];
      } else {  // 99…9 rounds to 100…0: one more place before the point
        r.d[0] = '1';
        for (int j = 1; j < r.n; ++j) r.d[j] = '0';
        ++r.point;
      }
    }
  }
  while (r.n > 1 && r.d[r.n - 1] == '0') --r.n;
  return r;
}

}  // namespace

void AppendFloatTextF(std::string& out, long double x, int precision, int digits,
                      std::string_view sep) {
  if (std::isnan(x)) {
    out += "NAN";
    return;
  }
  if (std::isinf(x)) {
    out += x < 0 ? "-INF" : "INF";
    return;
  }
  if (x == 0) {
    out += '0';
    return;
  }
  const Digits d = RoundedDigits(std::fabs(x), precision);
  if (x < 0) out += '-';
  const int n = d.n;
  // Below 0,00001 the rounded value has at most four zeros after the separator.
  const bool fixed = d.point <= precision && d.point > -5;
  if (fixed) {
    if (d.point <= 0) {
      out += '0';
      out += sep;
      out.append(static_cast<std::size_t>(-d.point), '0');
      out.append(d.d, static_cast<std::size_t>(n));
    } else if (d.point >= n) {
      out.append(d.d, static_cast<std::size_t>(n));
      out.append(static_cast<std::size_t>(d.point - n), '0');
    } else {
      out.append(d.d, static_cast<std::size_t>(d.point));
      out += sep;
      out.append(d.d + d.point, static_cast<std::size_t>(n - d.point));
    }
    return;
  }
  out += d.d[0];
  if (n > 1) {
    out += sep;
    out.append(d.d + 1, static_cast<std::size_t>(n - 1));
  }
  out += 'E';
  int e = d.point - 1;
  if (e < 0) {
    out += '-';
    e = -e;
  }
  char ed[16];
  const auto end = std::to_chars(ed, ed + sizeof ed, e).ptr;
  const int width = static_cast<int>(end - ed);
  if (width < digits) out.append(static_cast<std::size_t>(digits - width), '0');
  out.append(ed, end);
}

std::string FloatToStrF(long double x, int precision, int digits, std::string_view sep) {
  std::string out;
  AppendFloatTextF(out, x, precision, digits, sep);
  return out;
}

void AppendFloatText(std::string& out, long double x, std::string_view sep) {
  AppendFloatTextF(out, x, 15, 0, sep);
}

std::string FloatToStr(long double x, std::string_view sep) { return FloatToStrF(x, 15, 0, sep); }

std::optional<long double> TryStrToFloat(std::string_view text, std::string_view sep) {
  if (sep.empty()) return std::nullopt;
  std::string c;  // the same number in the C locale's spelling
  c.reserve(text.size());
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) c.push_back(text[i++]);
  bool mantissa = false;
  while (i < n && IsDigit(text[i])) {
    c.push_back(text[i++]);
    mantissa = true;
  }
  if (text.substr(i, sep.size()) == sep) {
    i += sep.size();
    c.push_back('.');
    mantissa = true;  // a lone separator reads as 0
    while (i < n && IsDigit(text[i])) c.push_back(text[i++]);
  }
  if (!mantissa) return std::nullopt;
  // strtold needs a digit: a lone separator reads as 0.
  if (c == ".")
    c = "0.";
  else if (c == "-.")
    c = "-0.";
  else if (c == "+.")
    c = "+0.";
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    std::string e = "e";
    if (i < n && (text[i] == '+' || text[i] == '-')) e.push_back(text[i++]);
    bool expDigits = false;
    while (i < n && IsDigit(text[i])) {
      e.push_back(text[i++]);
      expDigits = true;
    }
    if (expDigits)
      c += e;  // "1e" reads as 1
    else if (e.size() > 1)
      return std::nullopt;  // "1e-" is not a number
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n) return std::nullopt;

  errno = 0;
  char* end = nullptr;
  long double v = strtold_l(c.c_str(), &end, CLocale());
  if (end == c.c_str() || *end != '\0') return std::nullopt;
  if (errno == ERANGE) {
    if (std::isinf(v)) return std::nullopt;
    v = 0;  // underflow reads as zero
  }
  if (v == 0 && !c.empty() && c[0] == '-') v = 0;  // no negative zero in the fields
  return v;
}

std::optional<std::int32_t> TryStrToInt(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == n) return std::nullopt;
  std::int64_t v = 0;
  for (; i < n; ++i) {
    if (!IsDigit(text[i])) return std::nullopt;
    v = v * 10 + (text[i] - '0');
    if (v > 2147483648LL) return std::nullopt;
  }
  if (negative) v = -v;
  if (v > 2147483647LL || v < -2147483648LL) return std::nullopt;
  return static_cast<std::int32_t>(v);
}

long double Trunc(long double x) { return std::trunc(x); }

long double Round(long double x) { return std::nearbyint(x); }

}  // namespace numtext
