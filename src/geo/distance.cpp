#include "geo/distance.h"

#include "base/locator.h"

#include <cmath>

namespace {

// Mean earth radius used for every distance, in kilometres.
constexpr double EARTH_RADIUS_KM = 6371.291;

// Adds or subtracts 360 until the angle lies in -180..180. Far-out values are first reduced
// exactly with fmod so that typed nonsense cannot keep the loop busy; infinities and NaN are
// returned as they are and fail the callers' range checks.
double foldDegrees(double deg)
{
    if (!std::isfinite(deg))
        return deg;
    if (std::fabs(deg) > 1e6)
        deg = std::fmod(deg, 360.0);
    while (deg > 180.0)
        deg -= 360.0;
    while (deg < -180.0)
        deg += 360.0;
    return deg;
}

} // namespace

double degToRad(double deg)
{
    return foldDegrees(deg) * DEG_TO_RAD;
}

double radToDeg(double rad)
{
    return foldDegrees(rad * (180.0 / PI));
}

home_position homeAt(double longitude, double latitude)
{
    return {true, longitude, latitude, std::cos(latitude), std::sin(latitude)};
}

int setHome(home_position& home, const std::string& myLocator)
{
    const int code = locToLatLong(myLocator, home.homeLongitude, home.homeLatitude);
    home.homeValid = code == LOC_OK;
    if (home.homeValid)
        home = homeAt(home.homeLongitude, home.homeLatitude);
    return code;
}

angle_trig latitudeTrig(double latitude)
{
    return {std::cos(latitude), std::sin(latitude)};
}

angle_trig longitudeTrig(const home_position& home, double longitude)
{
    return {std::cos(home.homeLongitude - longitude), std::sin(longitude - home.homeLongitude)};
}

void distanceBearing(const home_position& home, bool allowMicrowaveLocs, int sameSquareScore, double longitude,
                     double latitude, double& km, int& bearing)
{
    distanceBearing(home, allowMicrowaveLocs, sameSquareScore, longitude, latitude,
                    {latitudeTrig(latitude), longitudeTrig(home, longitude)}, km, bearing);
}

namespace {

// The arc from the home to a point (radians), with what the bearing takes of its working.
struct Arc {
    double d = 0;
    double cosD = 0;
    double x = 0; // the cosine of the home's latitude times the point's
};

Arc arcTo(const home_position& home, const point_trig& trig)
{
    Arc arc;
    arc.x = home.homeCosLat * trig.latitude.cos;
    arc.cosD = trig.longitude.cos * arc.x + home.homeSinLat * trig.latitude.sin;
    // Rounding can push cos d a hair past 1 for nearly equal points; the root must stay real.
    const double sinD = std::sqrt(std::fmax(0.0, 1.0 - arc.cosD * arc.cosD));
    arc.d = arc.cosD == 0 ? PI / 2 : std::atan(std::fabs(sinD / arc.cosD));
    if (arc.cosD < 0)
        arc.d = PI - arc.d;
    return arc;
}

bool isHome(const home_position& home, double longitude, double latitude)
{
    return longitude == home.homeLongitude && latitude == home.homeLatitude;
}

double homeKm(bool allowMicrowaveLocs, int sameSquareScore)
{
    return allowMicrowaveLocs ? 1 : sameSquareScore;
}

} // namespace

void distanceBearing(const home_position& home, bool allowMicrowaveLocs, int sameSquareScore, double longitude,
                     double latitude, const point_trig& trig, double& km, int& bearing)
{
    if (isHome(home, longitude, latitude)) {
        km = homeKm(allowMicrowaveLocs, sameSquareScore);
        bearing = 0;
        return;
    }

    const Arc arc = arcTo(home, trig);
    const double y = trig.longitude.sin * arc.x;
    const double z = trig.latitude.sin - arc.cosD * home.homeSinLat;
    double theta = z == 0 ? PI / 2 : std::atan(std::fabs(y / z));
    if (z < 0)
        theta = PI - theta;
    if (y < 0)
        theta = -theta;
    if (theta < 0)
        theta += 2 * PI;

    km = EARTH_RADIUS_KM * arc.d + 0.5;
    bearing = static_cast<int>(theta * (180.0 / PI) + 0.5);
    if (bearing == 0)
        bearing = 360;
}

double distanceKm(const home_position& home, bool allowMicrowaveLocs, int sameSquareScore, double longitude,
                  double latitude, const point_trig& trig)
{
    if (isHome(home, longitude, latitude))
        return homeKm(allowMicrowaveLocs, sameSquareScore);
    return EARTH_RADIUS_KM * arcTo(home, trig).d + 0.5;
}

int applyMagVar(int bearing, int magVar)
{
    long long corrected = static_cast<long long>(bearing) + magVar;
    if (corrected < 0)
        corrected += 360 * ((-corrected + 359) / 360);
    if (corrected > 360)
        corrected -= 360 * ((corrected - 1) / 360);
    return static_cast<int>(corrected);
}
