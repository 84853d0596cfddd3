// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report's time stamp: " d. mmmm yyyy" v čase: "hh:mm:ss AM/PM".

#include <string>
#include <string_view>

namespace numtext {

struct TDateTimeParts {
  int year = 2000, month = 1, day = 1;   // month 1..12
  int hour = 0, minute = 0, second = 0;  // hour 0..23
};

// `monthName` is the locale's full stand-alone name of the month; `timeSep` its time separator.
std::string FormatReportDate(const TDateTimeParts& t, std::string_view monthName,
                             std::string_view timeSep);
// The same in another language: `at` stands between the date and the time (" v čase: ").
std::string FormatReportDate(const TDateTimeParts& t, std::string_view monthName,
                             std::string_view timeSep, std::string_view at);

}  // namespace numtext
