/*
 * Builds the drawable map of a contest and words the titles for its squares and stations.
 * contestMap first gathers squares and station sites, then stationFrame picks the projection and
 * scale that the later steps draw with. The steps share two things: the plane positions found
 * while framing, which addStations reuses by station number, and the gathered contacts, whose
 * squares addSquares empties by moving. The legend comes last, since it is handed the map already
 * filled.
 */
#include "exchange/map/contest_map.h"

#include "base/text.h"
#include "exchange/map/map_contacts.h"
#include "exchange/map/map_frame.h"
#include "exchange/map/map_grid.h"
#include "exchange/map/map_legend.h"
#include "exchange/map/map_style.h"
#include "exchange/map/world_outline.h"
#include "geo/great_circle.h"
#include "log/contest.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

// Radians in one degree: positions are kept in radians, while squareCorner and the square outlines
// count in degrees.
constexpr double degree = M_PI / 180;
// Where a map with no locator to go by is centred: the middle of Europe (JN59).
constexpr GeoPoint middleOfEurope{11 * degree, 49.5 * degree};

// Meaningful only while homeValid is set, which the callers test first.
GeoPoint homePosition(const contest& log)
{
    return {log.homeLongitude, log.homeLatitude};
}

// The station sites as the map's projection puts them on its plane; none on the far side.
using SitePlanes = std::vector<std::optional<PlanePoint>>;

// The frame of what the map must show (the home and every station, each projected once, into
// planes), and a note when it cannot show what it is meant to.
MapFrame stationFrame(const contest& log, const MapContacts& contacts, double width, SitePlanes& planes,
                      std::string& note)
{
    std::vector<GeoPoint> alone; // the home, or where a map with nothing to show is centred
    if (log.homeValid)
        alone.push_back(homePosition(log));
    // At most one note is set, the most serious case first: neither home nor stations, then no
    // stations, then no home.
    if (alone.empty() && contacts.stations.empty()) {
        note = "No valid locator in the contest: the map shows central Europe";
        alone.push_back(middleOfEurope);
    } else if (contacts.stations.empty()) {
        note = "No contact has a valid locator: the map shows the home area";
    } else if (!log.homeValid) {
        note = "The contest's own locator is not valid: no home station or distances";
    }
    // The home weighs as much as one station, so the centre leans towards where most stations lie.
    SphericalSum sum;
    for (const GeoPoint& point : alone)
        sum.add(point);
    for (const StationSite& site : contacts.stations) {
        // The sines and cosines were taken once per distinct angle, and the site holds only their
        // numbers.
        const angle_trig& latitude = contacts.latitudes.trig[site.latitude];
        const angle_trig& longitude = contacts.longitudes.trig[site.longitude];
        sum.add(contacts.position(site), unitVector(latitude.cos, latitude.sin, longitude.cos, longitude.sin));
    }
    // If the sum yields no middle, a default GeoPoint serves as the centre.
    const AzimuthalProjection projection(sum.middle().value_or(GeoPoint{}));
    PlaneBounds bounds;
    for (const GeoPoint& point : alone)
        if (const auto p = projection.project(point))
            bounds.add(*p);
    // One offset per distinct longitude, in the order of longitudes.values, so a site's longitude
    // number finds its own.
    std::vector<angle_trig> offsets;
    offsets.reserve(contacts.longitudes.values.size());
    for (const double longitude : contacts.longitudes.values)
        offsets.push_back(projection.offsetTrig(longitude));
    planes.reserve(contacts.stations.size());
    for (const StationSite& site : contacts.stations) {
        // An entry is stored even for a station that cannot be projected: planes must match
        // contacts.stations index for index. Such a station does not widen the bounds.
        planes.push_back(projection.project(contacts.latitudes.trig[site.latitude], offsets[site.longitude]));
        if (planes.back())
            bounds.add(*planes.back());
    }
    return MapFrame(projection, bounds, width);
}

void addOutline(const MapFrame& frame, ContestMap& map)
{
    // Kept outside the loop so that its memory serves one line after another.
    std::vector<GeoPoint> points;
    for (const OutlineLine& line : worldOutline()) {
        line.decode(points);
        frame.addLine(points, line.border ? map.borders : map.coast);
    }
}

MapLine squareOutline(const MapFrame& frame, double west, double south)
{
    // Each side in steps, so a square far from the centre keeps its curved edges.
    constexpr int steps = 4;
    // The sides run from the south-west corner east, north, west and south again, each leaving its
    // end point to the next. For JO62 (west 12, south 52) the first gives longitudes 12, 12.5, 13
    // and 13.5, and the second starts at 14. That makes sixteen points, with the first not
    // repeated at the end.
    std::vector<GeoPoint> corners;
    for (int i = 0; i < steps; ++i)
        corners.push_back({(west + 2.0 * i / steps) * degree, south * degree});
    for (int i = 0; i < steps; ++i)
        corners.push_back({(west + 2) * degree, (south + 1.0 * i / steps) * degree});
    for (int i = 0; i < steps; ++i)
        corners.push_back({(west + 2 - 2.0 * i / steps) * degree, (south + 1) * degree});
    for (int i = 0; i < steps; ++i)
        corners.push_back({west * degree, (south + 1 - 1.0 * i / steps) * degree});
    MapLine outline;
    for (const GeoPoint& corner : corners) {
        const auto at = frame.place(corner);
        // One point that cannot be placed drops the whole square, as a partial outline would close
        // across the map.
        if (!at)
            return {};
        outline.push_back(*at);
    }
    return outline;
}

