#pragma once
// An oblique Lambert azimuthal equal-area projection: areas true and shapes close to true near
// its centre, so a map of Europe looks like Europe wherever the contacts lie, across the date
// line and over the poles alike. The plane is that of a sphere of radius 1.

#include "geo/sphere_point.h"

#include <optional>
#include <span>

class AzimuthalProjection {
public:
    explicit AzimuthalProjection(GeoPoint centre);

    // The point on the plane; nothing for a point more than a quarter circle from the centre,
    // which a map of one region never needs and which would only fold back over it.
    std::optional<PlanePoint> project(GeoPoint point) const;
    // The point of the sphere a plane point shows (the plane within radius 2).
    GeoPoint unproject(PlanePoint point) const;
    GeoPoint centre() const { return centre_; }

private:
    GeoPoint centre_;
    double sinCentreLat_, cosCentreLat_;
};

// The middle of points on the sphere: the direction of the sum of their unit vectors (the first
// point when they cancel out). None for no points.
std::optional<GeoPoint> sphericalMiddle(std::span<const GeoPoint> points);
