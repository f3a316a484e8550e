/*
 * Lays out the block below the map: text lines about the entry, then a key of sample symbols with
 * captions. The text is built first, since its line count decides where the key starts on a narrow
 * page, and the lower end of the two sets the page height. Nothing is drawn: texts and positions
 * go into the map, for svgMap to read.
 */
#include "exchange/map/map_legend.h"

#include "base/text.h"
#include "log/contest.h"

#include <algorithm>

namespace {

constexpr double lineHeight = 18;
constexpr double inset = 14;
constexpr double sampleWidth = 16;

std::string entryLine(contest& log)
{
    const std::string call = trimBoth(log.myCall);
    const std::string locator = trimBoth(log.myLocator.loc);
    const std::string band = trimBoth(log.band);
    return (call.empty() ? "No call" : call) + "   " + (locator.empty() ? "no locator" : locator) +
           (band.empty() ? "" : "   " + band);
}

// The best DX is named whether or not it lies in the view: a far one is still the contest's ODX.
std::string bestDxLine(const MapStation* station)
{
    if (!station)
        return "ODX: none";
    // A negative distance means none is known and is left out; 0 km is still printed.
    return "ODX: " + station->call + " " + station->locator +
           (station->km >= 0 ? " " + std::to_string(station->km) + " km" : "");
}

std::vector<std::string> legendLines(contest& log, const ContestMap& map, const MapStation* bestDx)
{
    const std::string name = trimBoth(log.contestName);
    std::vector<std::string> lines{name.empty() ? "Contest map" : name, entryLine(log),
                                   "Squares worked: " + std::to_string(map.squares.size()), bestDxLine(bestDx)};
    if (!map.note.empty())
        lines.push_back(map.note);
    return lines;
}

} // namespace

void addLegend(contest& log, ContestMap& map, const MapStation* bestDx)
{
    // legend is replaced, but legendAt and key are appended to, so both must arrive empty for
    // legendAt[i] to belong to legend[i].
    map.legend = legendLines(log, map, bestDx);
    const double top = map.height + inset;
    // The 0.8 puts the baseline near the foot of its line: under a map 400 high the first is at
    // 414 + 14.4 = 428.4, the next at 446.4.
    for (std::size_t i = 0; i < map.legend.size(); ++i)
        map.legendAt.push_back({inset, top + lineHeight * (static_cast<double>(i) + 0.8)});

    const std::pair<KeySample, const char*> samples[] = {{KeySample::fewContacts, "square with few contacts"},
                                                         {KeySample::manyContacts, "square with the most"},
                                                         {KeySample::station, "station"},
                                                         {KeySample::duplicate, "duplicate"},
                                                         {KeySample::rejected, "rejected contact"},
                                                         {KeySample::home, "home station"},
                                                         {KeySample::bestDxPath, "path to the best DX"}};
    // Beside the text on a wide page, below it on a narrow one.
    const bool beside = map.width >= 560;
    const double keyLeft = beside ? std::max(map.width * 0.55, 300.0) : inset;
    double keyTop = beside ? top : top + lineHeight * static_cast<double>(map.legend.size()) + inset / 2;
    const std::size_t columns = beside ? 1 : 2;
    const double columnWidth = (map.width - 2 * inset) / 2;
    // Filled row by row: with two columns, sample 3 goes to column 1 of row 1. With one column i %
    // columns is 0, so columnWidth plays no part.
    for (std::size_t i = 0; i < std::size(samples); ++i) {
        const double x = keyLeft + sampleWidth / 2 + static_cast<double>(i % columns) * columnWidth;
        const double y = keyTop + lineHeight * (static_cast<double>(i / columns) + 0.5);
        map.key.push_back({samples[i].first, samples[i].second, {x, y}});
    }
    // Rounded up: seven samples in two columns take (7 + 1) / 2 = 4 rows.
    const double keyRows = static_cast<double>((std::size(samples) + columns - 1) / columns);
    const double textBottom = top + lineHeight * static_cast<double>(map.legend.size());
    map.pageHeight = std::max(textBottom, keyTop + lineHeight * keyRows) + inset;
}
