#include "exchange/check/country_places.h"

#include "base/locator.h"
#include "log/contest_context.h"
#include "mults/mult_entries.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

double chord(const SpacePoint& a, const SpacePoint& b)
{
    const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The chord below which a place may lie nearer than km: the formula gives at least a radius a
// little under the earth's times the arc, plus 0.5, less a kilometre for its rounding near zero.
double chordWithin(double km)
{
    const double arc = (km + 0.5) / 6371;
    return arc >= M_PI ? 3 : 2 * std::sin(arc / 2);
}

} // namespace

const std::vector<CountryPlaces::Place>& CountryPlaces::placesOf(const country_entry& country)
{
    auto [at, fresh] = places_.try_emplace(&country);
    if (!fresh)
        return at->second;
    const auto add = [&places = at->second](std::string_view loc) {
        GeoPoint point;
        const int code = locToLatLong(loc, point.longitude, point.latitude);
        if (code == LOC_OK || code == LOC_PARTIAL)
            places.push_back({homeAt(point.longitude, point.latitude), unitVector(point)});
    };
    if (isUkCountry(country)) {
        for (const district_entry* d : context_.districts)
            if (d->country == &country || d->country2 == &country)
                add(d->loc.loc);
    } else {
        add(country.loc.loc);
    }
    // Many districts share a square: one place for each position is enough for the nearest.
    auto& places = at->second;
    const auto position = [](const Place& p) { return std::pair(p.from.homeLongitude, p.from.homeLatitude); };
    std::sort(places.begin(), places.end(), [&](const Place& a, const Place& b) { return position(a) < position(b); });
    places.erase(std::unique(places.begin(), places.end(),
                             [&](const Place& a, const Place& b) { return position(a) == position(b); }),
                 places.end());
    return places;
}

double CountryPlaces::distanceBeyond(const country_entry& country, GeoPoint where, double limit)
{
    const std::vector<Place>& places = placesOf(country);
    const SpacePoint to = unitVector(where);
    // The place nearest in space first, so that the bound passes over most of the rest.
    std::vector<double>& chords = chords_;
    chords.resize(places.size());
    std::size_t first = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        chords[i] = chord(places[i].at, to);
        if (chords[i] < chords[first])
            first = i;
    }
    double nearest = -1;
    double within = 3; // longer than any chord
    for (std::size_t k = 0; k < places.size(); ++k) {
        const std::size_t i = k == 0 ? first : k == first ? 0 : k;
        if (chords[i] >= within)
            continue;
        double km = 0;
        int bearing = 0;
        distanceBearing(places[i].from, true, 0, where.longitude, where.latitude, km, bearing);
        if (km <= limit)
            return -1;
        if (nearest < 0 || km < nearest) {
            nearest = km;
            within = chordWithin(nearest);
        }
    }
    return nearest;
}
