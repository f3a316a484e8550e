/*
 * Turns a finished map into SVG text by appending to one string. svgMap writes the page from back
 * to front: background, sea, the map body clipped to its area, the frame, then legend and key,
 * because a later SVG element paints over an earlier one. Small helpers write single elements and
 * attributes, and leave number rounding and escaping to svg_text. Stations, the most numerous
 * part, go through StationDots, which must produce the same text as stationDot.
 */
#include "exchange/map/svg_map.h"

#include "exchange/map/map_style.h"
#include "exchange/map/svg_text.h"

#include <algorithm>
#include <string_view>

namespace {

// Leaves the start tag open, so attributes can follow; the caller has to close it.
void openElement(std::string& out, const char* name)
{
    out += '<';
    out += name;
}

// appendNumber keeps one decimal, so a value needing finer steps has to be written as literal text
// instead.
void attribute(std::string& out, const char* name, double value)
{
    out += ' ';
    out += name;
    out += "=\"";
    appendNumber(out, value);
    out += '"';
}

void attribute(std::string& out, const char* name, MapColour colour)
{
    out += ' ';
    out += name;
    out += "=\"";
    appendColour(out, colour);
    out += '"';
}

// Quotes in the text are escaped too, so it cannot end the attribute early.
void attribute(std::string& out, const char* name, std::string_view text)
{
    out += ' ';
    out += name;
    out += "=\"";
    appendXmlText(out, text);
    out += '"';
}

// Ends an element's start tag with its <title> and closes it.
void closeWithTitle(std::string& out, const char* name, std::string_view title)
{
    out += "><title>";
    appendXmlText(out, title);
    out += "</title></";
    out += name;
    out += ">\n";
}

// All the lines share one path element; each begins with its own M command, so they stay
// unconnected. extra is copied unescaped, so it must be ready markup that starts with a space.
void strokedPath(std::string& out, const std::vector<MapLine>& lines, MapColour colour, double width,
                 std::string_view extra = {})
{
    if (lines.empty())
        return;
    out += "<path fill=\"none\"";
    attribute(out, "stroke", colour);
    attribute(out, "stroke-width", width);
    out += extra;
    out += " d=\"";
    appendPathData(out, lines);
    out += "\"/>\n";
}

// at is the baseline of the text, not its middle, so callers that centre a text on a point add to
// y. anchor goes in unescaped.
void text(std::string& out, std::string_view content, MapPoint at, const char* anchor, double size, bool bold = false)
{
    openElement(out, "text");
    attribute(out, "x", at.x);
    attribute(out, "y", at.y);
    attribute(out, "font-size", size);
    out += " font-family=\"sans-serif\" text-anchor=\"";
    out += anchor;
    out += bold ? "\" font-weight=\"bold\">" : "\">";
    appendXmlText(out, content);
    out += "</text>\n";
}

void square(std::string& out, const std::vector<MapLine>& outline, MapColour fill, std::string_view cls,
            std::string_view title)
{
    openElement(out, "path");
    attribute(out, "class", cls);
    attribute(out, "fill", fill);
    // The opacity is literal text because a number attribute would round 0.85 to 0.9. The true
    // passed below closes the outline with Z, so it need not repeat its first point.
    out += " fill-opacity=\"0.85\" stroke=\"none\" d=\"";
    appendPathData(out, outline, true);
    out += '"';
    closeWithTitle(out, "path", title);
}

const char* dotClass(StationKind kind)
{
    return kind == StationKind::counted ? "station" : kind == StationKind::duplicate ? "duplicate" : "rejected";
}

// What a station's dot has after its centre, the same for every dot of its kind.
void dotStyle(std::string& out, StationKind kind)
{
    // A rejected contact is an open ring, the other kinds a filled dot with a thin white edge that
    // sets it off from its neighbours.
    if (kind == StationKind::rejected) {
        attribute(out, "r", 3);
        out += " fill=\"none\"";
        attribute(out, "stroke", mapStyle::rejected);
        out += " stroke-width=\"1.4\"";
    } else {
        attribute(out, "r", kind == StationKind::counted ? 3 : 2.5);
        attribute(out, "fill", kind == StationKind::counted ? mapStyle::station : mapStyle::duplicate);
        out += " stroke=\"#ffffff\" stroke-width=\"0.6\"";
    }
}

// A station's dot; the class names its kind for anyone styling or checking the file.
void stationDot(std::string& out, MapPoint at, StationKind kind, std::string_view title)
{
    openElement(out, "circle");
    attribute(out, "class", dotClass(kind));
    attribute(out, "cx", at.x);
    attribute(out, "cy", at.y);
    dotStyle(out, kind);
    // The samples of the key pass no title, and the element is then closed without an empty
    // <title>.
    if (title.empty()) {
        out += "/>\n";
        return;
    }
    closeWithTitle(out, "circle", title);
}

// The dots of a map's stations with their titles, each as stationDot writes it; a big map has
// tens of thousands, so each is written in one piece, the texts that are the same for every dot
// of a kind made once.
class StationDots {
public:
    // head ends inside the opened cx value and tail begins with the quote that closes cy, so write
    // has only the numbers and title to fill in. Any change to the attributes in stationDot before
    // dotStyle must be repeated here, or the two ways of writing a dot differ.
    StationDots()
    {
        for (const StationKind kind : {StationKind::counted, StationKind::duplicate, StationKind::rejected}) {
            Fixed& fixed = fixed_[static_cast<int>(kind)];
            openElement(fixed.head, "circle");
            attribute(fixed.head, "class", dotClass(kind));
            fixed.head += " cx=\"";
            fixed.tail = '"';
            dotStyle(fixed.tail, kind);
            fixed.tail += "><title>";
        }
    }

