#include "base/locator.h"
#include "geo/distance_memo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The same doubles, bit for bit, and the same bearing as distanceBearing's.
void expectSameAsDistanceBearing(distance_memo& memo, const home_position& home, double longitude, double latitude)
{
    double plainKm = 0;
    int plainBearing = -1;
    distanceBearing(home, false, 3, longitude, latitude, plainKm, plainBearing);
    double km = 0;
    int bearing = -1;
    memo.distanceBearing(home, false, 3, longitude, latitude, km, bearing);
    EXPECT_EQ(std::memcmp(&km, &plainKm, sizeof km), 0) << longitude << " " << latitude;
    EXPECT_EQ(bearing, plainBearing) << longitude << " " << latitude;
}

} // namespace

TEST(DistanceMemo, GivesDistanceBearingsResultsForEveryPointAndHome)
{
    // Every subsquare of some squares of four fields, twice over (the second time from the tables), then from a
    // second home and back: far more latitudes and longitudes than the tables keep.
    distance_memo memo;
    for (const char* homeLocator : {"IO91WM", "JO01AA", "IO91WM"}) {
        home_position home;
        ASSERT_EQ(setHome(home, homeLocator), LOC_OK);
        for (int round = 0; round < 2; ++round)
            for (const char* field : {"IO", "JN", "AR", "RA"})
                for (int square = 0; square < 100; square += 7)
                    for (char east = 'A'; east <= 'X'; ++east)
                        for (char north = 'A'; north <= 'X'; ++north) {
                            const std::string locator =
                                std::string(field) + char('0' + square / 10) + char('0' + square % 10) + east + north;
                            double longitude = 0;
                            double latitude = 0;
                            ASSERT_EQ(locToLatLong(locator, longitude, latitude), LOC_OK);
                            expectSameAsDistanceBearing(memo, home, longitude, latitude);
                        }
        // The home itself, and the two zeros, which are two angles to the tables.
        expectSameAsDistanceBearing(memo, home, home.homeLongitude, home.homeLatitude);
        expectSameAsDistanceBearing(memo, home, -0.0, 0.0);
        expectSameAsDistanceBearing(memo, home, 0.0, -0.0);
    }
}
