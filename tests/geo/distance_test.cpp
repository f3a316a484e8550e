/*
 * Checks distance and bearing from a home position, the setting up of that home, and the folding
 * of bearings and angles into range. Most distance tests fill the home through setHome, turn
 * locators into radians with locToLatLong and pass both on. Distances are compared as whole km,
 * exactly or bit for bit, depending on what the test is about.
 */
#include "base/locator.h"
#include "geo/distance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

TEST(DistanceBearing, FromIO91WM)
{
    home_position home;
    ASSERT_EQ(setHome(home, "IO91WM"), LOC_OK);
    ASSERT_TRUE(home.homeValid);

    // The km are what is left after cutting off the fraction. The distance already has 0.5 added,
    // so the cut rounds: IO91WN, about 4.6 km away, gives 5.
    struct Case {
        const char* locator;
        int km;
        int bearing;
    };
    const Case cases[] = {
        {"JN18AU", 334, 152},  {"JO01AA", 57, 168}, {"IO92AA", 138, 295},
        {"IO91XM", 6, 90},     {"IO91WN", 5, 360}, // due north: 0 is reported as 360
        {"KN00AA", 2009, 122},
    };
    for (const Case& c : cases) {
        double lon = 0, lat = 0;
        ASSERT_EQ(locToLatLong(c.locator, lon, lat), LOC_OK);
        double km = 0;
        int bearing = -1;
        distanceBearing(home, false, 1, lon, lat, km, bearing);
        EXPECT_EQ(static_cast<int>(km), c.km) << c.locator;
        EXPECT_EQ(bearing, c.bearing) << c.locator;
    }
}

TEST(DistanceBearing, HomePointItself)
{
    home_position home;
    setHome(home, "IO91WM");
    for (bool microwave : {true, false}) {
        double km = 0;
        int bearing = -1;
        // The third argument is the distance reported for the home point, here 7, but with
        // microwave set it is 1 whatever was passed.
        distanceBearing(home, microwave, 7, home.homeLongitude, home.homeLatitude, km, bearing);
        EXPECT_EQ(km, microwave ? 1 : 7); // no 0.5 added
        EXPECT_EQ(bearing, 0);
    }
}

TEST(DistanceBearing, NearlyTheSamePointStaysAFiniteDistance)
{
    // Here rounding makes the cosine of the distance a hair more than 1.
    home_position home;
    // The home is filled by hand because no locator gives this latitude; the sine and cosine must
    // belong to it.
    home.homeValid = true;
    home.homeLatitude = -0.40393322995333336;
    home.homeCosLat = std::cos(home.homeLatitude);
    home.homeSinLat = std::sin(home.homeLatitude);
    double km = -1;
    int bearing = -1;
    distanceBearing(home, true, 1, 0, std::nextafter(home.homeLatitude, 1.0), km, bearing);
    // A cosine above 1 would make the arc cosine NaN; held at 1 it gives 0, plus the 0.5 for
    // rounding.
    EXPECT_EQ(km, 0.5);
    EXPECT_GE(bearing, 1);
    EXPECT_LE(bearing, 360);
}

// The distance alone is distanceBearing's to the bit: far and near points, antipodes, the home
// itself with and without microwave locators.
TEST(DistanceKm, IsDistanceBearingsKm)
{
    home_position home;
    ASSERT_EQ(setHome(home, "IO91WM"), LOC_OK);
    std::vector<std::pair<double, double>> points{{home.homeLongitude, home.homeLatitude},
                                                  {home.homeLongitude + M_PI, -home.homeLatitude},
                                                  {home.homeLongitude, std::nextafter(home.homeLatitude, 1.0)}};
    for (const char* locator : {"JN18AU", "IO91XM", "IO91WN", "KN00AA", "RE78IR", "AA00AA", "JJ00", "FK52"}) {
        double lon = 0, lat = 0;
        // JJ00 and FK52 are only partial locators, which are good enough for a point though not
        // for a home.
        ASSERT_LE(locToLatLong(locator, lon, lat), LOC_PARTIAL);
        points.emplace_back(lon, lat);
    }
    for (const bool microwave : {true, false})
        for (const auto& [lon, lat] : points) {
            // The longitude part depends on the home, so this can't be reused with another one.
            const point_trig trig{latitudeTrig(lat), longitudeTrig(home, lon)};
            double km = 0;
            int bearing = -1;
            distanceBearing(home, microwave, 7, lon, lat, trig, km, bearing);
            const double alone = distanceKm(home, microwave, 7, lon, lat, trig);
            // Comparing bytes also tells 0.0 from -0.0, which EXPECT_EQ would not.
            EXPECT_EQ(std::memcmp(&alone, &km, sizeof km), 0) << lon << " " << lat;
        }
}

TEST(SetHome, OnlyACompleteLocatorMakesTheHomeValid)
{
    home_position home;
    EXPECT_EQ(setHome(home, "io91wm"), LOC_OK);
    EXPECT_TRUE(home.homeValid);
    EXPECT_NEAR(home.homeLatitude, 51.5208333 * PI / 180, 1e-9);
    EXPECT_DOUBLE_EQ(home.homeCosLat, std::cos(home.homeLatitude));
    EXPECT_DOUBLE_EQ(home.homeSinLat, std::sin(home.homeLatitude));

    for (const char* text : {"IO91", "", "SS", " IO91WM"}) {
        // The copy starts out valid, so a false flag afterwards was set by the failed call.
        home_position again = home;
        EXPECT_NE(setHome(again, text), LOC_OK) << text;
        EXPECT_FALSE(again.homeValid) << text;
    }
}

TEST(ApplyMagVar, FoldsIntoZeroTo360)
{
    struct Case {
        int bearing;
        int magVar;
        int expected;
    };
    // Both 0 and 360 are kept as they are. Large variations take several turns: 10 + 1000 is 1010,
    // less 720 gives 290.
    const Case cases[] = {
        {152, 0, 152}, {350, 20, 10}, {10, -20, 350},  {360, 0, 360},   {340, 20, 360},
        {0, 0, 0},     {10, -10, 0},  {10, 1000, 290}, {10, -1000, 90},
    };
    for (const Case& c : cases)
        EXPECT_EQ(applyMagVar(c.bearing, c.magVar), c.expected) << c.bearing << " " << c.magVar;
}

TEST(Angles, FoldIntoPlusMinus180)
{
    struct Case {
        double degrees;
        double folded;
    };
    // Both ends, 180 and -180, stay unchanged. The last case is -10000010, which 27778 full turns
    // bring to 70.
    const Case cases[] = {{0, 0},      {180, 180}, {-180, -180}, {190, -170},
                          {-190, 170}, {540, 180}, {725, 5},     {-1e7 - 10, 70}};
    for (const Case& c : cases) {
        EXPECT_NEAR(degToRad(c.degrees), c.folded * PI / 180, 1e-12) << c.degrees;
        EXPECT_NEAR(radToDeg(c.degrees * PI / 180), c.folded, 1e-6) << c.degrees;
    }
    // The program's own π, not the full double value.
    EXPECT_EQ(degToRad(90), 90 * (3.141592653 / 180));
    // With the full value of π this would fall about 0.00000002 short of 90.
    EXPECT_EQ(radToDeg(3.141592653 / 2), 90);
    // Nonsense is passed on rather than looped over.
    EXPECT_TRUE(std::isinf(degToRad(std::numeric_limits<double>::infinity())));
    EXPECT_TRUE(std::isnan(radToDeg(std::nan(""))));
}
