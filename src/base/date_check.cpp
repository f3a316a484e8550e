/*
 * Turns a date and a time, both still text, into one fault message, empty when neither has a
 * fault. The date is tested for shape, then year range, then calendar, each test relying on the
 * one before. The time is judged on its own, and the messages are joined at the end.
 */
#include "base/date_check.h"

#include "base/dtg.h"
#include "base/text.h"

namespace {

// The years dtg::century widens two digits to.
constexpr int firstYear = 1930;
constexpr int lastYear = 2029;

// Checks nothing itself: callers first make sure of the digits, and pass at most four of them, so
// the value cannot overflow.
int number(std::string_view digits)
{
    int value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

// An empty text counts as blank too.
bool blank(std::string_view text)
{
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// A two-digit year as dtg::century widens it.
int widenedYear(int twoDigits)
{
    // 29 gives 2029 and 30 gives 1930.
    return dtg::centuryOfYear(twoDigits) * 100 + twoDigits;
}

bool realDate(int year, int month, int day)
{
    static constexpr int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1)
        return false;
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return day <= monthDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::string dateFault(std::string_view date)
{
    if (blank(date))
        return {};
    // Made only for a fault: every contact of a check passes through here.
    const auto notADate = [date] { return "date " + std::string(date) + " is not a date"; };
    if ((date.size() != 6 && date.size() != 8) || !allDecimalDigits(date))
        return notADate();
    // The last six characters are yymmdd in either form: 20240601 gives 240601.
    const std::string_view shortDate = date.substr(date.size() - 6);
    const int year = date.size() == 8 ? number(date.substr(0, 4)) : widenedYear(number(date.substr(0, 2)));
    // Only an eight-digit date can fail here, since widened two-digit years stay within the range.
    if (year < firstYear || year > lastYear)
        return "date " + std::string(date) + " is outside the years " + std::to_string(firstYear) + " to " +
               std::to_string(lastYear);
    if (!realDate(year, number(shortDate.substr(2, 2)), number(shortDate.substr(4, 2))))
        return notADate();
    return {};
}

std::string timeFault(std::string_view time)
{
    if (blank(time))
        return {};
    // The digit test must come before number(), which would make nonsense of other characters.
    if (time.size() != 4 || !allDecimalDigits(time) || number(time.substr(0, 2)) > 23 || number(time.substr(2, 2)) > 59)
        return "time " + std::string(time) + " is not a time";
    return {};
}

} // namespace

std::string dateTimeFault(std::string_view date, std::string_view time)
{
    const std::string faults[] = {dateFault(date), timeFault(time)};
    std::string text;
    for (const std::string& fault : faults)
        if (!fault.empty())
            text += (text.empty() ? "" : "; ") + fault;
    return text;
}
