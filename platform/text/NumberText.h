// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number texts as the program shows and reads them. Pure C++: every function takes the
// decimal separator as an argument, so the callers decide the locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numtext {

// General format with `precision` significant digits; the exponent is padded to `digits`
// digits. Fixed form unless the value is below 0,00001 or needs more than `precision` digits
// before the separator.
std::string FloatToStrF(long double x, int precision, int digits, std::string_view sep);

// FloatToStrF appended to `out`: no allocation when `out` has room (saving long lists).
void AppendFloatTextF(std::string& out, long double x, int precision, int digits,
                      std::string_view sep);

// AppendFloatTextF(out, x, 15, 0, sep): FloatToStr appended.
void AppendFloatText(std::string& out, long double x, std::string_view sep);

// FloatToStrF(x, 15, 0): the form of every output field and list line.
std::string FloatToStr(long double x, std::string_view sep);

// Blanks, one sign, digits with at most one separator, an optional exponent, blanks.
// Nothing else reads: no tabs, no group separators, no INF or NAN, no hexadecimal.
std::optional<long double> TryStrToFloat(std::string_view text, std::string_view sep);

// Leading blanks, one sign, decimal digits, nothing after; must fit 32 bits.
std::optional<std::int32_t> TryStrToInt(std::string_view text);

// Toward zero, and to the nearest whole number with halves to even.
long double Trunc(long double x);
long double Round(long double x);

}  // namespace numtext
