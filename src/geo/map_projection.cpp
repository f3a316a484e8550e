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
    return project(latitudeTrig(point.latitude), offsetTrig(point.longitude));
}

std::optional<PlanePoint> AzimuthalProjection::project(angle_trig latitude, angle_trig offset) const
{
    const double cosDistance = sinCentreLat_ * latitude.sin + cosCentreLat_ * latitude.cos * offset.cos;
    if (cosDistance < 0)
        return std::nullopt;
    const double k = std::sqrt(2 / (1 + cosDistance));
    return PlanePoint{k * latitude.cos * offset.sin,
                      k * (cosCentreLat_ * latitude.sin - sinCentreLat_ * latitude.cos * offset.cos)};
}

angle_trig AzimuthalProjection::offsetTrig(double longitude) const
{
    const double offset = longitude - centre_.longitude;
    return {std::cos(offset), std::sin(offset)};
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
    SphericalSum sum;
    for (const GeoPoint& p : points)
        sum.add(p);
    return sum.middle();
}

void SphericalSum::add(GeoPoint point, const SpacePoint& unit)
{
    if (count_++ == 0)
        first_ = point;
    x_ += unit.x;
    y_ += unit.y;
    z_ += unit.z;
}

std::optional<GeoPoint> SphericalSum::middle() const
{
    if (count_ == 0)
        return std::nullopt;
    const double length = std::sqrt(x_ * x_ + y_ * y_ + z_ * z_);
    if (length < 1e-9 * static_cast<double>(count_))
        return first_;
    return GeoPoint{std::atan2(y_, x_), std::asin(std::clamp(z_ / length, -1.0, 1.0))};
}
