/*
 * Converts between numbers and QString through numtext, with the decimal separator of the default
 * QLocale. The separator is asked for at each conversion, so a changed default locale counts from
 * the next call on.
 */
#include "platform/LocaleText.h"

#include <QLocale>

#include "platform/NumberText.h"

namespace platform {

std::string DecimalSeparator() {
  const QString sep = QLocale().decimalPoint();
  return sep.isEmpty() ? std::string(".") : sep.toStdString();
}

QString FloatText(long double x) {
  return QString::fromStdString(numtext::FloatToStr(x, DecimalSeparator()));
}

QString FloatTextF(long double x, int precision, int digits) {
  return QString::fromStdString(numtext::FloatToStrF(x, precision, digits, DecimalSeparator()));
}

std::optional<long double> ReadFloat(const QString& text) {
  return numtext::TryStrToFloat(text.toStdString(), DecimalSeparator());
}

std::optional<std::int32_t> ReadInt(const QString& text) {
  return numtext::TryStrToInt(text.toStdString());
}

}  // namespace platform
