#pragma once
// Whether a contact falls within the dates an entry gives for its contest.

#include <string>
#include <string_view>

// "date 20250504 is outside the contest's dates 20250503;20250503" for a date (yyyymmdd) before
// the first or after the last of the contest's dates ("yyyymmdd;yyyymmdd", as an entry's TDate
// holds them), or "" when it is within them, blank, or the contest's dates are not two such dates.
std::string outsideContestDates(std::string_view date, std::string_view contestDates);
