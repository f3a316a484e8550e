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
    // True only when no point of points projects into box: each lies on the far side of the
    // globe or beyond one and the same side of the box. Bounds the points by their span of
    // longitude and latitude without projecting them, so it can miss, never wrongly claim.
    bool projectsOutside(std::span<const GeoPoint> points, const PlaneBox& box) const;
    // The point of the sphere a plane point shows (the plane within radius 2).
    GeoPoint unproject(PlanePoint point) const;
    GeoPoint centre() const { return centre_; }

private:
    GeoPoint centre_;
    double sinCentreLat_, cosCentreLat_;
    // Unit vectors of the centre and of the plane's east and north at it.
    SpacePoint up_, east_, north_;
};

// The middle of points on the sphere: the direction of the sum of their unit vectors (the first
// point when they cancel out). None for no points.
std::optional<GeoPoint> sphericalMiddle(std::span<const GeoPoint> points);
