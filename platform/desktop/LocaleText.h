// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number texts with the locale's decimal separator, for the windows.

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The separator of QLocale() (the system's, unless a test set another default).
std::string DecimalSeparator();

// What a figure that overflowed (or is no number at all) shows instead of INF or NAN: "—".
// Every text below gives it for such a value.
QString NoFigure();

// FloatToStr / FloatToStrF with the locale's separator.
QString FloatText(long double x);
QString FloatTextF(long double x, int precision, int digits);

// Figures as a window shows them: the locale's separator, no thousands separators (they would
// read as decimal commas), `decimals` places; a value that rounds to zero without a sign.
QString FixedText(double x, int decimals);
// The same with at most `digits` significant digits, trailing zeros dropped.
QString ShortText(double x, int digits);

// TryStrToFloat / TryStrToInt on a field's text.
std::optional<long double> ReadFloat(const QString& text);
std::optional<std::int32_t> ReadInt(const QString& text);

}  // namespace platform
