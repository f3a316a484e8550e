/*
 * Checks that dateTimeFault returns an empty text for a date and time that can be real or are
 * blank, and otherwise a message quoting the offending text. One table holds pairs that pass,
 * dates outside the year range, impossible or badly shaped dates, and bad times.
 */
#include "base/date_check.h"

#include <gtest/gtest.h>

TEST(DateCheck, DatesAndTimesThatCannotBeReal)
{
    struct Case {
        const char* date;
        const char* time;
        const char* fault; // empty: none
    };
    // A two-digit year gets its century before the leap-year test: 000229 passes as 2000, while
    // 230229 fails because 2023 had no 29 February. When both parts are bad, the date's message
    // comes first and a semicolon joins the time's to it.
    const Case cases[] = {
        {"240601", "0000", ""},
        {"20240229", "2359", ""}, // a leap day
        {"000229", "1200", ""},   // 2000 was a leap year
        {"19300101", "1200", ""},
        {"20291231", "1200", ""},
        {"      ", "    ", ""}, // blank: left to other checks
        {"18991231", "1200", "date 18991231 is outside the years 1930 to 2029"},
        {"21000101", "1200", "date 21000101 is outside the years 1930 to 2029"},
        {"19291231", "1200", "date 19291231 is outside the years 1930 to 2029"},
        {"20240230", "1200", "date 20240230 is not a date"},
        {"230229", "1200", "date 230229 is not a date"},
        {"241399", "1200", "date 241399 is not a date"},
        {"240600", "1200", "date 240600 is not a date"},
        {"2024-6-1", "1200", "date 2024-6-1 is not a date"},
        {"24-6-1", "1200", "date 24-6-1 is not a date"},
        {"2406", "1200", "date 2406 is not a date"},
        {"240601", "2599", "time 2599 is not a time"},
        {"240601", "2400", "time 2400 is not a time"},
        {"240601", "1260", "time 1260 is not a time"},
        {"240601", "9:30", "time 9:30 is not a time"},
        {"241399", "2599", "date 241399 is not a date; time 2599 is not a time"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dateTimeFault(c.date, c.time), c.fault) << c.date << " " << c.time;
}
