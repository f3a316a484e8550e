#pragma once
// What a map shows of a contest's entries, before it is placed on a page: each station at its
// locator, and the worked squares with the entries counted in them.

#include "exchange/map/contest_map.h"
#include "geo/sphere_point.h"

#include <map>
#include <string>
#include <vector>

class contest;

struct StationSite {
    MapStation station; // all but its place on the page
    GeoPoint position;
};

struct SquareTally {
    int count = 0;
    std::vector<int> entries;
};

struct MapContacts {
    std::vector<StationSite> stations;          // every contact with a usable locator
    std::map<std::string, SquareTally> squares; // by name, as the scoring pass counts them
    int bestDx = -1;                            // index into stations; -1 when none
};

MapContacts mapContacts(contest& log);
// The south-west corner of a square ("IO91") in degrees; false when it names none.
bool squareCorner(const std::string& name, double& west, double& south);
