/*
 * Drives the calculator as its window would: text is put into numbered fields, then either one
 * field is converted into the other two of its station, or both locators are turned into a
 * distance line. Station 1 has fields 0 to 2 and station 2 has 10 to 12, in the order locator,
 * latitude/longitude, grid reference. The fields and the distance line persist between calls, so
 * the tests also check what must stay untouched.
 */
#include "geo/locator_calculator.h"

#include <gtest/gtest.h>

using calc = locator_calculator;

namespace {

// The centre of the subsquare IO91WM, which is where a six-character locator is taken to lie.
const char* const IO91WM_LATLONG = "51 31 15.0000 N 000 07 30.0000 W";

} // namespace

TEST(LocatorCalculator, LeavingAFieldFillsTheStationsOtherTwo)
{
    struct Case {
        int field;
        const char* typed;
        const char* loc;
        const char* latLong;
        const char* ngr;
    };
    const Case cases[] = {
        // Blanks around the text are trimmed on leaving; the field keeps what was typed.
        {calc::S1Loc, " io91wm ", " io91wm ", IO91WM_LATLONG, "TQ 30071 81932"},
        {calc::S2LatLong, "51 31 15 n 0 7 30 w", "IO91WM55", "51 31 15 n 0 7 30 w", "TQ 30071 81932"},
        {calc::S1NGR, "tq 301 804", "IO91WM41", "51 30 25.3755 N 000 07 30.5767 W", "tq 301 804"},
        // What cannot be read empties the other two fields.
        {calc::S2Loc, "not a loc", "not a loc", "", ""},
        {calc::S1LatLong, "52 N 1 N", "", "52 N 1 N", ""},
        {calc::S2NGR, "TQ 30 80 5", "", "", "TQ 30 80 5"},
        // A locator that converts but lies beyond the reach of the grid.
        {calc::S1Loc, "PM95VQ", "PM95VQ", "35 41 15.0000 N 139 47 30.0000 E", ""},
    };
    for (const Case& c : cases) {
        calc calculator;
        // Integer division drops the last digit: field 12 gives 10, the first field of station 2,
        // and field 1 gives 0.
        const int station = c.field / 10 * 10;
        // Filling all three fields first makes it visible when a conversion empties one instead of
        // leaving it alone.
        for (int field : {station, station + 1, station + 2})
            calculator.setText(field, "old");
        calculator.setText(c.field, c.typed);
        // The result says that the field number is known, not that the text could be read: "not a
        // loc" returns true as well.
        EXPECT_TRUE(calculator.convertFromField(c.field));
        EXPECT_EQ(calculator.text(station + 0), c.loc) << c.typed;
        EXPECT_EQ(calculator.text(station + 1), c.latLong) << c.typed;
        EXPECT_EQ(calculator.text(station + 2), c.ngr) << c.typed;
        // The other station is not touched.
        EXPECT_EQ(calculator.text(10 - station), "") << c.typed;
    }
}

TEST(LocatorCalculator, UnknownFieldNumberDoesNothing)
{
    calc calculator;
    calculator.setText(calc::S1Loc, "IO91WM");
    // These numbers lie just outside or between the two ranges 0 to 2 and 10 to 12. Text stored
    // under them is dropped, and reading them gives an empty text.
    for (int field : {-1, 3, 9, 13, 20}) {
        calculator.setText(field, "IO91WM");
        EXPECT_FALSE(calculator.convertFromField(field));
        EXPECT_EQ(calculator.text(field), "");
    }
    EXPECT_EQ(calculator.text(calc::S1LatLong), "");
}

TEST(LocatorCalculator, CalcShowsDistanceAndBearing)
{
    calc calculator;
    calculator.setText(calc::S1Loc, "io91wm");
    calculator.setText(calc::S2Loc, "JN18AU");
    // No convertFromField call is needed before this; calculate fills in the other fields from the
    // two locators itself.
    EXPECT_TRUE(calculator.calculate().done());
    EXPECT_EQ(calculator.distance(), "Dist 334 km 152 degrees");
    // Both stations were refreshed from their locators.
    EXPECT_EQ(calculator.text(calc::S1NGR), "TQ 30071 81932");
    EXPECT_EQ(calculator.text(calc::S1LatLong), IO91WM_LATLONG);
    EXPECT_EQ(calculator.text(calc::S2LatLong), "48 51 15.0000 N 002 02 30.0000 E");

    // The same locator twice: the home point itself, credited with the same-square score.
    calculator.setText(calc::S2Loc, "IO91WM");
    calculator.calculate();
    EXPECT_EQ(calculator.distance(), "Dist 1 km 0 degrees");
}

TEST(LocatorCalculator, CalcWithoutTwoCompleteLocatorsKeepsTheDistance)
{
    struct Case {
        const char* station1;
        const char* station2;
        int code1;
        int code2;
    };
    // Each station reports its own code, and 0 means a complete locator. An incomplete one such as
    // JN18 gives 1, an empty text 30, and a malformed one 31; JN18ZZ is malformed because
    // subsquare letters end at X.
    const Case cases[] = {
        {"IO91WM", "JN18", 0, 1},
        {"IO91WM", "JN18ZZ", 0, 31},
        {"IO91", "JN18AU", 1, 0},
        {"", "JN18AU", 30, 0},
        // Blanks are not trimmed for "Calc".
        {" IO91WM", "JN18AU", 31, 0},
        {"IO91WM", " JN18AU", 0, 31},
    };
    for (const Case& c : cases) {
        calc calculator;
        calculator.setText(calc::S1Loc, "IO91WM");
        calculator.setText(calc::S2Loc, "IO91XM");
        calculator.calculate();
        // A successful run first puts a known line in place. The failed run below must leave
        // exactly this text, so the line can belong to earlier locators than those in the fields.
        ASSERT_EQ(calculator.distance(), "Dist 6 km 90 degrees");

        calculator.setText(calc::S1Loc, c.station1);
        calculator.setText(calc::S2Loc, c.station2);
        // One bad locator is enough to stop the calculation, even when the other station's code is
        // 0.
        const calc::calcResult result = calculator.calculate();
        EXPECT_FALSE(result.done());
        EXPECT_EQ(result.station1Code, c.code1) << c.station1;
        EXPECT_EQ(result.station2Code, c.code2) << c.station2;
        EXPECT_EQ(calculator.distance(), "Dist 6 km 90 degrees") << c.station1 << "/" << c.station2;
    }
}