    void write(std::string& out, const MapStation& station) const
    {
        char x[shortNumberRoom], y[shortNumberRoom];
        const char* xEnd = writeShortNumber(x, station.at.x);
        // y is tried only when x fitted, so a null yEnd stands for a failure of either.
        const char* yEnd = xEnd ? writeShortNumber(y, station.at.y) : nullptr;
        // A title with a character to escape, or a number too large for the short way: the long way.
        if (!yEnd || !isPlainXmlText(station.call) || !isPlainXmlText(station.locator)) {
            stationDot(out, station.at, station.kind, stationTitle(station));
            return;
        }
        const Fixed& fixed = fixed_[static_cast<int>(station.kind)];
        constexpr std::string_view between = "\" cy=\"", end = "</title></circle>\n";
        const std::size_t start = out.size();
        // Grown to an upper bound first, then filled through a raw pointer and cut back to what
        // was used. stationTitleRoom must therefore be no less than what writeStationTitle writes.
        out.resize(start + fixed.head.size() + 2 * shortNumberRoom + between.size() + fixed.tail.size() +
                   stationTitleRoom(station) + end.size());
        // Taken after the resize, which may move the buffer; nothing may append to out until the
        // last put.
        char* at = out.data() + start;
        const auto put = [&at](std::string_view text) { at = std::copy(text.begin(), text.end(), at); };
        put(fixed.head);
        put({x, xEnd});
        put(between);
        put({y, yEnd});
        put(fixed.tail);
        at = writeStationTitle(at, station);
        put(end);
        out.resize(static_cast<std::size_t>(at - out.data()));
    }

private:
    struct Fixed {
        std::string head; // to the centre's x
        std::string tail; // from after its y to the title
    };
    // Indexed by the value of StationKind, so another kind needs a larger array and a place in the
    // constructor's loop.
    Fixed fixed_[3]; // by kind
};

// The radius of 7 leaves the station's own dot visible inside. An id must be unique in a document,
// so only one station of a map may have bestDx set.
void bestDxRing(std::string& out, MapPoint at)
{
    openElement(out, "circle");
    out += " id=\"best-dx\"";
    attribute(out, "cx", at.x);
    attribute(out, "cy", at.y);
    out += " r=\"7\" fill=\"none\"";
    attribute(out, "stroke", mapStyle::bestDx);
    out += " stroke-width=\"2\"/>\n";
}

// The key passes an empty id, since "home" belongs to the diamond on the map. Around (100, 50) the
// corners are (100, 43), (107, 50), (100, 57) and (93, 50).
void homeDiamond(std::string& out, MapPoint at, std::string_view id, std::string_view title)
{
    openElement(out, "path");
    if (!id.empty())
        attribute(out, "id", id);
    attribute(out, "fill", mapStyle::home);
    out += " stroke=\"#ffffff\" stroke-width=\"1.2\" d=\"";
    appendPathData(out, {{{at.x, at.y - 7}, {at.x + 7, at.y}, {at.x, at.y + 7}, {at.x - 7, at.y}}}, true);
    out += '"';
    if (title.empty())
        out += "/>\n";
    else
        closeWithTitle(out, "path", title);
}

MapLine sampleBox(MapPoint at)
{
    return {{at.x - 8, at.y - 6}, {at.x + 8, at.y - 6}, {at.x + 8, at.y + 6}, {at.x - 8, at.y + 6}};
}

void keySample(std::string& out, const MapKeyItem& item)
{
    switch (item.sample) {
    case KeySample::fewContacts:
        // The ends of the colour scale: 1 of 100 gives log 1 / log 100 = 0, the lightest fill, and
        // 100 of 100 below gives 1, the darkest.
        square(out, {sampleBox(item.at)}, mapStyle::squareFill(1, 100), "key", item.text);
        break;
    case KeySample::manyContacts:
        square(out, {sampleBox(item.at)}, mapStyle::squareFill(100, 100), "key", item.text);
        break;
    case KeySample::station:
        stationDot(out, item.at, StationKind::counted, {});
        break;
    case KeySample::duplicate:
        stationDot(out, item.at, StationKind::duplicate, {});
        break;
    case KeySample::rejected:
        stationDot(out, item.at, StationKind::rejected, {});
        break;
    case KeySample::home:
        homeDiamond(out, item.at, {}, {});
        break;
    case KeySample::bestDxPath:
        strokedPath(out, {{{item.at.x - 8, item.at.y}, {item.at.x + 8, item.at.y}}}, mapStyle::bestDx, 2);
        break;
    }
    // A sample reaches at most 8 to the right of its centre, so the caption at 14 stays clear of
    // it; the 4.5 lowers the baseline to centre the text roughly.
    text(out, item.text, {item.at.x + 14, item.at.y + 4.5}, "start", 12);
}

void mapBody(std::string& out, const ContestMap& map)
{
    // The order here is the stacking: fills lie under the grid and coast, and stations and home
    // above them all. The home square keeps the class "square" beside its own, so a selector for
    // squares finds it too.
    for (const MapSquare& worked : map.squares)
        square(out, {worked.outline}, worked.fill, worked.name == map.homeSquare ? "square home-square" : "square",
               squareTitle(worked));
    strokedPath(out, map.squareLines, mapStyle::squareLine, 0.6);
    strokedPath(out, map.fieldLines, mapStyle::fieldLine, 1.1);
    strokedPath(out, map.borders, mapStyle::border, 0.8, " stroke-dasharray=\"3 2\"");
    strokedPath(out, map.coast, mapStyle::coast, 1, " stroke-linejoin=\"round\"");
    for (const MapLabel& label : map.fieldLabels)
        text(out, label.text, {label.at.x, label.at.y + 7}, "middle", 20, true);
    strokedPath(out, map.bestDxPath, mapStyle::bestDx, 2);
    // Built once before the loop, as its fixed texts serve every station.
    const StationDots dots;
    for (const MapStation& station : map.stations) {
        dots.write(out, station);
        if (station.bestDx)
            bestDxRing(out, station.at);
    }
    if (map.hasHome)
        homeDiamond(out, map.home, "home", "Home " + map.homeSquare);
}

// More than the document takes, so it is never moved as it grows; pages of it left unwritten
// cost nothing.
std::size_t roomFor(const ContestMap& map)
{
    // Bytes allowed for one item: a path point such as "L1234.5 678.9" takes 13 of its 40. An
    // estimate that proves too small costs only a reallocation.
    constexpr std::size_t perPoint = 40, perStation = 400, perSquare = 400, perText = 200;
    std::size_t points = 0;
    for (const std::vector<MapLine>* lines :
         {&map.coast, &map.borders, &map.fieldLines, &map.squareLines, &map.bestDxPath})
        for (const MapLine& line : *lines)
            points += line.size();
    for (const MapSquare& worked : map.squares)
        points += worked.outline.size();
    return 8192 + points * perPoint + map.stations.size() * perStation + map.squares.size() * perSquare +
           (map.fieldLabels.size() + map.legend.size() + map.key.size()) * perText;
}

} // namespace

