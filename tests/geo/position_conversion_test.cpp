#include "geo/distance.h"
#include "geo/position_conversion.h"
#include "geo/position_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace {

posRecord source(std::int8_t kind, const std::string& text)
{
    posRecord pos;
    pos.kind = kind;
    pos.text = text;
    pos.size = static_cast<std::int32_t>(text.size() + 1);
    return pos;
}

posRecord destination(std::int8_t kind, std::int32_t size = 40)
{
    posRecord pos;
    pos.kind = kind;
    pos.size = size;
    return pos;
}

struct Converted {
    int code;
    std::string text;
    double north;
    double east;
};

Converted convert(std::int8_t fromKind, const std::string& text, std::int8_t toKind)
{
    posRecord dst = destination(toKind);
    const int code = convertPosition(source(fromKind, text), dst);
    return {code, dst.text, dst.north, dst.east};
}

} // namespace

TEST(ConvertPosition, WorkedConversions)
{
    struct Case {
        std::int8_t from;
        const char* text;
        std::int8_t to;
        const char* expected;
    };
    const Case cases[] = {
        {POS_LOCATOR, "IO91WM", POS_NGR, "TQ 30071 81932"},
        {POS_LOCATOR, "IO91WM", POS_LATLONG, "51 31 15.0000 N 000 07 30.0000 W"},
        {POS_LOCATOR, "io91wm", POS_LATLONG, "51 31 15.0000 N 000 07 30.0000 W"},
        {POS_LOCATOR, "IO91WM", POS_LOCATOR, "IO91WM55"},
        // Blanks between the digit groups are ignored; missing digits are zeros.
        {POS_NGR, "TQ 301 804", POS_NGR, "TQ 30100 80400"},
        {POS_NGR, "tq301804", POS_NGR, "TQ 30100 80400"},
        {POS_NGR, "TQ", POS_NGR, "TQ 00000 00000"},
        {POS_NGR, "SV 1 2", POS_NGR, "SV 10000 20000"},
        // The reference is the corner of its metre square, just south-west of the centre of IO91WM.
        {POS_NGR, "TQ 30071 81932", POS_LOCATOR, "IO91WM44"},
        {POS_LATLONG, "51 31 15 N 0 7 30 W", POS_NGR, "TQ 30071 81932"},
        {POS_LATLONG, "0 7 30 W 51 31 15 N", POS_LOCATOR, "IO91WM55"},
        {POS_LATLONG, "52 30 0 N 1 5 30 W", POS_LATLONG, "52 30 0.0000 N 001 05 30.0000 W"},
        {POS_LATLONG, "1 5 30 W 52 30 0 N", POS_LATLONG, "52 30 0.0000 N 001 05 30.0000 W"},
        {POS_LATLONG, "52 30 0 s 1 5 30 e", POS_LATLONG, "52 30 0.0000 S 001 05 30.0000 E"},
        // Each part reads like "%d %d %f": a fraction of degrees or minutes ends the reading.
        {POS_LATLONG, "52.5N 1W", POS_LATLONG, "52 00 0.0000 N 001 00 0.0000 W"},
        {POS_LATLONG, "52 30.5 N 1 W", POS_LATLONG, "52 30 0.5000 N 001 00 0.0000 W"},
        // A negative degrees number gives the hemisphere on its own.
        {POS_LATLONG, "-33 N 151 E", POS_LATLONG, "33 00 0.0000 S 151 00 0.0000 E"},
        {POS_LATLONG, "51 30 59.5 N 0 E", POS_LATLONG, "51 30 59.5000 N 000 00 0.0000 E"},
        // Seconds that would print as 60.0000 become 0 of the next minute.
        {POS_LATLONG, "51 30 59.99996 N 0 E", POS_LATLONG, "51 31 0.0000 N 000 00 0.0000 E"},
    };
    for (const Case& c : cases) {
        const Converted result = convert(c.from, c.text, c.to);
        EXPECT_EQ(result.code, CONV_OK) << c.text;
        EXPECT_EQ(result.text, c.expected) << c.text;
    }
}

