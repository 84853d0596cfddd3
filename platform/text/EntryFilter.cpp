// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/EntryFilter.h"

// Decides what a typed character does in a numeric field, without keeping any state. KindInForce
// settles the kind from the check box, EnteredCharacter turns a point or comma into the locale's
// separator, and FilterKey then judges the result against the field's text.
TEntryFilterKind KindInForce(TEntryFilterKind kind, bool wholeNumberChecked) {
  if (kind != TEntryFilterKind::DecimalOrInteger) return kind;
  return wholeNumberChecked ? TEntryFilterKind::UnsignedInteger : TEntryFilterKind::UnsignedDecimal;
}

char16_t EnteredCharacter(TEntryFilterKind kind, char16_t ch, char16_t sep) {
  switch (kind) {
    case TEntryFilterKind::UnsignedDecimal:
    case TEntryFilterKind::SignedDecimal:
    case TEntryFilterKind::DecimalOrInteger:
      return (ch == u'.' || ch == u',') ? sep : ch;
    default:
      return ch;
  }
}

TFilterResult FilterKey(TEntryFilterKind kind, std::u16string_view text, char16_t ch,
                        char16_t sep) {
  constexpr TFilterResult pass{true, false};
  constexpr TFilterResult refuse{false, true};
  const bool digit = ch >= u'0' && ch <= u'9';

  switch (kind) {
    case TEntryFilterKind::UnsignedDecimal:
    case TEntryFilterKind::SignedDecimal:
    case TEntryFilterKind::DecimalOrInteger:
      // Only sep itself counts here: with a comma as sep, a raw point ends in refuse, so
      // EnteredCharacter has to come first.
      if (ch == sep) {
        // With "3,5" in the field, another comma is dropped without a beep.
        if (text.find(sep) != std::u16string_view::npos) return {false, false};
        return pass;
      }
      if (ch == Backspace) return pass;
      if (kind == TEntryFilterKind::SignedDecimal && ch == u'-') return pass;
      if (digit) return pass;
      return refuse;
    case TEntryFilterKind::UnsignedInteger:
      return (digit || ch == Backspace) ? pass : refuse;
    case TEntryFilterKind::SignedInteger:
      return (digit || ch == Backspace || ch == u'-') ? pass : refuse;
    case TEntryFilterKind::IntegerWithExponent:
      return (digit || ch == Backspace || ch == u'e') ? pass : refuse;
  }
  // Reached only by a value outside the enumerators, as each case above returns.
  return refuse;
}
