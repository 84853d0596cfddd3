// SPDX-License-Identifier: GPL-3.0-or-later
// Which typed characters each kind of numeric field lets through.
#include <gtest/gtest.h>

#include <string>

#include "platform/text/EntryFilter.h"

namespace {

using K = TEntryFilterKind;

// One key typed into a field. pass and beep make three outcomes: let through, refused with a beep,
// or swallowed with neither. No row expects both to be true.
struct KeyCase {
  K kind;
  // What the field holds before the key arrives; the filter needs it to notice a separator that is
  // already there.
  std::u16string text;
  char16_t ch;
  bool pass;
  bool beep;
};

TEST(FilterKey, Table) {
  // The comma is the separator in all rows, so a point beeps here; turning it into a comma is
  // EnteredCharacter's work, done before the filter. Minus signs are not counted: a signed field
  // holding "-" takes another, and "--5" is left for the number parser to refuse. The exponent
  // kind likewise takes a second 'e', but not a capital 'E'. Backspace passes though it is a
  // control character, while Ctrl+V beeps.
  const KeyCase cases[] = {
      // Decimal kinds: one separator, the second swallowed silently.
      {K::UnsignedDecimal, u"1", u',', true, false},
      {K::UnsignedDecimal, u"1,5", u',', false, false},
      {K::UnsignedDecimal, u",", u',', false, false},
      {K::UnsignedDecimal, u"1", u'.', false, true},
      {K::UnsignedDecimal, u"1", u'-', false, true},
      {K::UnsignedDecimal, u"", u'7', true, false},
      {K::UnsignedDecimal, u"12", Backspace, true, false},
      {K::UnsignedDecimal, u"", u'a', false, true},
      {K::UnsignedDecimal, u"", u'+', false, true},
      {K::UnsignedDecimal, u"", u' ', false, true},
      {K::UnsignedDecimal, u"", u'\x16', false, true},  // Ctrl+V
      {K::SignedDecimal, u"-", u'-', true, false},
      {K::SignedDecimal, u"--5", u',', true, false},
      {K::SignedDecimal, u"-5,", u',', false, false},
      // Whole numbers.
      {K::UnsignedInteger, u"1", u',', false, true},
      {K::UnsignedInteger, u"1", u'-', false, true},
      {K::UnsignedInteger, u"1", u'0', true, false},
      {K::SignedInteger, u"", u'-', true, false},
      {K::SignedInteger, u"1", u',', false, true},
      {K::IntegerWithExponent, u"1", u'e', true, false},
      {K::IntegerWithExponent, u"1e", u'e', true, false},
      {K::IntegerWithExponent, u"1", u'E', false, true},
      {K::IntegerWithExponent, u"1", u',', false, true},
      {K::IntegerWithExponent, u"1", u'-', false, true},
  };
  for (const auto& c : cases) {
    // The rows have no names, so the key and the kind's number identify a failing one. The cast to
    // char is enough because the keys in the table are all ASCII.
    SCOPED_TRACE(std::string(1, static_cast<char>(c.ch)) + " kind " +
                 std::to_string(static_cast<int>(c.kind)));
    const TFilterResult r = FilterKey(c.kind, c.text, c.ch, u',');
    EXPECT_EQ(r.pass, c.pass);
    EXPECT_EQ(r.beep, c.beep);
  }
}

TEST(FilterKey, SeparatorFollowsTheLocale) {
  // With a point as the locale's separator the roles swap: the point passes once, a second one is
  // swallowed, and the comma beeps.
  EXPECT_TRUE(FilterKey(K::UnsignedDecimal, u"1", u'.', u'.').pass);
  EXPECT_FALSE(FilterKey(K::UnsignedDecimal, u"1.5", u'.', u'.').pass);
  EXPECT_TRUE(FilterKey(K::UnsignedDecimal, u"1", u',', u'.').beep);
}

TEST(FilterKey, DecimalOrIntegerFollowsItsCheckBox) {
  // The check box matters to DecimalOrInteger alone among the kinds tried: SignedDecimal stays as
  // it is even when the flag is true. The kind is settled first, then handed to FilterKey, so the
  // same comma passes or beeps by the box.
  EXPECT_EQ(KindInForce(K::DecimalOrInteger, false), K::UnsignedDecimal);
  EXPECT_EQ(KindInForce(K::DecimalOrInteger, true), K::UnsignedInteger);
  EXPECT_EQ(KindInForce(K::SignedDecimal, true), K::SignedDecimal);
  EXPECT_TRUE(FilterKey(KindInForce(K::DecimalOrInteger, false), u"3", u',', u',').pass);
  const TFilterResult whole = FilterKey(KindInForce(K::DecimalOrInteger, true), u"3", u',', u',');
  EXPECT_FALSE(whole.pass);
  EXPECT_TRUE(whole.beep);
}

// The other convention's mark stands for the locale's where a fraction is allowed; whole
// numbers take neither.
TEST(EnteredCharacter, Table) {
  struct Case {
    K kind;
    char16_t ch, sep, entered;
  };
  // DecimalOrInteger is given here as it stands, without KindInForce, and still has its point
  // turned into a comma. Digits, the minus sign and Backspace come back unchanged, and so does
  // either mark in the whole-number kinds.
  const Case cases[] = {
      {K::UnsignedDecimal, u'.', u',', u','},  {K::UnsignedDecimal, u',', u',', u','},
      {K::UnsignedDecimal, u',', u'.', u'.'},  {K::UnsignedDecimal, u'.', u'.', u'.'},
      {K::SignedDecimal, u'.', u',', u','},    {K::SignedDecimal, u',', u'.', u'.'},
      {K::DecimalOrInteger, u'.', u',', u','}, {K::UnsignedDecimal, u'5', u',', u'5'},
      {K::SignedDecimal, u'-', u'.', u'-'},    {K::UnsignedDecimal, Backspace, u',', Backspace},
      {K::UnsignedInteger, u'.', u',', u'.'},  {K::UnsignedInteger, u',', u'.', u','},
      {K::SignedInteger, u'.', u',', u'.'},    {K::IntegerWithExponent, u',', u'.', u','},
  };
  for (const auto& c : cases) {
    // The separator belongs in the trace because the same kind and key appear twice with different
    // separators.
    SCOPED_TRACE(std::string(1, static_cast<char>(c.ch)) + " kind " +
                 std::to_string(static_cast<int>(c.kind)) + " sep " +
                 std::string(1, static_cast<char>(c.sep)));
    EXPECT_EQ(EnteredCharacter(c.kind, c.ch, c.sep), c.entered);
  }
  // A second mark of either kind is swallowed silently, as the locale's own second one is.
  const TFilterResult second =
      FilterKey(K::UnsignedDecimal, u"1,5", EnteredCharacter(K::UnsignedDecimal, u'.', u','), u',');
  // The typed point becomes a comma, and "1,5" already has one. Unconverted, the point would have
  // beeped.
  EXPECT_FALSE(second.pass);
  EXPECT_FALSE(second.beep);
  // Whole numbers still beep at either mark.
  EXPECT_TRUE(
      FilterKey(K::UnsignedInteger, u"1", EnteredCharacter(K::UnsignedInteger, u'.', u','), u',')
          .beep);
}

}  // namespace
