#pragma once
// The world's coastlines and country borders as lines on the sphere.

#include "geo/sphere_point.h"

#include <string_view>
#include <vector>

// A line as the file holds it, left in place: a map shows a small part of the world, so the
// points are decoded line by line as they are drawn rather than all held at once.
struct OutlineLine {
    bool border = false;     // a country border; otherwise a coast
    std::string_view points; // four bytes a point

    std::size_t size() const { return points.size() / 4; }
    // The line's points, written over out.
    void decode(std::vector<GeoPoint>& out) const;
};

// The lines in a file of scripts/make_world_map.py, viewing its bytes; empty when it is not one
// (or is cut off).
std::vector<OutlineLine> readWorldOutline(std::string_view bytes);
// The built-in outline, read once.
const std::vector<OutlineLine>& worldOutline();
