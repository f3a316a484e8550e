#pragma once
// An oblique Lambert azimuthal equal-area projection: areas true and shapes close to true near
// its centre, so a map of Europe looks like Europe wherever the contacts lie, across the date
// line and over the poles alike. The plane is that of a sphere of radius 1.

#include "geo/distance.h"
#include "geo/sphere_point.h"

#include <cstddef>
#include <optional>
#include <span>

class AzimuthalProjection {
public:
    explicit AzimuthalProjection(GeoPoint centre);

    // The point on the plane; nothing for a point more than a quarter circle from the centre,
    // which a map of one region never needs and which would only fold back over it.
    std::optional<PlanePoint> project(GeoPoint point) const;
    // The same from the cosine and sine of the point's latitude and of its longitude's offset
    // (offsetTrig), taken already: many stations share a latitude or a longitude.
    std::optional<PlanePoint> project(angle_trig latitude, angle_trig offset) const;
    // Of the longitude less the centre's.
    angle_trig offsetTrig(double longitude) const;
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

// sphericalMiddle of points added one at a time, with their unit vectors when known already.
class SphericalSum {
public:
    void add(GeoPoint point) { add(point, unitVector(point)); }
    void add(GeoPoint point, const SpacePoint& unit);
    std::optional<GeoPoint> middle() const;

private:
    double x_ = 0, y_ = 0, z_ = 0;
    std::size_t count_ = 0;
    GeoPoint first_;
};
