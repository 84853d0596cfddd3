// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which characters a numeric field lets through as they are typed. Pure logic; the windows
// attach it to their fields with AttachEntryFilter (EntryFilterQt.h).

#include <string_view>

enum class TEntryFilterKind {
  UnsignedDecimal,
  SignedDecimal,
  UnsignedInteger,
  SignedInteger,
  IntegerWithExponent,
  DecimalOrInteger,  // decimal while "N-celé číslo" is clear, whole number while it is checked
};

struct TFilterResult {
  bool pass = false;  // the character reaches the field
  bool beep = false;  // a refused character sounds the beep (a second separator does not)
};

// The kind in force: DecimalOrInteger resolves by the state of its check box.
TEntryFilterKind KindInForce(TEntryFilterKind kind, bool wholeNumberChecked);

inline constexpr char16_t Backspace = u'\b';

// `text` is the field's whole current text, `ch` the typed character, `sep` the locale's
// decimal separator. DecimalOrInteger must be resolved first; unresolved it counts as decimal.
TFilterResult FilterKey(TEntryFilterKind kind, std::u16string_view text, char16_t ch, char16_t sep);
