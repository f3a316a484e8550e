/*
 * Checks the geometry behind a map centred on a chosen point: projecting to a plane and back,
 * finding the middle of a set of points, tracing a great circle, and cutting lines at a box.
 * Geographic points are in radians, and plane coordinates are in units of the sphere's radius with
 * the centre at 0, 0. Projection yields no point for the hemisphere facing away, so callers have
 * to test the result before using it.
 */
#include "geo/great_circle.h"
#include "geo/map_projection.h"
#include "geo/plane_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double degree = M_PI / 180;

// Longitude comes first here and in GeoPoint. Both are plain doubles, so a swapped pair would
// compile without complaint.
GeoPoint at(double lonDeg, double latDeg)
{
    return {lonDeg * degree, latDeg * degree};
}

// Centres at the date line and at a pole, points on both sides of them: each projects to a
// finite point and back to itself.
TEST(AzimuthalProjection, ProjectsAndReturnsAcrossTheDateLineAndThePoles)
{
    const GeoPoint centres[] = {at(0, 50), at(180, 65), at(-179.5, 0), at(30, 90), at(0, -90)};
    const GeoPoint points[] = {at(179.9, 60), at(-179.9, 60), at(10, 89.9), at(-170, 80), at(0, -85), at(2, 51)};
    for (const GeoPoint centre : centres) {
        const AzimuthalProjection projection(centre);
        for (const GeoPoint point : points) {
            const auto p = projection.project(point);
            if (!p)
                continue; // the far side
            ASSERT_TRUE(std::isfinite(p->x) && std::isfinite(p->y));
            const GeoPoint back = projection.unproject(*p);
            EXPECT_NEAR(back.latitude, point.latitude, 1e-9);
            // Longitude is hardly defined next to a pole: at 89.9 degrees a tiny shift in the
            // plane is magnified more than 500 times in longitude, so only the latitude is
            // compared there.
            if (std::abs(point.latitude) < 89.5 * degree) {
                // The remainder treats longitudes a whole turn apart as equal, such as 179.9 and
                // -180.1 degrees.
                EXPECT_NEAR(std::remainder(back.longitude - point.longitude, 2 * M_PI), 0, 1e-9);
            }
        }
    }
}

TEST(AzimuthalProjection, KeepsTheNearHemisphereAndIsEqualArea)
{
    const AzimuthalProjection projection(at(0, 50));
    // This is the point opposite the centre; the next one is about 104 degrees away, just past the
    // 90 degree limit.
    EXPECT_FALSE(projection.project(at(180, -50)));
    EXPECT_FALSE(projection.project(at(100, -10)));
    const auto centre = projection.project(at(0, 50));
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 0, 1e-12);
    EXPECT_NEAR(centre->y, 0, 1e-12);
    // A point at angular distance c lies at 2 sin(c/2) from the centre, whatever its direction.
    for (const GeoPoint p : {at(0, 60), at(15.5, 50), at(-20, 40)}) {
        // The spherical law of cosines, with the centre's longitude of 0 left out of the
        // difference. For 0, 60 the angle is 10 degrees, so the expected radius is 2 sin 5°, about
        // 0.1743.
        const double c = std::acos(std::sin(50 * degree) * std::sin(p.latitude) +
                                   std::cos(50 * degree) * std::cos(p.latitude) * std::cos(p.longitude));
        const auto q = projection.project(p);
        ASSERT_TRUE(q);
        EXPECT_NEAR(std::hypot(q->x, q->y), 2 * std::sin(c / 2), 1e-12);
    }
}

TEST(SphericalMiddle, OfPointsAcrossTheDateLineLiesOnIt)
{
    const std::vector<GeoPoint> points{at(179, 60), at(-179, 60)};
    const auto middle = sphericalMiddle(points);
    ASSERT_TRUE(middle);
    // The date line may come back as plus or minus π. Averaging the plain longitudes 179 and -179
    // would give 0, the wrong side of the globe.
    EXPECT_NEAR(std::abs(middle->longitude), M_PI, 1e-9);
    EXPECT_FALSE(sphericalMiddle({}));
}

TEST(GreatCircle, RunsFromEndToEndAlongTheShortArc)
{
    // London to Tokyo goes over the Arctic, not along the parallels.
    const std::vector<GeoPoint> path = greatCirclePath(at(0, 51.5), at(139.7, 35.7));
    // The arc is about 86 degrees long, so this requires steps of roughly one degree.
    ASSERT_GT(path.size(), 80u);
    EXPECT_NEAR(path.front().latitude, 51.5 * degree, 1e-12);
    EXPECT_NEAR(path.back().longitude, 139.7 * degree, 1e-12);
    double highest = 0;
    for (const GeoPoint& p : path)
        highest = std::max(highest, p.latitude);
    EXPECT_GT(highest, 65 * degree);
    // Across the date line the path stays short.
    EXPECT_LT(greatCirclePath(at(179, 60), at(-179, 60)).size(), 4u);
    // Even a path of no length keeps its start and its end, so front and back can be used.
    EXPECT_EQ(greatCirclePath(at(5, 5), at(5, 5)).size(), 2u);
}

TEST(ClipPolyline, KeepsThePiecesInsideTheBox)
{
    const PlaneBox box{0, 0, 10, 10};
    // The line enters at 0,5, leaves through the top at 5,10, runs outside along y = 15, returns
    // at 8,10 and leaves on the right at 10,5. The cut points become the ends of the two pieces.
    const std::vector<PlanePoint> line{{-5, 5}, {5, 5}, {5, 15}, {8, 15}, {8, 5}, {12, 5}};
    std::vector<std::vector<PlanePoint>> pieces;
    clipPolyline(line, box, pieces);
    ASSERT_EQ(pieces.size(), 2u);
    ASSERT_EQ(pieces[0].size(), 3u);
    EXPECT_DOUBLE_EQ(pieces[0][0].x, 0);
    EXPECT_DOUBLE_EQ(pieces[0][2].y, 10);
    ASSERT_EQ(pieces[1].size(), 3u);
    EXPECT_DOUBLE_EQ(pieces[1][0].y, 10);
    EXPECT_DOUBLE_EQ(pieces[1][2].x, 10);
    pieces.clear();
    clipPolyline(std::vector<PlanePoint>{{20, 20}, {30, 30}}, box, pieces);
    EXPECT_TRUE(pieces.empty());
}

} // namespace

TEST(AzimuthalProjection, TellsStretchesWhollyOutsideABox)
{
    const AzimuthalProjection projection(at(0, 50));
    const PlaneBox home{-0.05, -0.05, 0.05, 0.05}; // about 300 km each way
    const std::vector<GeoPoint> farSide{at(170, -40), at(175, -45)};
    const std::vector<GeoPoint> east{at(20, 48), at(25, 52), at(22, 55)};
    // Both ends lie just outside the box, at x of about ±0.056, yet the stretch crosses its
    // middle. Testing the end points alone would wrongly drop it.
    const std::vector<GeoPoint> through{at(-5, 50), at(5, 50)};
    EXPECT_TRUE(projection.projectsOutside(farSide, home));
    EXPECT_TRUE(projection.projectsOutside(east, home));
    EXPECT_FALSE(projection.projectsOutside(through, home));
}
