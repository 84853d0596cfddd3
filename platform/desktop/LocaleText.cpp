// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/LocaleText.h"

#include <QLocale>
#include <cmath>

#include "platform/text/NumberText.h"

namespace platform {

std::string DecimalSeparator() {
  const QString sep = QLocale().decimalPoint();
  // An empty separator would run the whole and decimal parts together, so a point takes its place.
  return sep.isEmpty() ? std::string(".") : sep.toStdString();
}

QString NoFigure() { return QString(QChar(0x2014)); }

QString FloatText(long double x) {
  if (!std::isfinite(x)) return NoFigure();
  return QString::fromStdString(numtext::FloatToStr(x, DecimalSeparator()));
}

QString FloatTextF(long double x, int precision, int digits) {
  if (!std::isfinite(x)) return NoFigure();
  return QString::fromStdString(numtext::FloatToStrF(x, precision, digits, DecimalSeparator()));
}

namespace {
QLocale FigureLocale() {
  QLocale locale;
  // The option is added to those the locale already has, so its other number settings stay in
  // force.
  locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
  return locale;
}
}  // namespace

QString FixedText(double x, int decimals) {
  if (!std::isfinite(x)) return NoFigure();
  // With 2 decimals the bound is 0.005: -0.004 becomes a plain 0 and loses the minus it would have
  // kept as "-0.00".
  if (std::fabs(x) < 0.5 * std::pow(10.0, -decimals)) x = 0;
  return FigureLocale().toString(x, 'f', decimals);
}

QString ShortText(double x, int digits) {
  if (!std::isfinite(x)) return NoFigure();
  // The 'g' format turns to an exponent when the whole part needs more than `digits` digits, as
  // 123456 does with 4.
  return FigureLocale().toString(x, 'g', digits);
}

std::optional<long double> ReadFloat(const QString& text) {
  return numtext::TryStrToFloat(text.toStdString(), DecimalSeparator());
}

std::optional<std::int32_t> ReadInt(const QString& text) {
  return numtext::TryStrToInt(text.toStdString());
}

}  // namespace platform
