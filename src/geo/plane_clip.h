#pragma once
// Cutting polylines to a rectangle, so a map holds only what its view shows.

#include "geo/sphere_point.h"

#include <span>
#include <vector>

// The pieces of a polyline inside box, each with two points or more, appended to pieces.
void clipPolyline(std::span<const PlanePoint> line, const PlaneBox& box, std::vector<std::vector<PlanePoint>>& pieces);
