#include "base/locator.h"
#include "geo/iaru_distance.h"

#include <gtest/gtest.h>

TEST(IaruDistance, PointsPerCommencedKm)
{
    const std::pair<double, int> cases[] = {
        {0.0, 1}, {0.999, 1}, {1.0, 2}, {1.01, 2}, {385.097, 386}, {571.4, 572},
    };
    for (const auto& [km, points] : cases)
        EXPECT_EQ(iaruPoints(km), points) << km;
}

// Between locator centres at 111.2 km per degree of arc; the program's own distance from
// IO91WM differs (JN18AU is 334 km there, 335 points here; KN00AA 2009 km, 2009 points).
TEST(IaruDistance, FromIO91WM)
{
    struct Case {
        const char* locator;
        double km;
        int points;
    } cases[] = {
        {"IO91WM", 0.0, 1},    {"IO91WM54", 0.4633, 1},   {"IO91WN", 4.6333, 5},
        {"IO91XM", 5.7660, 6}, {"JN18AU", 334.2229, 335}, {"KN00AA", 2008.6985, 2009},
    };
    double homeLon = 0, homeLat = 0;
    ASSERT_EQ(locToLatLong("IO91WM", homeLon, homeLat), LOC_OK);
    for (const Case& c : cases) {
        double lon = 0, lat = 0;
        ASSERT_EQ(locToLatLong(c.locator, lon, lat), LOC_OK) << c.locator;
        const double km = iaruDistanceKm(homeLon, homeLat, lon, lat);
        EXPECT_NEAR(km, c.km, 0.0001) << c.locator;
        EXPECT_EQ(iaruPoints(km), c.points) << c.locator;
        EXPECT_DOUBLE_EQ(iaruDistanceKm(lon, lat, homeLon, homeLat), km) << c.locator;
    }
}
