// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/DateText.h"

#include <cstdio>

namespace numtext {
namespace {
// Builds the report's time stamp on a 12-hour clock from the caller's month name and separator.
// The shorter overload supplies the Slovak joining text and leaves the assembly to the longer one.
std::string TwoDigits(int v) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", v);
  return b;
}
}  // namespace

std::string FormatReportDate(const TDateTimeParts& t, std::string_view monthName,
                             std::string_view timeSep) {
  return FormatReportDate(t, monthName, timeSep, " v čase: ");
}

std::string FormatReportDate(const TDateTimeParts& t, std::string_view monthName,
                             std::string_view timeSep, std::string_view at) {
  int h12 = t.hour % 12;
  // Hours 0 and 12 both leave 0 and read as 12, told apart by AM and PM.
  if (h12 == 0) h12 = 12;
  std::string s = " " + std::to_string(t.day) + ". ";
  s += monthName;
  s += " " + std::to_string(t.year);
  s += at;
  s += TwoDigits(h12);
  s += timeSep;
  s += TwoDigits(t.minute);
  s += timeSep;
  s += TwoDigits(t.second);
  s += t.hour < 12 ? " AM" : " PM";
  return s;
}

}  // namespace numtext
