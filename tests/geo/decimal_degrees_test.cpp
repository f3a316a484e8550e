/*
 * Checks that a pair of decimal degrees is rewritten as degrees, minutes and seconds with
 * hemisphere letters, latitude first. One test lists pairs that convert, the other lists texts
 * that must give no value, so that a caller can still read them in another form.
 */
#include "geo/decimal_degrees.h"

#include <gtest/gtest.h>

TEST(DecimalDegrees, ReadsSignedPairsAndHemisphereLettersInEitherOrder)
{
    struct Case {
        const char* text;
        const char* latLong;
    };
    // Each fraction is multiplied by 60 twice: 0.520833333 degrees is 31.25 minutes, and the 0.25
    // left over is 15.0000 seconds. Letters decide which number is the latitude, so "1.5w 52.5n"
    // comes out in swapped order.
    const Case cases[] = {
        {"52.5 -1.5", "52 30 0.0000 N 001 30 0.0000 W"},    {"52.5, -1.5", "52 30 0.0000 N 001 30 0.0000 W"},
        {"+52.5 1.5", "52 30 0.0000 N 001 30 0.0000 E"},    {"52.5N 1.5W", "52 30 0.0000 N 001 30 0.0000 W"},
        {"1.5w 52.5n", "52 30 0.0000 N 001 30 0.0000 W"},   {"52.5 N 1.5 W", "52 30 0.0000 N 001 30 0.0000 W"},
        {"33.9S 151.2E", "33 54 0.0000 S 151 12 0.0000 E"}, {"-33.9 151.2", "33 54 0.0000 S 151 12 0.0000 E"},
        {"52 -1", "52 00 0.0000 N 001 00 0.0000 W"},        {"51.520833333 -0.125", "51 31 15.0000 N 000 07 30.0000 W"},
        {" 90 180 ", "90 00 0.0000 N 180 00 0.0000 E"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decimalDegreesAsLatLong(c.text).value_or("(none)"), c.latLong) << c.text;
}

TEST(DecimalDegrees, LeavesOtherTextsAlone)
{
    for (const char* text : {
             "",
             "52.5",               // one number
             "52.5 -1.5 3",        // three
             "52 30 0 N 1 5 30 W", // degrees, minutes and seconds
             "52 N 1 W",           // whole degrees with letters: the field's own form
             "52.5N -1.5W",        // a sign and a letter
             "52.5N 1.5S",         // two latitudes
             "52.5N 1.5",          // a letter on one only
             "90.5 0",
             "0 180.5", // out of range
             "52.5.1 1",
             "52a 1",
             "- 1",
             "nan 1",
             "inf 1",
             "1e3 1",
         })
        EXPECT_FALSE(decimalDegreesAsLatLong(text).has_value()) << text;
}
