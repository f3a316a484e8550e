#include "exchange/check/contest_dates.h"

#include <gtest/gtest.h>

TEST(ContestDates, ADateOutsideTheContestsDatesIsNamed)
{
    struct Case {
        const char* date;
        const char* contestDates;
        const char* expected;
    } const cases[] = {
        {"20250503", "20250503;20250504", ""},
        {"20250504", "20250503;20250504", ""},
        {"20250502", "20250503;20250504", "date 20250502 is outside the contest's dates 20250503;20250504"},
        {"20250505", " 20250503 ; 20250504 ", "date 20250505 is outside the contest's dates 20250503 ; 20250504"},
        {"20250505", "", ""},                 // no dates given
        {"20250505", "3 May 2025", ""},       // not dates this can read
        {"20250505", "20250503;2025054", ""}, // nor a date cut short
        {"      ", "20250503;20250504", ""},  // an undated contact is another check's
    };
    for (const Case& c : cases)
        EXPECT_EQ(outsideContestDates(c.date, c.contestDates), c.expected) << c.date << " in " << c.contestDates;
}
