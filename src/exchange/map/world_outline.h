#pragma once
// The world's coastlines and country borders as lines on the sphere.

#include "geo/sphere_point.h"

#include <string_view>
#include <vector>

struct OutlineLine {
    bool border = false; // a country border; otherwise a coast
    std::vector<GeoPoint> points;
};

// The lines in a file of scripts/make_world_map.py; empty when it is not one (or is cut off).
std::vector<OutlineLine> readWorldOutline(std::string_view bytes);
// The built-in outline, read once.
const std::vector<OutlineLine>& worldOutline();
