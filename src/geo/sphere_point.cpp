/*
 * Turns angles into unit vectors: the angle form takes the cosines and sines, and the other form
 * holds the formula.
 */
#include "geo/sphere_point.h"

#include <cmath>

SpacePoint unitVector(GeoPoint point)
{
    return unitVector(std::cos(point.latitude), std::sin(point.latitude), std::cos(point.longitude),
                      std::sin(point.longitude));
}

SpacePoint unitVector(double cosLatitude, double sinLatitude, double cosLongitude, double sinLongitude)
{
    // The length is 1 only if each cosine and sine come from the same angle; nothing is normalised
    // here.
    return {cosLatitude * cosLongitude, cosLatitude * sinLongitude, sinLatitude};
}
