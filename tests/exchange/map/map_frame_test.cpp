#include "exchange/map/map_frame.h"
#include "geo/plane_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

constexpr double degree = M_PI / 180;

// Every point projected and every run clipped: what a line must give however it is sped up.
std::vector<MapLine> everyPointClipped(const MapFrame& frame, std::span<const GeoPoint> line)
{
    std::vector<std::vector<PlanePoint>> pieces;
    std::vector<PlanePoint> run;
    for (const GeoPoint& point : line) {
        if (const auto p = frame.projection().project(point)) {
            run.push_back(*p);
            continue;
        }
        clipPolyline(run, frame.box(), pieces);
        run.clear();
    }
    clipPolyline(run, frame.box(), pieces);
    std::vector<MapLine> placed;
    for (const auto& piece : pieces) {
        MapLine& out = placed.emplace_back();
        for (const PlanePoint& p : piece)
            out.push_back(frame.placePlane(p));
    }
    return placed;
}

// A wandering line such as a coast: steps of up to a few degrees from a random start.
std::vector<GeoPoint> wanderingLine(std::mt19937_64& random)
{
    std::uniform_real_distribution<double> unit(-1, 1);
    std::uniform_int_distribution<int> length(1, 120);
    const double step = std::abs(unit(random)) * 4 * degree;
    GeoPoint at{unit(random) * M_PI, unit(random) * M_PI / 2};
    std::vector<GeoPoint> line;
    for (int n = length(random); n > 0; --n) {
        line.push_back(at);
        at.longitude = std::remainder(at.longitude + unit(random) * step, 2 * M_PI);
        at.latitude = std::clamp(at.latitude + unit(random) * step, -M_PI / 2, M_PI / 2);
    }
    return line;
}

} // namespace

// Views of a home area, of Europe, across the date line and at a pole, each with lines all
// over the globe: the lines passed over unprojected must leave exactly the same pieces.
TEST(MapFrame, LinesGiveThePiecesOfEveryPointProjected)
{
    const std::vector<std::vector<GeoPoint>> views{
        {{-0.3 * degree, 51.5 * degree}},
        {{-10 * degree, 36 * degree}, {40 * degree, 70 * degree}},
        {{179 * degree, 60 * degree}, {-175 * degree, 55 * degree}},
        {{0, 89 * degree}, {90 * degree, 80 * degree}},
    };
    std::mt19937_64 random(28);
    int pieces = 0;
    for (const auto& points : views) {
        const MapFrame frame(points, 1000);
        for (int i = 0; i < 3000; ++i) {
            const std::vector<GeoPoint> line = wanderingLine(random);
            std::vector<MapLine> placed;
            frame.addLine(line, placed);
            const std::vector<MapLine> expected = everyPointClipped(frame, line);
            ASSERT_EQ(placed.size(), expected.size());
            for (std::size_t k = 0; k < placed.size(); ++k) {
                ASSERT_EQ(placed[k].size(), expected[k].size());
                for (std::size_t j = 0; j < placed[k].size(); ++j) {
                    ASSERT_EQ(placed[k][j].x, expected[k][j].x);
                    ASSERT_EQ(placed[k][j].y, expected[k][j].y);
                }
            }
            pieces += int(placed.size());
        }
    }
    EXPECT_GT(pieces, 100); // the views did show some of the lines
}
