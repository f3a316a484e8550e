#include "geo/map_projection.h"

#include <algorithm>
#include <cmath>

AzimuthalProjection::AzimuthalProjection(GeoPoint centre)
    : centre_(centre), sinCentreLat_(std::sin(centre.latitude)), cosCentreLat_(std::cos(centre.latitude))
{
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
        x += std::cos(p.latitude) * std::cos(p.longitude);
        y += std::cos(p.latitude) * std::sin(p.longitude);
        z += std::sin(p.latitude);
    }
    const double length = std::sqrt(x * x + y * y + z * z);
    if (length < 1e-9 * static_cast<double>(points.size()))
        return points.front();
    return GeoPoint{std::atan2(y, x), std::asin(std::clamp(z / length, -1.0, 1.0))};
}
