#pragma once
// Points on the sphere and on a map's plane, the two sides of a map projection.

struct GeoPoint {
    double longitude = 0; // radians, east positive
    double latitude = 0;  // radians, north positive
};

struct PlanePoint {
    double x = 0; // east
    double y = 0; // north
};

struct PlaneBox {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;

    bool contains(PlanePoint p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
    double width() const { return maxX - minX; }
    double height() const { return maxY - minY; }
};
