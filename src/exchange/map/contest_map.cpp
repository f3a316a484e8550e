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

namespace {

constexpr double degree = M_PI / 180;
// Where a map with no locator to go by is centred: the middle of Europe (JN59).
constexpr GeoPoint middleOfEurope{11 * degree, 49.5 * degree};

GeoPoint homePosition(const contest& log)
{
    return {log.homeLongitude, log.homeLatitude};
}

// The points the map must show, and a note when it cannot show what it is meant to.
std::vector<GeoPoint> framedPoints(const contest& log, const MapContacts& contacts, std::string& note)
{
    std::vector<GeoPoint> points;
    if (log.homeValid)
        points.push_back(homePosition(log));
    for (const StationSite& site : contacts.stations)
        points.push_back(site.position);
    if (points.empty()) {
        note = "No valid locator in the contest: the map shows central Europe";
        points.push_back(middleOfEurope);
    } else if (contacts.stations.empty()) {
        note = "No contact has a valid locator: the map shows the home area";
    } else if (!log.homeValid) {
        note = "The contest's own locator is not valid: no home station or distances";
    }
    return points;
}

void addOutline(const MapFrame& frame, ContestMap& map)
{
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
        if (!at)
            return {};
        outline.push_back(*at);
    }
    return outline;
}

void addSquares(const MapFrame& frame, const MapContacts& contacts, ContestMap& map)
{
    int most = 0;
    for (const auto& [name, tally] : contacts.squares)
        most = std::max(most, tally.count);
    for (const auto& [name, tally] : contacts.squares) {
        double west = 0, south = 0;
        if (!squareCorner(name, west, south))
            continue;
        MapLine outline = squareOutline(frame, west, south);
        if (!outline.empty())
            map.squares.push_back(
                {name, tally.count, std::move(outline), mapStyle::squareFill(tally.count, most), tally.entries});
    }
}

void addStations(const MapFrame& frame, const MapContacts& contacts, ContestMap& map)
{
    map.stations.reserve(contacts.stations.size());
    // The counted stations last, so a duplicate never hides the station it repeats.
    for (const StationKind kind : {StationKind::rejected, StationKind::duplicate, StationKind::counted})
        for (const StationSite& site : contacts.stations)
            if (site.station.kind == kind)
                if (const auto at = frame.place(site.position); at && frame.inside(*at)) {
                    map.stations.push_back(site.station);
                    map.stations.back().at = *at;
                }
}

void addHome(const contest& log, const MapFrame& frame, const MapContacts& contacts, ContestMap& map)
{
    if (!log.homeValid)
        return;
    if (const auto at = frame.place(homePosition(log))) {
        map.hasHome = true;
        map.home = *at;
    }
    std::string square = trimRight(std::string_view(log.myLocator.loc).substr(0, 4));
    map.homeSquare = upperCase(square);
    if (contacts.bestDx >= 0)
        frame.addLine(
            greatCirclePath(homePosition(log), contacts.stations[static_cast<std::size_t>(contacts.bestDx)].position),
            map.bestDxPath);
}

} // namespace

ContestMap contestMap(contest& log, double width)
{
    ContestMap map;
    const MapContacts contacts = mapContacts(log);
    const std::vector<GeoPoint> points = framedPoints(log, contacts, map.note);
    const MapFrame frame(points, width);
    map.width = frame.width();
    map.height = frame.height();
    addOutline(frame, map);
    addLocatorGrid(frame, map);
    addSquares(frame, contacts, map);
    addStations(frame, contacts, map);
    addHome(log, frame, contacts, map);
    addLegend(log, map,
              contacts.bestDx >= 0 ? &contacts.stations[static_cast<std::size_t>(contacts.bestDx)].station : nullptr);
    return map;
}

std::string squareTitle(const MapSquare& square)
{
    return square.name + ": " + std::to_string(square.count) + (square.count == 1 ? " contact" : " contacts");
}

std::string stationTitle(const MapStation& station)
{
    // Built in place: a map of a big contest makes one for each of tens of thousands of stations.
    std::string title;
    title.reserve(station.call.size() + station.locator.size() + 40);
    title += station.call;
    title += ' ';
    title += station.locator;
    if (station.km >= 0) {
        char digits[16];
        const auto written = std::to_chars(digits, digits + sizeof digits, station.km);
        title += ' ';
        title.append(digits, written.ptr);
        title += " km";
    }
    if (station.kind == StationKind::duplicate)
        title += " (duplicate)";
    else if (station.kind == StationKind::rejected)
        title += " (rejected)";
    if (station.bestDx)
        title += " (best DX)";
    return title;
}

std::string mapSummary(const ContestMap& map)
{
    return std::to_string(map.squares.size()) + " squares, " + std::to_string(map.stations.size()) + " stations" +
           (map.note.empty() ? "" : "; " + map.note);
}
