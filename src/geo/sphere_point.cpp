/*
 * Converts spherical angles to Cartesian coordinates, with cosLat shrinking x and y towards the
 * poles.
 */
#include "geo/sphere_point.h"

#include <cmath>

SpacePoint unitVector(GeoPoint point)
{
    const double cosLat = std::cos(point.latitude);
    return {cosLat * std::cos(point.longitude), cosLat * std::sin(point.longitude), std::sin(point.latitude)};
}