void addSquares(const MapFrame& frame, MapContacts& contacts, ContestMap& map)
{
    // The shading is relative to the fullest square, so the highest count must be known before the
    // first square is filled.
    int most = 0;
    for (const SquareTally& tally : contacts.squares)
        most = std::max(most, tally.count);
    for (SquareTally& tally : contacts.squares) {
        double west = 0, south = 0;
        if (!squareCorner(tally.name, west, south))
            continue;
        MapLine outline = squareOutline(frame, west, south);
        // The name and entries are moved out, so contacts.squares must not be read for them
        // afterwards.
        if (!outline.empty())
            map.squares.push_back({std::move(tally.name), tally.count, std::move(outline),
                                   mapStyle::squareFill(tally.count, most), std::move(tally.entries)});
    }
}

void addStations(const MapFrame& frame, const MapContacts& contacts, const SitePlanes& planes, ContestMap& map)
{
    map.stations.reserve(contacts.stations.size());
    // The counted stations last, so a duplicate never hides the station it repeats.
    for (const StationKind kind : {StationKind::rejected, StationKind::duplicate, StationKind::counted})
        for (std::size_t i = 0; i < contacts.stations.size(); ++i)
            if (contacts.stations[i].kind == kind && planes[i])
                if (const MapPoint at = frame.placePlane(*planes[i]); frame.inside(at)) {
                    // The position is set separately because mapStation knows nothing of the
                    // frame.
                    map.stations.push_back(mapStation(contacts.stations[i]));
                    map.stations.back().at = at;
                }
}

void addHome(const contest& log, const MapFrame& frame, const MapContacts& contacts, ContestMap& map)
{
    if (!log.homeValid)
        return;
    // hasHome stays unset when the frame cannot place the home, though the square's name and the
    // path are still worked out.
    if (const auto at = frame.place(homePosition(log))) {
        map.hasHome = true;
        map.home = *at;
    }
    // A locator IO91WM gives IO91; a shorter one gives what it has, without trailing blanks.
    std::string square = trimRight(std::string_view(log.myLocator.loc).substr(0, 4));
    map.homeSquare = upperCase(square);
    if (contacts.bestDx >= 0)
        frame.addLine(greatCirclePath(homePosition(log),
                                      contacts.position(contacts.stations[static_cast<std::size_t>(contacts.bestDx)])),
                      map.bestDxPath);
}

} // namespace

ContestMap contestMap(contest& log, double width)
{
    ContestMap map;
    MapContacts contacts = mapContacts(log);
    SitePlanes planes;
    const MapFrame frame = stationFrame(log, contacts, width, planes, map.note);
    map.width = frame.width();
    map.height = frame.height();
    addOutline(frame, map);
    addLocatorGrid(frame, map);
    addSquares(frame, contacts, map);
    addStations(frame, contacts, planes, map);
    addHome(log, frame, contacts, map);
    // Made anew from the site rather than looked up in map.stations, which lacks the stations
    // outside the frame. It is a local, so the pointer given to the legend holds only until this
    // function returns.
    std::optional<MapStation> bestDx;
    if (contacts.bestDx >= 0)
        bestDx = mapStation(contacts.stations[static_cast<std::size_t>(contacts.bestDx)]);
    addLegend(log, map, bestDx ? &*bestDx : nullptr);
    return map;
}

std::string squareTitle(const MapSquare& square)
{
    return square.name + ": " + std::to_string(square.count) + (square.count == 1 ? " contact" : " contacts");
}

std::string stationTitle(const MapStation& station)
{
    // The string starts at the upper bound and is then cut to the end that writeStationTitle
    // returns.
    std::string title(stationTitleRoom(station), '\0');
    title.resize(static_cast<std::size_t>(writeStationTitle(title.data(), station) - title.data()));
    return title;
}

// No terminating zero is written: the returned end is the only sign of the title's length.
char* writeStationTitle(char* at, const MapStation& station)
{
    // A map of a big contest writes one for each of tens of thousands of stations: no string is
    // made for any.
    const auto put = [&at](std::string_view text) { at = std::copy(text.begin(), text.end(), at); };
    put(station.call);
    put(" ");
    put(station.locator);
    if (station.km >= 0) {
        put(" ");
        // Sixteen characters are ample for an int, so the conversion cannot run out of room.
        at = std::to_chars(at, at + 16, station.km).ptr;
        put(" km");
    }
    if (station.kind == StationKind::duplicate)
        put(" (duplicate)");
    else if (station.kind == StationKind::rejected)
        put(" (rejected)");
    if (station.bestDx)
        put(" (best DX)");
    return at;
}

std::size_t stationTitleRoom(const MapStation& station)
{
    // The 48 covers the fixed parts at their longest: two spaces, ten digits, " km", "
    // (duplicate)" and " (best DX)" come to 37.
    return station.call.size() + station.locator.size() + 48;
}

std::string mapSummary(const ContestMap& map)
{
    // The stations counted are those drawn, so contacts outside the frame or without a usable
    // locator are not among them.
    return std::to_string(map.squares.size()) + " squares, " + std::to_string(map.stations.size()) + " stations" +
           (map.note.empty() ? "" : "; " + map.note);
}
