// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The C library's locale as a desktop sets it: from LANG and LC_ALL, as Qt does at start. The
// test runner compiles real locales and names, in VELMORAT_TEST_DECIMAL, the separator the C
// library must then use; a run where the locale did not take effect fails instead of passing
// under the C locale.

#include <clocale>
#include <cstdlib>
#include <string>

// Switches the C library to the environment's locale; returns an empty text when that locale
// is in force as the runner said, else what went wrong.
inline std::string UseDesktopLocale() {
  if (!std::setlocale(LC_ALL, "")) return "the C library does not know the environment's locale";
  const char* expected = std::getenv("VELMORAT_TEST_DECIMAL");
  const std::string actual = std::localeconv()->decimal_point;
  if (expected && actual != expected)
    return "the C library's decimal point is \"" + actual + "\", the runner asked for \"" +
           expected + "\"";
  return {};
}
