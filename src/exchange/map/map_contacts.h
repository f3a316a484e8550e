#pragma once
// What a map shows of a contest's entries, before it is placed on a page: each station at its
// locator, and the worked squares with the entries counted in them.

#include "base/fixed_text.h"
#include "exchange/map/contest_map.h"
#include "exchange/map/distinct_keys.h"
#include "geo/distance.h"
#include "geo/sphere_point.h"
#include "log/contact_widths.h"

#include <string>
#include <vector>

class contest;

// The distinct angles of one axis that stations lie on, with their cosines and sines.
struct StationAngles {
    std::vector<double> values;   // by number
    std::vector<angle_trig> trig; // of each value
    DistinctKeys numbers;         // by the bits of the value

    std::uint32_t numberOf(double angle);
};

struct StationSite {
    int entry = 0; // contactAt index
    StationKind kind = StationKind::counted;
    bool bestDx = false;
    int km = -1;                               // from home; -1 when the home is unknown
    std::uint32_t latitude = 0, longitude = 0; // numbers of its angles in MapContacts
    // The entry's texts, kept while it is at hand: the stations are made after the framing,
    // and reading tens of thousands of entries again would fetch each from memory anew.
    FixedText<contact_width::wCall> call;
    FixedText<contact_width::wLoc> locator;
};

struct SquareTally {
    std::string name;
    int count = 0;
    std::vector<int> entries;
};

struct MapContacts {
    std::vector<StationSite> stations; // every contact with a usable locator
    std::vector<SquareTally> squares;  // by name, as the scoring pass counts them
    StationAngles latitudes, longitudes;
    int bestDx = -1; // index into stations; -1 when none

    GeoPoint position(const StationSite& site) const
    {
        return {longitudes.values[site.longitude], latitudes.values[site.latitude]};
    }
};

MapContacts mapContacts(contest& log);
// The station of a site, all but its place on the page.
MapStation mapStation(const StationSite& site);
// The south-west corner of a square ("IO91") in degrees; false when it names none.
bool squareCorner(const std::string& name, double& west, double& south);