TEST(ConvertPosition, Failures)
{
    struct Case {
        std::int8_t from;
        const char* text;
        std::int8_t to;
    };
    const Case cases[] = {
        {POS_LOCATOR, "IO91", POS_NGR}, // partial locator
        {POS_LOCATOR, "IO91WM5", POS_LATLONG},
        {POS_LOCATOR, "SS", POS_LATLONG},
        {POS_LOCATOR, " IO91WM", POS_LATLONG},
        {POS_NGR, "TQ 30 80 5", POS_LATLONG}, // odd number of digits
        {POS_NGR, "IQ 301 804", POS_LATLONG}, // no letter I in the grid
        {POS_NGR, "T", POS_LATLONG},
        {POS_NGR, "T1 301 804", POS_LATLONG},
        {POS_NGR, "", POS_LOCATOR},
        {POS_LATLONG, "52 30 N 1 5 N", POS_NGR}, // two latitudes
        {POS_LATLONG, "52 30 N", POS_NGR},
        {POS_LATLONG, "52 30 1 5", POS_NGR},
        {POS_LATLONG, "96 N 1 W", POS_NGR}, // beyond the pole and its tolerance
        {POS_LATLONG, "50 N 1 W", POS_TM},  // no text form
        {POS_LATLONG, "50 N 1 W", POS_NONE},
        {POS_NONE, "50 N 1 W", POS_LATLONG},
        {POS_TM, "50 N 1 W", POS_LATLONG},
    };
    for (const Case& c : cases)
        EXPECT_EQ(convert(c.from, c.text, c.to).code, CONV_FAIL) << c.text << " to kind " << int(c.to);
}

TEST(ConvertPosition, GridReferenceReadsTheSouthWestCornerInMetres)
{
    EXPECT_EQ(convert(POS_NGR, "TQ 301 804", POS_NGR).east, 530100);
    EXPECT_EQ(convert(POS_NGR, "TQ 301 804", POS_NGR).north, 180400);
    EXPECT_EQ(convert(POS_NGR, "TQ", POS_NGR).east, 500000);
    EXPECT_EQ(convert(POS_NGR, "TQ", POS_NGR).north, 100000);
    // Only the first 20 characters hold digits; the rest is not read.
    EXPECT_EQ(convert(POS_NGR, "TQ                  12", POS_NGR).east, 500000);
}

TEST(ConvertPosition, GridReachesFifteenDegreesEitherSideOfTwoWest)
{
    EXPECT_EQ(convert(POS_LATLONG, "50 N 12 59 E", POS_NGR).code, CONV_OK);
    EXPECT_EQ(convert(POS_LATLONG, "50 N 13 1 E", POS_NGR).code, CONV_FAIL);
    EXPECT_EQ(convert(POS_LATLONG, "50 N 16 59 W", POS_NGR).code, CONV_OK);
    EXPECT_EQ(convert(POS_LATLONG, "50 N 17 1 W", POS_NGR).code, CONV_FAIL);
    // A central meridian given by the caller moves the reach with it.
    posRecord dst = destination(POS_TM);
    dst.lambda0 = degToRad(20);
    convertPosition(source(POS_LATLONG, "50 N 34 E"), dst);
    EXPECT_EQ(dst.lambda0, degToRad(20));
    EXPECT_GT(dst.east, 0);
    posRecord far = destination(POS_TM);
    far.lambda0 = degToRad(20);
    convertPosition(source(POS_LATLONG, "50 N 36 E"), far);
    EXPECT_EQ(far.east, 0); // the projection failed and left it alone
}

// Random points of Britain survive a trip through the National Grid as far as the texts and
// the projection's series allow.
TEST(ConvertPosition, RoundTripsThroughTheGridOverBritain)
{
    std::mt19937 random(20261215);
    std::uniform_real_distribution<double> latitudes(49.9, 58.7);
    std::uniform_real_distribution<double> longitudes(-7.5, 1.8);
    for (int i = 0; i < 2000; ++i) {
        const double latDeg = latitudes(random);
        const double lonDeg = longitudes(random);

        // A locator gives the centre of its subsquare, kilometres from the nearest edge.
        const std::string locator = latLongToLoc(latDeg, lonDeg).substr(0, 6);
        const Converted grid = convert(POS_LOCATOR, locator, POS_NGR);
        ASSERT_EQ(grid.code, CONV_OK) << locator;
        const Converted back = convert(POS_NGR, grid.text, POS_LOCATOR);
        ASSERT_EQ(back.code, CONV_OK) << grid.text;
        EXPECT_EQ(back.text.substr(0, 6), locator) << grid.text;

        // Latitude/longitude texts hold 0.0001 seconds, grid references whole metres (cut to
        // the corner, so up to 1.42 m). The inverse series stops at the square of the easting:
        // it adds a few metres beyond 2 degrees from the central meridian, and about 45 m at
        // the western and eastern edges of Britain.
        posRecord typed = destination(POS_LATLONG);
        typed.north = latDeg * PI / 180;
        typed.east = lonDeg * PI / 180;
        ASSERT_EQ(formatLatLong(typed), CONV_OK);
        const Converted there = convert(POS_LATLONG, typed.text, POS_NGR);
        ASSERT_EQ(there.code, CONV_OK) << typed.text;
        const Converted again = convert(POS_NGR, there.text, POS_LATLONG);
        ASSERT_EQ(again.code, CONV_OK) << there.text;
        const Converted start = convert(POS_LATLONG, typed.text, POS_LATLONG);
        const double metresPerRadian = 6371000;
        const double metres = std::hypot((again.north - start.north) * metresPerRadian,
                                         (again.east - start.east) * metresPerRadian * std::cos(start.north));
        const double allowed = std::fabs(lonDeg + 2) <= 1.5 ? 1.5 : 50;
        EXPECT_LT(metres, allowed) << typed.text << " -> " << there.text << " -> " << again.text;
    }
}

