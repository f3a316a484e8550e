/*
 * Checks the conversion of locator texts to a longitude and latitude, and the locator type that
 * keeps a text beside its result code. Full and partial locators must both yield a point; blank
 * and invalid ones must leave the caller's values alone. validate() is expected to return the same
 * code that it stores in valRes.
 */
#include "base/locator.h"

#include <gtest/gtest.h>

namespace {

// Positions come back in radians made with the system's pi; undo that exactly.
constexpr double radiansToDegrees = 180.0 / 3.141592653;

} // namespace

TEST(Locator, UsableLocatorsGiveTheirPointInRadians)
{
    // The expected points are those of the text with each absent or blank place filled by 5 for a
    // digit and L for a letter. "IO" thus reads as IO55LL55: longitude -180 + 160 + 10 + 11/12 +
    // 1/24 = -9.0416667.
    const struct {
        const char* text;
        int code;
        double lonDegrees;
        double latDegrees;
    } cases[] = {
        {"IO91WM", LOC_OK, -0.125, 51.5208333},        {"io91wm", LOC_OK, -0.125, 51.5208333},
        {"IO91WM55", LOC_OK, -0.125, 51.5208333},      {"IO91WM  ", LOC_OK, -0.125, 51.5208333},
        {"IO91WM ", LOC_OK, -0.125, 51.5208333},       {"IO91", LOC_PARTIAL, -1.0416667, 51.4791667},
        {"IO91WM5", LOC_PARTIAL, -0.125, 51.5208333},  {"IO91 M", LOC_PARTIAL, -1.0416667, 51.5208333},
        {"IO91W ", LOC_PARTIAL, -0.125, 51.4791667}, // trailing blank ignored: five places
        {"IO91WM 5", LOC_PARTIAL, -0.125, 51.5208333}, {"IO", LOC_PARTIAL, -9.0416667, 55.4791667},
        {"IO9", LOC_PARTIAL, -1.0416667, 55.4791667},  {"AA00AA00", LOC_OK, -180.0, -90.0},
        {"RR99XX99", LOC_OK, 179.9916667, 89.9958333}, {"JJ00aa", LOC_OK, 0.0416667, 0.0208333},
    };
    for (const auto& c : cases) {
        // No case lies at 99 radians, so a partial locator that left the outputs unset would fail.
        double lon = 99.0;
        double lat = 99.0;
        EXPECT_EQ(locToLatLong(c.text, lon, lat), c.code) << '"' << c.text << '"';
        EXPECT_NEAR(lon * radiansToDegrees, c.lonDegrees, 1e-7) << c.text;
        EXPECT_NEAR(lat * radiansToDegrees, c.latDegrees, 1e-7) << c.text;
    }
}

TEST(Locator, UnusableLocatorsLeaveThePositionUntouched)
{
    // Letters run to R in the first pair and to X in the third, which rules out SS and IO91YA. A
    // blank inside the first pair is invalid when more text follows, though "IO91 M" above is
    // merely partial.
    const struct {
        std::string_view text;
        int code;
    } cases[] = {
        {"", LOC_BLANK},
        {"        ", LOC_BLANK},
        {"I", LOC_BLANK},
        {"I       ", LOC_BLANK},
        {"SS", LOC_INVALID},
        {"IO91YA", LOC_INVALID},
        {"IO91WM55A", LOC_INVALID},
        {"IO91WM550", LOC_INVALID},
        {"I 91WM", LOC_INVALID},
        {" O91WM", LOC_INVALID},
        {"IO91 WM", LOC_INVALID}, // the M stands in a digit place
        {"IOA1WM", LOC_INVALID},
        {"IO91W9", LOC_INVALID},
        {"IO91WMA5", LOC_INVALID},
        {"IO91-M", LOC_INVALID},
        {"IO91\xC9M", LOC_INVALID},
        {std::string_view("IO91WM\0"
                          "5",
                          8),
         LOC_OK}, // a NUL ends the text
    };
    for (const auto& c : cases) {
        double lon = 1.5;
        double lat = -0.5;
        const int code = locToLatLong(c.text, lon, lat);
        EXPECT_EQ(code, c.code) << '"' << c.text << '"';
        // The case with the NUL is usable and does set a position, so it is left out here.
        if (code != LOC_OK) {
            EXPECT_EQ(lon, 1.5) << c.text;
            EXPECT_EQ(lat, -0.5) << c.text;
        }
    }
}

TEST(Locator, ValidateStoresTheCodeAndKeepsTheText)
{
    locator fresh;
    EXPECT_EQ(fresh.loc, "        ");
    EXPECT_EQ(fresh.valRes, LOC_BLANK);
    EXPECT_EQ(fresh.validate(), LOC_BLANK);

    const struct {
        const char* text;
        int code;
    } cases[] = {
        {"io91wm  ", LOC_OK},
        {"IO91 M", LOC_PARTIAL},
        {"IO91YA", LOC_INVALID},
        {"  ", LOC_BLANK},
    };
    for (const auto& c : cases) {
        locator l;
        l.loc = c.text;
        EXPECT_EQ(l.validate(), c.code) << c.text;
        EXPECT_EQ(l.valRes, c.code) << c.text;
        // Validation must not tidy the text: lower case and trailing blanks stay as entered.
        EXPECT_EQ(l.loc, c.text);
        // A copy carries the stored code along without being validated again.
        const locator copy = l;
        EXPECT_EQ(copy.valRes, c.code);
        EXPECT_EQ(copy.loc, c.text);
    }
}
