#pragma once
// The shortest path between two points of the sphere, as a polyline a map can project.

#include "geo/sphere_point.h"

#include <vector>

// Points along the great circle from a to b, both ends included, about one per degree of arc.
std::vector<GeoPoint> greatCirclePath(GeoPoint a, GeoPoint b);