std::string svgMap(const ContestMap& map)
{
    std::string out;
    out.reserve(roomFor(map));
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
    attribute(out, "width", map.width);
    attribute(out, "height", map.pageHeight);
    // The viewBox repeats the page size, so one unit of the coordinates is one pixel.
    out += " viewBox=\"0 0 ";
    appendNumber(out, map.width);
    out += ' ';
    appendNumber(out, map.pageHeight);
    out += "\">\n<title>";
    appendXmlText(out, map.legend.empty() ? std::string_view("Contest map") : std::string_view(map.legend.front()));
    // Shapes may reach beyond the map's edge; without the clip they would run into the legend,
    // which lies between height and pageHeight.
    out += "</title>\n<defs><clipPath id=\"map-area\"><rect";
    attribute(out, "width", map.width);
    attribute(out, "height", map.height);
    out += "/></clipPath></defs>\n<rect";
    attribute(out, "width", map.width);
    attribute(out, "height", map.pageHeight);
    attribute(out, "fill", mapStyle::legendBackground);
    out += "/>\n<rect";
    attribute(out, "width", map.width);
    attribute(out, "height", map.height);
    attribute(out, "fill", mapStyle::sea);
    out += "/>\n<g clip-path=\"url(#map-area)\">\n";
    mapBody(out, map);
    out += "</g>\n<rect fill=\"none\"";
    attribute(out, "width", map.width);
    attribute(out, "height", map.height);
    attribute(out, "stroke", mapStyle::text);
    // The legend's texts set no fill of their own and inherit this one.
    out += "/>\n<g";
    attribute(out, "fill", mapStyle::text);
    out += ">\n";
    // legendAt must hold a position for each legend line, as addLegend leaves it. The first line
    // is the heading, larger and bold.
    for (std::size_t i = 0; i < map.legend.size(); ++i)
        text(out, map.legend[i], map.legendAt[i], "start", i == 0 ? 15 : 13, i == 0);
    out += "</g>\n";
    for (const MapKeyItem& item : map.key)
        keySample(out, item);
    out += "</svg>\n";
    return out;
}
