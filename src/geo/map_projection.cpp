#include "geo/map_projection.h"

#include <algorithm>
#include <cmath>

namespace {

// Far above the rounding of a projected coordinate, far below a tenth of a map's pixel.
constexpr double boundSlack = 1e-9;

// Bounds k * d for the projection's stretch k in 1..sqrt(2) and d in low..high.
double stretchedLow(double low)
{
    return low >= 0 ? low : M_SQRT2 * low;
}

double stretchedHigh(double high)
{
    return high <= 0 ? high : M_SQRT2 * high;
}

} // namespace

AzimuthalProjection::AzimuthalProjection(GeoPoint centre)
    : centre_(centre), sinCentreLat_(std::sin(centre.latitude)), cosCentreLat_(std::cos(centre.latitude)),
      up_(unitVector(centre)), east_{-std::sin(centre.longitude), std::cos(centre.longitude), 0},
      north_{-sinCentreLat_ * std::cos(centre.longitude), -sinCentreLat_ * std::sin(centre.longitude), cosCentreLat_}
{
}

bool AzimuthalProjection::projectsOutside(std::span<const GeoPoint> points, const PlaneBox& box) const
{
    if (points.empty())
        return true;
    GeoPoint low = points.front(), high = points.front();
    for (const GeoPoint& p : points) {
        low = {std::min(low.longitude, p.longitude), std::min(low.latitude, p.latitude)};
        high = {std::max(high.longitude, p.longitude), std::max(high.latitude, p.latitude)};
    }
    // Every point lies within this chord of the middle of its span: a path along the meridian,
    // then along the parallel, is no shorter than the great circle, which is no shorter than the chord.
    const double reach = (high.longitude - low.longitude + high.latitude - low.latitude) / 2 + boundSlack;
    const SpacePoint middle = unitVector({(low.longitude + high.longitude) / 2, (low.latitude + high.latitude) / 2});
    // A unit vector v within reach of middle has d.v within reach of d.middle for any unit d.
    if (up_.dot(middle) + reach < 0)
        return true; // all on the far side
    const double east = east_.dot(middle), north = north_.dot(middle);
    return stretchedLow(east - reach) > box.maxX || stretchedHigh(east + reach) < box.minX ||
           stretchedLow(north - reach) > box.maxY || stretchedHigh(north + reach) < box.minY;
}

std::optional<PlanePoint> AzimuthalProjection::project(GeoPoint point) const
{
    const double sinLat = std::sin(point.latitude);
    const double cosLat = std::cos(point.latitude);
    const double cosDLon = std::cos(point.longitude - centre_.longitude);
    const double cosDistance = sinCentreLat_ * sinLat + cosCentreLat_ * cosLat * cosDLon;
    if (cosDistance < 0)
        return std::nullopt;
    const double k = std::sqrt(2 / (1 + cosDistance));
    return PlanePoint{k * cosLat * std::sin(point.longitude - centre_.longitude),
                      k * (cosCentreLat_ * sinLat - sinCentreLat_ * cosLat * cosDLon)};
}

GeoPoint AzimuthalProjection::unproject(PlanePoint point) const
{
    const double rho = std::hypot(point.x, point.y);
    if (rho < 1e-12)
        return centre_;
    const double c = 2 * std::asin(std::min(rho / 2, 1.0));
    const double sinC = std::sin(c);
    const double cosC = std::cos(c);
    const double latitude =
        std::asin(std::clamp(cosC * sinCentreLat_ + point.y * sinC * cosCentreLat_ / rho, -1.0, 1.0));
    const double longitude =
        centre_.longitude + std::atan2(point.x * sinC, rho * cosCentreLat_ * cosC - point.y * sinCentreLat_ * sinC);
    return {std::remainder(longitude, 2 * M_PI), latitude};
}

std::optional<GeoPoint> sphericalMiddle(std::span<const GeoPoint> points)
{
    if (points.empty())
        return std::nullopt;
    double x = 0, y = 0, z = 0;
    for (const GeoPoint& p : points) {
        const SpacePoint v = unitVector(p);
        x += v.x;
        y += v.y;
        z += v.z;
    }
    const double length = std::sqrt(x * x + y * y + z * z);
    if (length < 1e-9 * static_cast<double>(points.size()))
        return points.front();
    return GeoPoint{std::atan2(y, x), std::asin(std::clamp(z / length, -1.0, 1.0))};
}
