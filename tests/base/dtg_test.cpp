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
    EXPECT_TRUE(std::regex_match(now.date, std::regex("[0-9]{6}"))) << now.date;
    EXPECT_TRUE(std::regex_match(now.time, std::regex("[0-2][0-9][0-5][0-9]"))) << now.time;
}

TEST(Dtg, SetDateStoresCompactDateOrBlank)
{
    struct Case {
        const char* text;
        bool displayForm;
        const char* stored;
        const char* display;
    };
    const Case cases[] = {
        {"14/12/03", true, "031214", "14/12/03"},
        {"ab/cd/ef", true, "efcdab", "ab/cd/ef"}, // digits are not checked
        {"14-12-03", true, "      ", "  /  /  "},
        {"1/12/03", true, "      ", "  /  /  "},
        {"14/12/2003", true, "      ", "  /  /  "},
        {" 4/12/03", true, "      ", "  /  /  "},
        {"/14/12/03", true, "      ", "  /  /  "},
        {"", true, "      ", "  /  /  "},
        {"031214", false, "031214", "14/12/03"},
        {"20031214", false, "200312", "12/03/20"}, // cut at six characters
        {"2003", false, "2003", "  /03/20"},
        {"", false, "      ", "  /  /  "},
        {" 31214", false, "      ", "  /  /  "},
        {"/31214", false, "      ", "  /  /  "},
    };
    for (const Case& c : cases) {
        dtg d(false);
        d.date = "999999";
        d.setDate(c.text, c.displayForm);
        EXPECT_EQ(d.date, c.stored) << '"' << c.text << "\" display " << c.displayForm;
        EXPECT_EQ(d.dateText(false), c.stored) << c.text;
        EXPECT_EQ(d.dateText(true), c.display) << c.text;
    }
}

TEST(Dtg, TextIsEndedByNul)
{
    dtg d(false);
    d.setDate(std::string_view("03\0" "1214", 7), false);
    EXPECT_EQ(d.date, "03");
    d.setTime(std::string_view("09:0\0" "5", 6), true);
    EXPECT_EQ(d.time, "090 ");
    d.setTime(std::string_view("\0" "905", 4), false);
    EXPECT_EQ(d.time, "    ");
}

TEST(Dtg, SetTimeTakesFourCharactersOrBlank)
{
    struct Case {
        const char* text;
        bool displayForm;
        const char* stored;
        const char* display;
    };
    const Case cases[] = {
        {"09:05", true, "0905", "09:05"},
        {"09:05:59", true, "0905", "09:05"},
        {"0905", true, "095 ", "09:5 "}, // no separator: characters 0, 1, 3 and a blank
        {"9", true, "9   ", "9 :  "},
        {"", true, "    ", "  :  "},
        {":05", true, "    ", "  :  "},
        {" 9:05", true, "    ", "  :  "},
        {"0905", false, "0905", "09:05"},
        {"090559", false, "0905", "09:05"},
        {"95", false, "95", "95:  "},
        {"", false, "    ", "  :  "},
        {":905", false, "    ", "  :  "},
    };
    for (const Case& c : cases) {
        dtg d(false);
        d.time = "9999";
        d.setTime(c.text, c.displayForm);
        EXPECT_EQ(d.time, c.stored) << '"' << c.text << "\" display " << c.displayForm;
        EXPECT_EQ(d.timeText(false), c.stored) << c.text;
        EXPECT_EQ(d.timeText(true), c.display) << c.text;
    }
}

TEST(Dtg, CenturyRuleSplitsAtYearThirty)
{
    const struct {
        const char* date;
        const char* longDate;
    } cases[] = {
        {"291231", "20291231"},
        {"300101", "19300101"},
        {"000101", "20000101"},
        {"991231", "19991231"},
        {"      ", "20      "},
        {"2003", "202003"}, // a short date reads as a small number
    };
    for (const auto& c : cases) {
        dtg d(false);
        d.setDate(c.date, false);
        EXPECT_EQ(d.longDateText(), c.longDate) << c.date;
    }
}
