// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts: the general format, the parsers and the rounding helpers.
#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/text/DateText.h"
#include "platform/text/NumberText.h"
#include "support/DesktopLocale.h"

using numtext::FloatToStr;
using numtext::FloatToStrF;
using numtext::TryStrToFloat;
using numtext::TryStrToInt;

namespace {

// precision counts significant digits; digits is the least number of exponent digits, so 2 turns
// E-7 into E-07 and 0 adds no padding.
struct FormatCase {
  long double x;
  int precision;
  int digits;
  const char* text;
};

TEST(FloatToStrF, GeneralFormat) {
  // Plain notation is used while the whole part has no more digits than precision and the value is
  // at least 0.00001: at 15 digits 1e14 is written out and 1e15 becomes 1E15. The choice follows
  // the rounding: 999.5 at 3 digits rounds to 1000, which has four, so it gives 1E3. The tie 0.125
  // at 2 digits goes away from zero to 0,13, and negative zero loses its sign.
  const FormatCase cases[] = {
      {0.125L, 15, 0, "0,125"},
      {1.0L / 3, 15, 0, "0,333333333333333"},
      {1.5e-6L, 15, 0, "1,5E-6"},
      {0.00001L, 15, 0, "0,00001"},
      {0.000009L, 15, 0, "9E-6"},
      {123456789012345678.0L, 15, 0, "1,23456789012346E17"},
      {1e15L, 15, 0, "1E15"},
      {1e14L, 15, 0, "100000000000000"},
      {-179.9L, 15, 0, "-179,9"},
      {-2.5L, 4, 2, "-2,5"},
      {0.0195L, 4, 0, "0,0195"},
      {1.00001L, 3, 0, "1"},
      {999.5L, 3, 0, "1E3"},
      {0.125L, 2, 0, "0,13"},
      {1234, 3, 2, "1,23E03"},
      {-1.5e-7L, 4, 2, "-1,5E-07"},
      {0, 15, 0, "0"},
      {-0.0L, 15, 0, "0"},
      {154, 15, 0, "154"},
      {-40, 3, 0, "-40"},
      {-2.8L, 3, 0, "-2,8"},
      {0.99999999999999999L, 15, 0, "1"},
      {9.99999999999999999e-6L, 15, 0, "0,00001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FloatToStrF(c.x, c.precision, c.digits, ","), c.text);
  }
}

TEST(FloatToStrF, SpecialValuesAndSeparator) {
  // Infinities and NaN are written as words that TryStrToFloat refuses, so these texts cannot be
  // read back.
  EXPECT_EQ(FloatToStr(std::numeric_limits<long double>::infinity(), ","), "INF");
  EXPECT_EQ(FloatToStr(-std::numeric_limits<long double>::infinity(), ","), "-INF");
  EXPECT_EQ(FloatToStr(std::numeric_limits<long double>::quiet_NaN(), ","), "NAN");
  EXPECT_EQ(FloatToStr(0.125L, "."), "0.125");
  // These two texts belong to the 80-bit long double. Where long double is a plain double, the
  // largest value would read 1,79769313486232E308.
  EXPECT_EQ(FloatToStr(LDBL_MAX, ","), "1,18973149535723E4932");
  EXPECT_EQ(FloatToStr(LDBL_TRUE_MIN, ","), "3,64519953188247E-4951");
}

TEST(TryStrToFloat, AcceptsTheGrammar) {
  // Spaces may stand at both ends, and digits may be missing on either side of the separator or on
  // both, so "," is 0. A bare "1e" reads as 1, though "1e-" is refused below. An exponent too
  // small to hold gives 0 instead of a refusal.
  struct Case {
    const char* text;
    long double value;
  } const cases[] = {
      {"13,5", 13.5L}, {"  -2,5 ", -2.5L}, {"+7", 7},     {",", 0},        {"-,5", -0.5L},
      {"5,", 5},       {"1e", 1},          {"1e6", 1e6L}, {"1E-3", 1e-3L}, {"1e+2", 100},
      {"1e-99999", 0}, {"0,1", 0.1L},      {"-0", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto v = TryStrToFloat(c.text, ",");
    ASSERT_TRUE(v.has_value());
    // Exact equality is meant: "0,1" must give the same long double as the literal 0.1L, which
    // parsing through a double would miss.
    EXPECT_EQ(*v, c.value);
  }
  EXPECT_EQ(*TryStrToFloat("13,5", ","), 13.5L);
  EXPECT_EQ(*TryStrToFloat("0.1", "."), 0.1L);
}

TEST(TryStrToFloat, RefusesEverythingElse) {
  // A tab is not skipped as a space is, digits of other scripts do not count, and overflow is a
  // refusal where underflow was not.
  const char* refused[] = {"",        " ",   "-",   "--5", "5-",   "E5",   "e",
                           "1,000,0", "1.5", "\t1", "INF", "NAN",  "0x10", "1e9999",
                           "1e-",     "1 2", "٣",   "ľ",   "1,5,", "+-1",  "1e5e5"};
  for (const char* t : refused) {
    SCOPED_TRACE(t);
    EXPECT_FALSE(TryStrToFloat(t, ",").has_value());
  }
  EXPECT_FALSE(TryStrToFloat("1,5", ".").has_value());
  // Three characters with a NUL in the middle. The length is given because a plain C string would
  // end at the NUL and read as 1; the literal is split because "\05" would be a single octal
  // escape.
  EXPECT_FALSE(TryStrToFloat(std::string("1\0"
                                         "5",
                                         3),
                             ",")
                   .has_value());
  // Overflow without an exponent: 5000 nines come to about 1E5000, past the long double's
  // 1.19E4932.
  EXPECT_FALSE(TryStrToFloat(std::string(5000, '9'), ",").has_value());
}

TEST(TryStrToInt, DecimalWithinThirtyTwoBits) {
  // The optional is compared directly with a number, and an empty one equals none, so a refusal
  // fails these lines too.
  EXPECT_EQ(TryStrToInt("10"), 10);
  EXPECT_EQ(TryStrToInt("  -7"), -7);
  EXPECT_EQ(TryStrToInt("+3"), 3);
  EXPECT_EQ(TryStrToInt("2147483647"), 2147483647);
  EXPECT_EQ(TryStrToInt("-2147483648"), std::numeric_limits<std::int32_t>::min());
  // Starts one past the largest value. Leading spaces are accepted above, but "5 " is refused,
  // unlike in TryStrToFloat.
  for (const char* t : {"2147483648", "", "-", "3,5", "1e3", "5 ", "$10", "0x10", "--1",
                        "99999999999999999999999"}) {
    SCOPED_TRACE(t);
    EXPECT_FALSE(TryStrToInt(t).has_value());
  }
}

TEST(Rounding, TruncTowardZeroRoundHalvesToEven) {
  EXPECT_EQ(numtext::Trunc(2.7L), 2);
  EXPECT_EQ(numtext::Trunc(-2.7L), -2);
  // Halves are exact in binary, so these are true ties: 2.5 goes down to 2 and 3.5 up to 4, the
  // even neighbour each time.
  EXPECT_EQ(numtext::Round(2.5L), 2);
  EXPECT_EQ(numtext::Round(3.5L), 4);
  EXPECT_EQ(numtext::Round(-2.5L), -2);
  EXPECT_EQ(numtext::Round(2.6L), 3);
}

// Whatever the C library's locale (the desktop's, comma or point), the texts stay the same:
// the separator is the caller's alone.
TEST(NumberTexts, IndependentOfTheCLibraryLocale) {
  const std::string problem = UseDesktopLocale();
  // An empty text means the locale was set. Going on without it would prove nothing about
  // independence.
  ASSERT_TRUE(problem.empty()) << problem;
  struct Case {
    const char* text;
    const char* sep;
    long double value;
  };
  const Case cases[] = {{"13,5", ",", 13.5L},     {"13.5", ".", 13.5L},
                        {"1,1", ",", 1.1L},       {"-0,00001", ",", -0.00001L},
                        {"2,5E-3", ",", 0.0025L}, {"1e308", ".", 1e308L}};
  for (const Case& c : cases) {
    const auto v = TryStrToFloat(c.text, c.sep);
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_EQ(*v, c.value) << c.text;
  }
  EXPECT_FALSE(TryStrToFloat("13.5", ",").has_value());
  EXPECT_FALSE(TryStrToFloat("13,5", ".").has_value());
  EXPECT_EQ(FloatToStr(16.806230521702L, ","), "16,806230521702");
  EXPECT_EQ(FloatToStr(16.806230521702L, "."), "16.806230521702");
  EXPECT_EQ(FloatToStr(2.08333333333333333L, ","), "2,08333333333333");
  EXPECT_EQ(FloatToStrF(-2.5e-7L, 4, 2, ","), "-2,5E-07");
  // The C locale belongs to the whole process, so it is put back for the tests that run after this
  // one.
  std::setlocale(LC_ALL, "C");
}

// The significant digits a text shows: no sign, separator, exponent or zeros at either end.
std::string SignificantDigits(const std::string& text) {
  std::string d;
  for (const char c : text) {
    // The exponent's digits are not significant: "1,5E-6" must give 15, not 156.
    if (c == 'E' || c == 'e') break;
    if (c >= '0' && c <= '9') d += c;
  }
  const auto first = d.find_first_not_of('0');
  // A text of zeros gives "0" instead of nothing, so zero compares equal however many zeros were
  // written.
  if (first == std::string::npos) return "0";
  // Leading zeros merely place the separator: "0,0195" is 00195 here and becomes 195.
  d.erase(0, first);
  while (d.size() > 1 && d.back() == '0') d.pop_back();
  // The magnitude is gone by now: 1E15 and 100000000000000 both give 1. The comparison below
  // therefore checks digits, not exponents.
  return d;
}

// At 18 digits the writer's digits are those of the correctly rounded decimal (std::to_chars),
// whichever way it works them out: ties, powers of ten and their neighbours, grid angles,
// decibel values, and random bit patterns across the whole range.
TEST(FloatToStrF, EighteenDigitsAreTheCorrectlyRoundedOnes) {
  std::vector<long double> values;
  for (int k = -70; k < 70; ++k) {
    values.push_back(std::ldexp(1.0L, k));
    values.push_back(std::ldexp(3.0L, k));
    // The remainder keeps the sign of k, so the powers run from -24 to 24. 1e30 lies above them
    // all, which makes the second nextafter step upward each time.
    const long double p10 = std::pow(10.0L, k % 25);
    values.insert(values.end(), {p10, std::nextafter(p10, 0.0L), std::nextafter(p10, 1e30L)});
  }
  for (int i = 1; i < 5000; ++i) {
    values.push_back(i / 1024.0L);  // ties at the 18th digit
    // Steps of 0.0071 from just above -180 to about -144.5.
    values.push_back(0.0001L * i * 71 - 180);
    // From about -74 up to just below 0.
    values.push_back(20 * std::log10(i / 5000.0L));
  }
  // A fixed seed gives the same values on every run. It must not be zero, since these shifts and
  // xors would then yield zero for ever.
  std::uint64_t state = 88172645463325252ULL;
  for (int i = 0; i < 20000; ++i) {
    state ^= state << 13, state ^= state >> 7, state ^= state << 17;
    // Setting the top bit fills all 64 bits of the significand. The remainder becomes an int
    // before 163 is taken off, so the exponent can go negative: from -163 to 36, for values
    // between 2^-100 and 2^100.
    values.push_back(std::ldexp(static_cast<long double>(state | (1ULL << 63)),
                                static_cast<int>(state % 200) - 163));
  }
  for (const long double x : values) {
    char buf[64];
    // 17 digits after the point and one before make the 18 asked of FloatToStrF. to_chars writes
    // no closing NUL, so the string is built up to end.ptr.
    const auto end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 17);
    const std::string expected = SignificantDigits(std::string(buf, end.ptr));
    ASSERT_EQ(SignificantDigits(FloatToStrF(x, 18, 0, ".")), expected) << static_cast<double>(x);
  }
}

TEST(ReportDate, TwelveHourClockAndMonthName) {
  using numtext::FormatReportDate;
  // The fields run year, month, day, hour, minute, second. Hour 14 becomes 02 PM, hour 0 becomes
  // 12 AM and hour 12 stays 12 PM. The clock is padded to two digits, the day is not, and the text
  // starts with a space.
  EXPECT_EQ(FormatReportDate({2009, 12, 5, 14, 15, 33}, "december", ":"),
            " 5. december 2009 v čase: 02:15:33 PM");
  EXPECT_EQ(FormatReportDate({2026, 1, 31, 0, 5, 9}, "január", ":"),
            " 31. január 2026 v čase: 12:05:09 AM");
  EXPECT_EQ(FormatReportDate({2026, 6, 1, 12, 0, 0}, "jún", "."),
            " 1. jún 2026 v čase: 12.00.00 PM");
}

TEST(ReportDate, AnotherLanguagesWordBeforeTheTime) {
  // The fourth argument replaces the default " v čase: " and brings its own spaces.
  EXPECT_EQ(numtext::FormatReportDate({2026, 12, 15, 17, 32, 1}, "December", ":", " at: "),
            " 15. December 2026 at: 05:32:01 PM");
}

}  // namespace
