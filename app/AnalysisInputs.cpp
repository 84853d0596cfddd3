// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AnalysisInputs.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "model/NecModelOptions.h"
#include "platform/desktop/LocaleText.h"

namespace app {

namespace {
// Turns the typed analysis settings into numbers and model options. Positive reads each number and
// gives nothing for text that does not parse, zero, a negative, NaN or infinity. Its callers
// differ in what they make of that: NecWireDiameterMm falls back to the design's default,
// NecTimeout reports the text as invalid, and NecOptions names the field at fault.
std::optional<long double> Positive(const QString& text) {
  const std::optional<long double> x = platform::ReadFloat(text);
  if (!x || !(*x > 0) || !std::isfinite(*x)) return std::nullopt;
  return x;
}
}  // namespace

std::optional<long double> LineImpedance(const platform::TAnalysisSettings& s) {
  return Positive(s.lineImpedance);
}

TNecTimeout NecTimeout(const platform::TAnalysisSettings& s) {
  if (s.necTimeout.trimmed().isEmpty()) return {};
  // 1,5 s becomes 1500 ms. The cap is applied before the cast, as a value beyond qint64 could not
  // be converted.
  const std::optional<long double> seconds = Positive(s.necTimeout);
  if (!seconds) return {false, std::nullopt};
  // Past a few centuries a limit means none; the timer takes whole milliseconds.
  return {true, static_cast<qint64>(std::min(*seconds * 1000, 1e13L))};
}

long double NecWireDiameterMm(const platform::TAnalysisSettings& s, const model::TDesignInput& in) {
  return Positive(s.wireDiameter).value_or(model::NecDefaultWireDiameterMm(in));
}

TNecOptionsResult NecOptions(const platform::TAnalysisSettings& s, const model::TDesignInput& in) {
  model::TNecModelOptions o = model::NecDefaultOptions(in);
  o.wireDiameterMm = NecWireDiameterMm(s, in);
  o.reflector = s.reflector;
  o.winding = s.winding;
  // Ties each text to the option it sets and to the names used in its error, so one loop serves
  // the three lengths.
  const struct {
    const QString* text;
    long double* value;
    const char* field;
    const char* caption;
  } lengths[] = {
      {&s.feedHeight, &o.feedHeightLambda, "FeedHeight", QT_TRANSLATE_NOOP("AnalysisWindow", "Výška napájania")},
      {&s.reflectorSide, &o.sideLambda, "ReflectorSide", QT_TRANSLATE_NOOP("AnalysisWindow", "Strana reflektora")},
      {&s.cupHeight, &o.cupHeightLambda, "CupHeight", QT_TRANSLATE_NOOP("AnalysisWindow", "Výška misky")},
  };
  for (const auto& l : lengths) {
    // Keeps the value from NecDefaultOptions. The first unusable length ends the loop and no
    // options are returned.
    if (l.text->trimmed().isEmpty()) continue;
    const std::optional<long double> v = Positive(*l.text);
    if (!v)
      return {std::nullopt, QString::fromLatin1(l.field),
              QCoreApplication::translate("AnalysisWindow", "%1 musí byť kladné číslo (v násobkoch λ).")
                  .arg(QCoreApplication::translate("AnalysisWindow", l.caption))};
    *l.value = *v;
  }
  return {o, {}, {}};
}

}  // namespace app
