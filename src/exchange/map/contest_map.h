#pragma once
// A map of a contest entry, ready to draw: the coast and borders, the locator grid over the
// contacts' area, the worked squares shaded by their contacts, the stations, the home station,
// the path to the best DX and a legend below the map. The SVG writer and the window draw the
// same one.

#include "exchange/map/map_geometry.h"

#include <string>
#include <vector>

class contest;

struct MapLabel {
    std::string text;
    MapPoint at; // the middle of the text
};

struct MapSquare {
    std::string name;         // "IO91"
    int count = 0;            // contacts counted in it by the scoring pass
    MapLine outline;          // closed
    MapColour fill;           // darker for more contacts
    std::vector<int> entries; // the contest's entries (contactAt indexes) counted in it
};

enum class StationKind { counted, duplicate, rejected };

struct MapStation {
    std::string call, locator;
    int km = -1; // from home; -1 when the home is unknown
    MapPoint at;
    StationKind kind = StationKind::counted;
    bool bestDx = false;
    int entry = 0; // contactAt index
};

// One row of the legend's key: a sample of what is drawn and what it means.
enum class KeySample { fewContacts, manyContacts, station, duplicate, rejected, home, bestDxPath };
struct MapKeyItem {
    KeySample sample;
    std::string text;
    MapPoint at; // the middle of the sample; the text starts to its right
};

struct ContestMap {
    double width = 0, height = 0; // the map; the legend lies below it
    double pageHeight = 0;        // map and legend
    std::vector<MapLine> coast, borders;
    std::vector<MapLine> fieldLines, squareLines;
    std::vector<MapLabel> fieldLabels;
    std::vector<MapSquare> squares; // by name
    std::vector<MapStation> stations;
    bool hasHome = false;
    MapPoint home;
    std::string homeSquare;          // the home square's name; empty without a home
    std::vector<MapLine> bestDxPath; // the great circle from home, as the map shows it
    std::vector<std::string> legend; // lines of text, the first the title
    std::vector<MapPoint> legendAt;  // where each legend line starts (its baseline)
    std::vector<MapKeyItem> key;
    std::string note; // why the map shows less than asked; empty when it does not
};

// The map of a contest as drawn at width pixels; the height follows from the area shown.
ContestMap contestMap(contest& log, double width);

// The texts a reader sees on hovering: "IO91: 14 contacts", "G4ABC IO91WM 123 km".
std::string squareTitle(const MapSquare& square);
std::string stationTitle(const MapStation& station);
// The station's title written into at, with stationTitleRoom(station) bytes free; its end.
char* writeStationTitle(char* at, const MapStation& station);
std::size_t stationTitleRoom(const MapStation& station);
// What a written map holds, as the command line and the window report it: "42 squares,
// 97 stations", with the note when there is one.
std::string mapSummary(const ContestMap& map);
