#pragma once
// Angles, the home position of a station, and distance and bearing from it.

#include "base/angles.h"

#include <string>

// Folds into -180..180 degrees, then converts to radians.
double degToRad(double deg);
// Converts to degrees, then folds into -180..180.
double radToDeg(double rad);

// The position a contest measures distances from, worked out from its own locator.
struct home_position {
    bool homeValid = false;
    double homeLongitude = 0; // radians, east positive
    double homeLatitude = 0;  // radians, north positive
    double homeCosLat = 0;
    double homeSinLat = 0;
};

// A valid home at a point (radians).
home_position homeAt(double longitude, double latitude);
// Converts the station's locator text; only a complete valid locator makes the home valid.
// Otherwise homeValid is cleared and the other values are not to be used. Returns the
// locator's check code.
int setHome(home_position& home, const std::string& myLocator);

// Distance and bearing from the home position to a point (radians). km receives the distance
// plus 0.5 (truncate it to round); bearing is 1..360 whole degrees. The home point itself gives
// 1 km with microwave locators allowed, else sameSquareScore km, bearing 0 and no 0.5 added.
// Meaningless unless home.homeValid.
void distanceBearing(const home_position& home, bool allowMicrowaveLocs, int sameSquareScore, double longitude,
                     double latitude, double& km, int& bearing);

// The cosine and sine of an angle that distanceBearing takes of a point.
struct angle_trig {
    double cos = 0;
    double sin = 0;
};
// Of the point's latitude.
angle_trig latitudeTrig(double latitude);
// Of the longitude's difference from the home's: home minus point for the cosine, point minus
// home for the sine.
angle_trig longitudeTrig(const home_position& home, double longitude);
struct point_trig {
    angle_trig latitude;
    angle_trig longitude;
};
// distanceBearing with the point's sines and cosines already taken: the same doubles for the
// same inputs.
void distanceBearing(const home_position& home, bool allowMicrowaveLocs, int sameSquareScore, double longitude,
                     double latitude, const point_trig& trig, double& km, int& bearing);
// Its km alone, for one who has no use for the bearing.
double distanceKm(const home_position& home, bool allowMicrowaveLocs, int sameSquareScore, double longitude,
                  double latitude, const point_trig& trig);

// A bearing corrected by the magnetic variation, folded back into 0..360.
int applyMagVar(int bearing, int magVar);
