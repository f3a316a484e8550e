/*
 * Draws the Maidenhead grid by finding the longitudes and latitudes the map's box covers, then
 * walking them in steps of 2° and 1°. Each meridian and parallel becomes a string of points half a
 * degree apart, handed to the frame to turn into page lines. Longitudes stay unwrapped about the
 * map's centre, so a map across the date line is one unbroken range; only the field letters wrap.
 */
#include "exchange/map/map_grid.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double degree = M_PI / 180;

// The longitudes (unwrapped, about the centre's) and latitudes in degrees that the map shows.
struct GridRange {
    double west = 0, east = 0, south = 0, north = 0;
};

GridRange shownRange(const MapFrame& frame)
{
    const PlaneBox& box = frame.box();
    const GeoPoint centre = frame.projection().centre();
    GridRange range{1e9, -1e9, 1e9, -1e9};
    constexpr int steps = 24;
    const auto take = [&](double x, double y) {
        const GeoPoint p = frame.projection().unproject({x, y});
        // The remainder lies within -180° to 180°: with the centre at 170°, a point at -170°
        // counts as 20° east, not 340° west.
        const double east = std::remainder(p.longitude - centre.longitude, 2 * M_PI);
        range.west = std::min(range.west, east);
        range.east = std::max(range.east, east);
        range.south = std::min(range.south, p.latitude);
        range.north = std::max(range.north, p.latitude);
    };
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        take(box.minX + t * box.width(), box.minY);
        take(box.minX + t * box.width(), box.maxY);
        take(box.minX, box.minY + t * box.height());
        take(box.maxX, box.minY + t * box.height());
    }
    // A pole on the map: every meridian meets there.
    for (const double pole : {M_PI / 2, -M_PI / 2})
        if (const auto p = frame.projection().project({0, pole}); p && box.contains(*p)) {
            // The edge samples alone would miss a pole inside the box, so the range grows to the
            // full circle and up to the pole.
            range.west = -M_PI;
            range.east = M_PI;
            (pole > 0 ? range.north : range.south) = pole;
        }
    const double centreDeg = centre.longitude / degree;
    return {centreDeg + range.west / degree, centreDeg + range.east / degree, range.south / degree,
            range.north / degree};
}

void addMeridian(const MapFrame& frame, double lon, const GridRange& range, std::vector<MapLine>& out)
{
    std::vector<GeoPoint> line;
    // The loop runs half a step past the end and min pulls the last point back: 50.2 to 51 gives
    // 50.2, 50.7 and 51.
    for (double lat = range.south; lat < range.north + 0.5; lat += 0.5)
        line.push_back({lon * degree, std::min(lat, range.north) * degree});
    frame.addLine(line, out);
}

void addParallel(const MapFrame& frame, double lat, const GridRange& range, std::vector<MapLine>& out)
{
    std::vector<GeoPoint> line;
    for (double lon = range.west; lon < range.east + 0.5; lon += 0.5)
        line.push_back({std::min(lon, range.east) * degree, lat * degree});
    frame.addLine(line, out);
}

char fieldLetter(double lowerEdge, double origin, double size)
{
    // Adding a half rounds to the nearest field; the double modulo also wraps negative indices, so
    // a west edge of 180 gives A and -200 gives R.
    const int index = static_cast<int>(std::floor((lowerEdge - origin) / size + 0.5));
    return static_cast<char>('A' + ((index % 18) + 18) % 18);
}

} // namespace

void addLocatorGrid(const MapFrame& frame, ContestMap& map)
{
    const GridRange range = shownRange(frame);
    for (double lon = std::ceil(range.west / 2) * 2; lon <= range.east; lon += 2)
        addMeridian(frame, lon, range, std::fmod(lon + 360 * 4, 20) == 0 ? map.fieldLines : map.squareLines);
    for (double lat = std::ceil(range.south); lat <= range.north; lat += 1)
        addParallel(frame, lat, range, std::fmod(lat + 90, 10) == 0 ? map.fieldLines : map.squareLines);
    for (double west = std::floor((range.west + 180) / 20) * 20 - 180; west < range.east; west += 20)
        for (double south = std::floor(range.south / 10) * 10; south < range.north; south += 10) {
            if (south < -90 || south >= 90)
                continue;
            // A field is named at its centre, so one whose centre falls outside the frame gets no
            // label even if part of it shows.
            const auto at = frame.place({(west + 10) * degree, (south + 5) * degree});
            if (at && frame.inside(*at))
                map.fieldLabels.push_back({std::string{fieldLetter(west, -180, 20), fieldLetter(south, -90, 10)}, *at});
        }
}
