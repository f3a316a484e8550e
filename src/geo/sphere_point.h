#pragma once
// Points on the sphere, in space and on a map's plane, the sides of a map projection.

struct GeoPoint {
    double longitude = 0; // radians, east positive
    double latitude = 0;  // radians, north positive
};

struct PlanePoint {
    double x = 0; // east
    double y = 0; // north
};

struct SpacePoint {
    double x = 0, y = 0, z = 0;

    double dot(const SpacePoint& other) const { return x * other.x + y * other.y + z * other.z; }
};

// The point as a vector of length 1 (x towards longitude 0 on the equator, z north).
SpacePoint unitVector(GeoPoint point);
// The same from the cosines and sines of its latitude and longitude, taken already.
SpacePoint unitVector(double cosLatitude, double sinLatitude, double cosLongitude, double sinLongitude);

struct PlaneBox {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;

    bool contains(PlanePoint p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
    double width() const { return maxX - minX; }
    double height() const { return maxY - minY; }
};
