/*
 * Compares dates as text, which puts yyyymmdd values in calendar order because all have eight
 * digits with the year first.
 */
#include "exchange/check/contest_dates.h"

#include "base/text.h"

namespace {

bool isLongDate(std::string_view text)
{
    return text.size() == 8 && allDecimalDigits(text);
}

} // namespace

std::string outsideContestDates(std::string_view date, std::string_view contestDates)
{
    const std::string_view dates = trimBothView(contestDates);
    const std::size_t semicolon = dates.find(';');
    if (semicolon == std::string_view::npos || !isLongDate(date))
        return {};
    const std::string_view first = trimBothView(dates.substr(0, semicolon));
    const std::string_view last = trimBothView(dates.substr(semicolon + 1));
    // Both ends count as inside: with 20250503;20250504, the date 20250504 passes and 20250505 is
    // reported.
    if (!isLongDate(first) || !isLongDate(last) || (date >= first && date <= last))
        return {};
    return "date " + std::string(date) + " is outside the contest's dates " + std::string(dates);
}