TEST(PositionText, GridReferenceOnlyInsideTheLetteredArea)
{
    struct Case {
        double east;
        double north;
        const char* expected; // nullptr: fails
    };
    const Case cases[] = {
        {530071.9, 181932.9, "TQ 30071 81932"},
        {-1000000, -500000, "VV 00000 00000"},
        {1499999.9, 1999999.9, "EE 99999 99999"},
        // The far edges would need letters past the grid.
        {1500000, 0, nullptr},
        {0, 2000000, nullptr},
        {-1000000.1, 0, nullptr},
        {0, -500000.1, nullptr},
        {std::nan(""), 0, nullptr},
    };
    for (const Case& c : cases) {
        posRecord pos = destination(POS_NGR, 20);
        pos.east = c.east;
        pos.north = c.north;
        const int code = formatNgr(pos);
        EXPECT_EQ(code, c.expected ? CONV_OK : CONV_FAIL) << c.east << " " << c.north;
        if (c.expected) {
            EXPECT_EQ(pos.text, c.expected);
        }
    }
}

TEST(PositionText, TextsStayInsideTheirWindowAndBuffer)
{
    // A parse reads from offset and no further than size.
    posRecord ngr = source(POS_NGR, "xxTQ 30 80");
    ngr.offset = 2;
    ngr.size = 5;
    ASSERT_EQ(parseNgr(ngr), CONV_OK);
    EXPECT_EQ(ngr.east, 530000);
    EXPECT_EQ(ngr.north, 100000);
    ngr.size = 50; // an overlong reference is refused
    EXPECT_EQ(parseNgr(ngr), CONV_FAIL);
    posRecord past = source(POS_LOCATOR, "IO91WM");
    past.offset = 7;
    EXPECT_EQ(parseLocator(past), CONV_FAIL);
    posRecord nul = source(POS_LATLONG, std::string("52 N\0 1 W", 9));
    EXPECT_EQ(parseLatLong(nul), CONV_FAIL);

    // Formatting writes at offset and only into a buffer that holds the text and its NUL.
    posRecord out = destination(POS_LOCATOR, 12);
    out.text = "abcdef";
    out.offset = 3;
    out.north = 51.5 * PI / 180;
    ASSERT_EQ(formatLocator(out), CONV_OK);
    EXPECT_EQ(out.text, "abcJO01AM00");
    out.size = 8;
    EXPECT_EQ(formatLocator(out), CONV_FAIL);
    posRecord latLong = destination(POS_LATLONG, 15);
    EXPECT_EQ(formatLatLong(latLong), CONV_FAIL);
    latLong.size = 30;
    EXPECT_EQ(formatLatLong(latLong), CONV_FAIL); // 30 characters need 31
    latLong.size = 31;
    EXPECT_EQ(formatLatLong(latLong), CONV_OK);
    EXPECT_EQ(latLong.text, "00 00 0.0000 N 000 00 0.0000 E");
}

TEST(PositionText, LocatorOfAPoint)
{
    EXPECT_EQ(latLongToLoc(51.53, -0.12), "IO91WM57");
    EXPECT_EQ(latLongToLoc(-90, -180), "AA00AA00");
    EXPECT_EQ(latLongToLoc(89.999, 179.999), "RR99XX99");
    // Every step truncates, so a point just inside a boundary stays below it.
    EXPECT_EQ(latLongToLoc(51.5208333333, -0.125), "IO91WM54");
    EXPECT_EQ(latLongToLoc(std::nan(""), 0), "        ");
}
