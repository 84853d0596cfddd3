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

// The character a typed `ch` stands for in a field of `kind` (resolved). Where the field takes a
// fraction, the other convention's decimal mark is the locale's: "435.5" typed on a comma
// desktop reads "435,5", "7,5" on a point desktop "7.5". Anything else stands for itself.
char16_t EnteredCharacter(TEntryFilterKind kind, char16_t ch, char16_t sep);

// `text` is the field's whole current text, `ch` the character the key stands for
// (EnteredCharacter), `sep` the locale's decimal separator. DecimalOrInteger must be resolved
// first; unresolved it counts as decimal.
TFilterResult FilterKey(TEntryFilterKind kind, std::u16string_view text, char16_t ch, char16_t sep);
