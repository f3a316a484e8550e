#pragma once
// Whether a contact's date and time can be what they say. A contest file keeps two-digit years,
// widened by the century rule of dtg::century, so a four-digit year as read must be one of the
// hundred years that rule gives back.

#include <string>
#include <string_view>

// What is wrong with a date (yymmdd, or yyyymmdd as read) and a time (hhmm), or "" when
// nothing is: "date 2024-6-1 is not a date", "date 18991231 is outside the years 1930 to 2029",
// "time 2599 is not a time", joined by "; " when both are wrong. A blank date or time is left
// to other checks.
std::string dateTimeFault(std::string_view date, std::string_view time);
