// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/RedrawInput.h"

#include "model/FloorRule.h"
#include "platform/text/NumberText.h"
#include "platform/text/Translatable.h"

namespace model {

std::variant<long double, TRedrawFailure> CheckRedrawFloor(TScale scale, std::string_view text,
                                                           std::string_view sep) {
  // The text is not read on this scale, so an unreadable floor cannot stop an absolute chart from
  // being redrawn.
  if (scale != TScale::Decibel) return -50.0L;
  const auto f = numtext::TryStrToFloat(text, sep);
  if (!f)
    return TRedrawFailure{
        VELMORAT_TRANSLATE_NOOP("model", "V políčku: \"Mimimálna hodnota F(theta)\" sa nachádza neplatný znak. F(theta) zmeníte v "
        "nastaveniach."),
        TMessageKind::mtInformation};
  // Reached only with a parsed number, so *f is valid here. Text that does not parse is reported
  // as information, a number out of range as a warning.
  if (!FloorInRange(*f, ChartFloor))
    return TRedrawFailure{FloorOutOfRangeMessage, TMessageKind::mtWarning};
  return *f;
}

// Parsing comes before the range test, which reads *k. The two failures carry different message
// kinds, so the caller can show them differently.
std::variant<long double, TRedrawFailure> CheckRedrawStep(std::string_view text,
                                                          std::string_view sep) {
  const auto k = numtext::TryStrToFloat(text, sep);
  if (!k)
    return TRedrawFailure{VELMORAT_TRANSLATE_NOOP("model", "V políčku: \"Najmenší krok uhla\" sa nachádza neplatný znak."),
                          TMessageKind::mtInformation};
  // Zero is refused and 36 itself is accepted.
  if (*k <= 0 || *k > 36)
    return TRedrawFailure{
        VELMORAT_TRANSLATE_NOOP("model", "Najmenší krok uhla \"k\" musí byť kladné reálne číslo väčšie ako 0 a mešie ako 37."),
        TMessageKind::mtWarning};
  return *k;
}

}  // namespace model
