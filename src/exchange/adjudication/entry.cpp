/*
 * Turns a date and time of digits into one count of minutes and back into text, so that times in
 * two logs can be compared by subtraction, across midnight as well.
 */
#include "exchange/adjudication/entry.h"

#include <cstdio>

namespace {

// An empty text or any character but 0 to 9 fails, signs and spaces included. There is no overflow
// check: the callers here pass at most four digits.
bool digits(std::string_view text, int& value)
{
    value = 0;
    if (text.empty())
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// Days since 1 January 2000 of a civil date (Howard Hinnant's days_from_civil, shifted).
long daysOf(int year, int month, int day)
{
    // Years are counted from March, which puts the leap day last. For 1 January 2000 the year
    // becomes 1999, the day of the year 306 and the sum 730425, which the shift brings to 0.
    year -= month <= 2;
    const long era = year / 400;
    const long yearOfEra = year - era * 400;
    const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 730425;
}

// The reverse of daysOf; mp counts months from March, so 10 is January and belongs to the next
// year.
void civilOf(long days, int& year, int& month, int& day)
{
    days += 730425;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long dayOfEra = days - era * 146097;
    const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long mp = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
}

} // namespace

long minuteOf(std::string_view date, std::string_view time)
{
    int year, month, day, hour, minute;
    if (date.size() == 6)
        year = 2000;
    else if (date.size() == 8)
        year = 0;
    else
        return -1;
    int yearPart;
    // The length of time is tested before it is cut, because substr throws when it starts past the
    // end. "20000102" and "0130" give 1 * 1440 + 90 = 1530.
    if (!digits(date.substr(0, date.size() - 4), yearPart) || !digits(date.substr(date.size() - 4, 2), month) ||
        !digits(date.substr(date.size() - 2), day) || time.size() != 4 || !digits(time.substr(0, 2), hour) ||
        !digits(time.substr(2), minute))
        return -1;
    year += yearPart;
    static constexpr int monthDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1 || day > monthDays[month - 1] || hour > 23 || minute > 59)
        return -1;
    return daysOf(year, month, day) * 1440 + hour * 60 + minute;
}

std::string minuteText(long minute)
{
    int year, month, day;
    civilOf(minute / 1440, year, month, day);
    char text[24];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", year, month, day, static_cast<int>(minute % 1440 / 60),
                  static_cast<int>(minute % 60));
    return text;
}
