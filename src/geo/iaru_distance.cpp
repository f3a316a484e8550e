#include "geo/iaru_distance.h"

#include "base/angles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double KM_PER_DEGREE = 111.2;

// The program's radians carry its short π; the arc is taken with the true one, as the robots do.
double trueRadians(double programRadians)
{
    return programRadians / DEG_TO_RAD * (std::numbers::pi / 180.0);
}

} // namespace

double iaruDistanceKm(double longitude1, double latitude1, double longitude2, double latitude2)
{
    const double lat1 = trueRadians(latitude1);
    const double lat2 = trueRadians(latitude2);
    const double cosArc = std::sin(lat1) * std::sin(lat2) +
                          std::cos(lat1) * std::cos(lat2) * std::cos(trueRadians(longitude1 - longitude2));
    const double arcDegrees = std::acos(std::clamp(cosArc, -1.0, 1.0)) * (180.0 / std::numbers::pi);
    return arcDegrees * KM_PER_DEGREE;
}

int iaruPoints(double km)
{
    return static_cast<int>(std::floor(km)) + 1;
}
