#pragma once
// Distance and points as the IARU Region 1 VHF contest rules and the contest robots reckon them:
// a great-circle arc between locator centres at 111.2 km per degree, one point per commenced km.

// The distance in km between two points given in the program's radians (as locToLatLong gives
// them).
double iaruDistanceKm(double longitude1, double latitude1, double longitude2, double latitude2);

// The points of a distance: every commenced km counts, so 0 km earns 1 and 1.01 km earns 2.
int iaruPoints(double km);
