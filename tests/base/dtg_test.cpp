/*
 * Exercises a group that holds a date of up to six characters, year first, and a time of up to
 * four, and shows them with or without separators. The tests cover a blank group, one stamped with
 * the present moment, setters fed display or compact text, text cut at a NUL, and the choice of
 * century. Text that a setter refuses leaves the field blank, not at its old value.
 */
#include "base/dtg.h"

#include <gtest/gtest.h>

#include <regex>

TEST(Dtg, BlankGroupHasSpacesAndShowsOnlySeparators)
{
    const dtg blank(false);
    EXPECT_EQ(blank.date, "      ");
    EXPECT_EQ(blank.time, "    ");
    EXPECT_EQ(blank.dateText(true), "  /  /  ");
    EXPECT_EQ(blank.timeText(true), "  :  ");
    EXPECT_EQ(blank.century(), "20");
}

TEST(Dtg, StampWithNowGivesCompleteDigitTexts)
{
    const dtg now(true);
    // The patterns check shape more than sense: a month of 99 or an hour of 29 would match.
    EXPECT_TRUE(std::regex_match(std::string(now.date), std::regex("[0-9]{6}"))) << now.date;
    EXPECT_TRUE(std::regex_match(std::string(now.time), std::regex("[0-2][0-9][0-5][0-9]"))) << now.time;
}

TEST(Dtg, SettersStoreCompactFormOrBlankAndShowDisplayForm)
{
    enum Field { Date, Time };
    // Display dates are day first and compact ones year first, so 14/12/03 is stored as 031214.
    // Compact text may be short: 2003 is kept, and shows as year 20, month 03 and a blank day.
    // Display times are picked by position, so 09:05 gives characters 0, 1, 3 and 4.
    const struct {
        Field field;
        const char* text;
        bool displayForm;
        const char* stored;
        const char* display;
    } cases[] = {
        {Date, "14/12/03", true, "031214", "14/12/03"},
        {Date, "ab/cd/ef", true, "efcdab", "ab/cd/ef"}, // digits are not checked
        {Date, "14-12-03", true, "      ", "  /  /  "},
        {Date, "1/12/03", true, "      ", "  /  /  "},
        {Date, "14/12/2003", true, "      ", "  /  /  "},
        {Date, " 4/12/03", true, "      ", "  /  /  "},
        {Date, "/14/12/03", true, "      ", "  /  /  "},
        {Date, "", true, "      ", "  /  /  "},
        {Date, "031214", false, "031214", "14/12/03"},
        {Date, "20031214", false, "200312", "12/03/20"}, // cut at six characters
        {Date, "2003", false, "2003", "  /03/20"},
        {Date, "", false, "      ", "  /  /  "},
        {Date, " 31214", false, "      ", "  /  /  "},
        {Date, "/31214", false, "      ", "  /  /  "},
        {Time, "09:05", true, "0905", "09:05"},
        {Time, "09:05:59", true, "0905", "09:05"},
        {Time, "0905", true, "095 ", "09:5 "}, // no separator: characters 0, 1, 3 and a blank
        {Time, "9", true, "9   ", "9 :  "},
        {Time, "", true, "    ", "  :  "},
        {Time, ":05", true, "    ", "  :  "},
        {Time, " 9:05", true, "    ", "  :  "},
        {Time, "0905", false, "0905", "09:05"},
        {Time, "090559", false, "0905", "09:05"},
        {Time, "95", false, "95", "95:  "},
        {Time, "", false, "    ", "  :  "},
        {Time, ":905", false, "    ", "  :  "},
    };
    for (const auto& c : cases) {
        dtg d(false);
        // Nines fill both fields first, so a setter that left the old text in place would fail the
        // blank cases.
        d.date = "999999";
        d.time = "9999";
        const std::string context = std::string(c.field == Date ? "date \"" : "time \"") + c.text +
                                    (c.displayForm ? "\" display" : "\" compact");
        if (c.field == Date) {
            d.setDate(c.text, c.displayForm);
            EXPECT_EQ(d.date, c.stored) << context;
            EXPECT_EQ(d.dateText(false), c.stored) << context;
            EXPECT_EQ(d.dateText(true), c.display) << context;
        } else {
            d.setTime(c.text, c.displayForm);
            EXPECT_EQ(d.time, c.stored) << context;
            EXPECT_EQ(d.timeText(false), c.stored) << context;
            EXPECT_EQ(d.timeText(true), c.display) << context;
        }
    }
}

TEST(Dtg, TextIsEndedByNul)
{
    dtg d(false);
    // The literal is in two pieces because digits straight after \0 would be read as part of an
    // octal escape; the length of 7 carries text beyond the NUL.
    d.setDate(std::string_view("03\0"
                               "1214",
                               7),
              false);
    EXPECT_EQ(d.date, "03");
    // The NUL ends the text at 09:0, so the last minute digit is missing and is stored as a blank.
    d.setTime(std::string_view("09:0\0"
                               "5",
                               6),
              true);
    EXPECT_EQ(d.time, "090 ");
    d.setTime(std::string_view("\0"
                               "905",
                               4),
              false);
    EXPECT_EQ(d.time, "    ");
}

TEST(Dtg, CenturyRuleSplitsAtYearThirty)
{
    // The century is 20 for years below 30 and 19 from there on, so 291231 and 300101 lie on
    // either side. The stored text is appended unchanged, so 2003 gives 202003.
    const struct {
        const char* date;
        const char* longDate;
    } cases[] = {
        {"291231", "20291231"}, {"300101", "19300101"}, {"000101", "20000101"},
        {"991231", "19991231"}, {"      ", "20      "}, {"2003", "202003"}, // a short date reads as a small number
    };
    for (const auto& c : cases) {
        dtg d(false);
        d.setDate(c.date, false);
        EXPECT_EQ(d.longDateText(), c.longDate) << c.date;
    }
}
