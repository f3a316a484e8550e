#pragma once
// Where the stations of a country are expected: near one of its district squares for a UK
// country, near its own position for any other. Each country's places are worked out once, and
// most of them are passed over by a cheap bound, since a check asks this for every contact.

#include "geo/distance.h"
#include "geo/sphere_point.h"

#include <map>
#include <vector>

class country_entry;
class ContestContext;

class CountryPlaces {
public:
    explicit CountryPlaces(const ContestContext& context) : context_(context) {}

    // The distance in km from the nearest place of country to where (as distanceBearing gives it
    // from that place) when every place is farther than limit; otherwise, or with no place, -1.
    double distanceBeyond(const country_entry& country, GeoPoint where, double limit);

private:
    struct Place {
        home_position from;
        SpacePoint at;
    };
    const std::vector<Place>& placesOf(const country_entry& country);

    const ContestContext& context_;
    std::map<const country_entry*, std::vector<Place>> places_;
    std::vector<double> chords_; // from each place to the point asked about, kept for the next call
};
