/*
 * Checks the map drawn from a contest, from stored entries to finished SVG. contestMap turns an
 * opened contest and a width into a ContestMap, svgMap writes that as text, and xmlFault parses
 * the text back into elements whose titles, classes and ids are compared with the contest's own
 * figures. One group of tests shares a fixture that writes, opens and maps an example contest; the
 * others build small contests from a list of locators. A contest file has to be written into the
 * workspace before it is opened, and the contest has to be in its final state before it is mapped.
 */
#include "example_contest.h"
#include "exchange/map/contest_map.h"
#include "exchange/map/svg_map.h"
#include "exchange/map/xml_check.h"
#include "log/contest.h"
#include "support/contest_workspace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

// Matches a whole class name: the attribute's value is cut out from 7 characters on, the length of
// class=", and padded with blanks. Thus "square" is found in "square home-square" but not in
// "home-square" alone.
bool hasClass(const XmlElement& element, const std::string& name)
{
    const auto at = element.attributes.find("class=\"");
    if (at == std::string::npos)
        return false;
    const std::string classes =
        " " + element.attributes.substr(at + 7, element.attributes.find('"', at + 7) - at - 7) + " ";
    return classes.find(" " + name + " ") != std::string::npos;
}

// The closing quote is part of the search, so "home" does not match an id that merely begins with
// it.
bool hasId(const XmlElement& element, const std::string& id)
{
    return element.attributes.find("id=\"" + id + "\"") != std::string::npos;
}

std::vector<XmlElement> parsedSvg(const ContestMap& map)
{
    std::vector<XmlElement> elements;
    // An empty fault means well-formed XML. A fault is recorded but does not stop the test, so
    // callers then go on with whatever elements were collected.
    const std::string fault = xmlFault(svgMap(map), &elements);
    EXPECT_EQ(fault, "");
    return elements;
}

// Holds the height between half and one and a half times the width, so 500 to 1500 for a map 1000
// wide, and the lines inside the frame with 0.01 to spare for rounding. A fatal assertion leaves
// this function only; the calling test carries on.
void expectFinite(const ContestMap& map)
{
    EXPECT_TRUE(std::isfinite(map.width) && std::isfinite(map.height) && map.height > 0);
    EXPECT_GE(map.height, map.width * 0.5);
    EXPECT_LE(map.height, map.width * 1.5);
    for (const auto* lines : {&map.coast, &map.borders, &map.fieldLines, &map.squareLines, &map.bestDxPath})
        for (const MapLine& line : *lines)
            for (const MapPoint& p : line)
                ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && p.x >= -0.01 && p.x <= map.width + 0.01 &&
                            p.y >= -0.01 && p.y <= map.height + 0.01);
    // Stations are checked for finite positions only, not for lying inside the frame.
    for (const MapStation& station : map.stations)
        ASSERT_TRUE(std::isfinite(station.at.x) && std::isfinite(station.at.y));
}

class ExampleMap : public ::testing::Test {
protected:
    // EXPECT is used because a fatal assertion cannot return from a constructor. The workspace
    // member is constructed before this body runs, and the example is written under a name the
    // workspace then opens.
    ExampleMap()
    {
        EXPECT_TRUE(writeExampleContest("example.qzv"));
        log = &workspace.open("example.qzv");
        map = contestMap(*log, 1000);
    }

    // Declared first and so destroyed last. The contest that log points to comes from this
    // workspace, so log must not be used beyond it.
    ContestWorkspace workspace{true};
    contest* log = nullptr;
    ContestMap map;
};

TEST_F(ExampleMap, EachWorkedSquareIsOneElementWithItsCount)
{
    // The counts as the scoring pass keeps them, field by field.
    std::map<std::string, int> worked;
    // Builds the name of a square from its field and two digits: counts[9][1] in field IO gives
    // "IO91". Squares with no contacts are left out, as the map is expected to draw none for them.
    for (std::size_t i = 0; i < log->squares.size(); ++i)
        for (int a = 0; a < 10; ++a)
            for (int b = 0; b < 10; ++b)
                if (const int count = log->squares[i]->counts[a][b])
                    worked[std::string(log->squares[i]->fieldText()) + char('0' + a) + char('0' + b)] = count;
    ASSERT_EQ(static_cast<int>(worked.size()), log->squareTotal);

    std::map<std::string, int> drawn;
    for (const XmlElement& element : parsedSvg(map))
        if (hasClass(element, "square")) {
            const std::string& title = element.title;
            // A title reads like "IO91: 12 contacts". With the colon at 4, the name is the first
            // four characters and the number starts at 6, where stoi stops at the next blank.
            ASSERT_EQ(title.find(": "), 4u) << title;
            EXPECT_TRUE(title.ends_with(" contacts") || title.ends_with(" contact")) << title;
            // emplace reports false for a name already present, so a square drawn twice fails here
            // even if both carry the right count.
            EXPECT_TRUE(drawn.emplace(title.substr(0, 4), std::stoi(title.substr(6))).second) << title;
        }
    EXPECT_EQ(drawn, worked);
    EXPECT_TRUE(std::is_sorted(map.squares.begin(), map.squares.end(),
                               [](const MapSquare& a, const MapSquare& b) { return a.name < b.name; }));
}

TEST_F(ExampleMap, MarksTheHomeSquareAndTheBestDx)
{
    const log_contact* best = log->bestDxContact();
    ASSERT_NE(best, nullptr);
    const std::string homeSquare = log->myLocator.loc.substr(0, 4);
    int homeSquares = 0, homes = 0, bestDxRings = 0, bestDxStations = 0;
    for (const XmlElement& element : parsedSvg(map)) {
        if (hasClass(element, "home-square")) {
            ++homeSquares;
            EXPECT_TRUE(element.title.starts_with(homeSquare + ": ")) << element.title;
        }
        // The test result adds 0 or 1, so the totals below catch a marker drawn twice as well as
        // one not drawn.
        homes += hasId(element, "home");
        bestDxRings += hasId(element, "best-dx");
        if (element.title.ends_with("(best DX)")) {
            ++bestDxStations;
            // The blank after the call keeps a longer call with the same beginning from matching.
            EXPECT_TRUE(element.title.starts_with(std::string(best->callText) + " ")) << element.title;
            EXPECT_NE(element.title.find(" " + std::to_string(best->score) + " km"), std::string::npos)
                << element.title;
        }
    }
    EXPECT_EQ(homeSquares, 1);
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(bestDxRings, 1);
    EXPECT_EQ(bestDxStations, 1);
    EXPECT_FALSE(map.bestDxPath.empty());
    EXPECT_TRUE(map.note.empty()) << map.note;
}

TEST_F(ExampleMap, SetsDuplicatesApartAndShowsTheCoast)
{
    int duplicates = 0;
    for (const MapStation& station : map.stations)
        duplicates += station.kind == StationKind::duplicate;
    EXPECT_GE(duplicates, 5);
    // Drawn rejected first and counted last, each kind in the contest's order.
    const auto drawnOrder = [](const MapStation& station) {
        // Pairs compare the rank first and the entry number second, which gives the order
        // rejected, duplicate, counted, and the contest's order inside each kind.
        const int rank = station.kind == StationKind::rejected ? 0 : station.kind == StationKind::duplicate ? 1 : 2;
        return std::pair(rank, station.entry);
    };
    EXPECT_TRUE(std::is_sorted(map.stations.begin(), map.stations.end(), [&](const MapStation& a, const MapStation& b) {
        return drawnOrder(a) < drawnOrder(b);
    }));
    // Each station as its entry reads, at the distance the scoring found.
    for (const MapStation& station : map.stations) {
        const log_contact& entry = *log->contactAt(station.entry);
        ASSERT_EQ(station.call, std::string(entry.callText));
        // The map may hold a shortened locator, so it has to be the beginning of the entry's and
        // need not equal it.
        ASSERT_TRUE(std::string(entry.locValue.loc).starts_with(station.locator));
        // Only a counted station's distance is compared, since the score of a duplicate or
        // rejected entry need not be its distance.
        if (station.kind == StationKind::counted) {
            ASSERT_EQ(station.km, entry.score) << station.call;
        }
    }
    EXPECT_GT(map.coast.size(), 10u);
    EXPECT_FALSE(map.borders.empty());
    expectFinite(map);
}

std::vector<Qso> contactsAt(const std::vector<std::string>& locators)
{
    std::vector<Qso> qsos;
    int n = 0;
    for (const std::string& loc : locators) {
        Qso& qso = qsos.emplace_back();
        // Minutes repeat after ten contacts. n is raised here, so the call on the next line
        // numbers from 1: the third locator belongs to G3ABC, a name the legend test relies on.
        qso.time = "12:0" + std::to_string(n++ % 10);
        qso.call = "G" + std::to_string(n) + "ABC";
        qso.loc = loc;
    }
    return qsos;
}

// The file name is fixed, so a workspace serves one such contest at a time.
ContestMap mapOf(ContestWorkspace& workspace, const std::string& home, const std::vector<std::string>& locators)
{
    workspace.write(
        "c.qzv", [&](contest& log) { log.myLocator.loc = home; }, contactsAt(locators));
    return contestMap(workspace.open("c.qzv"), 800);
}

TEST(ContestMap, WithoutAValidLocatorShowsTheHomeAreaWithANote)
{
    struct Case {
        const char* home;
        std::vector<std::string> locators;
        const char* noteStart;
        bool hasHome;
    };
    // XX99 is well-formed but outside the grid, whose field letters end at R. In the last case the
    // contact's locator is valid, and the contest's own still decides the note.
    const Case cases[] = {
        {"IO91WM", {"", "XX99", "Z"}, "No contact has a valid locator", true},
        {"", {"", "  "}, "No valid locator in the contest", false},
        {"??", {"JO01AA"}, "The contest's own locator is not valid", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.home);
        ContestWorkspace workspace;
        const ContestMap map = mapOf(workspace, c.home, c.locators);
        EXPECT_TRUE(map.note.starts_with(c.noteStart)) << map.note;
        EXPECT_EQ(map.hasHome, c.hasHome);
        EXPECT_FALSE(map.coast.empty() && map.borders.empty());
        EXPECT_FALSE(map.fieldLines.empty());
        expectFinite(map);
        EXPECT_EQ(parsedSvg(map).empty(), false);
        EXPECT_NE(svgMap(map).find(c.noteStart), std::string::npos);
    }
}

// A best DX beyond the widest view (Europe) is drawn towards but not shown as a station; the
// legend still names it, as the contest's ODX it is.
TEST(ContestMap, TheLegendNamesABestDxOutsideTheView)
{
    ContestWorkspace workspace;
    // FK52AA lies near 12 degrees north and 70 degrees west, in the Caribbean. Being third in the
    // list, its call is G3ABC.
    const ContestMap map = mapOf(workspace, "IO91WM", {"IO91VL", "JO01AA", "FK52AA"});
    const bool farShown = std::any_of(map.stations.begin(), map.stations.end(),
                                      [](const MapStation& station) { return station.locator == "FK52AA"; });
    EXPECT_FALSE(farShown);
    EXPECT_FALSE(map.bestDxPath.empty());
    ASSERT_GE(map.legend.size(), 4u);
    EXPECT_TRUE(map.legend[3].starts_with("ODX: G3ABC FK52AA ")) << map.legend[3];
    EXPECT_TRUE(map.legend[3].ends_with(" km")) << map.legend[3];
}

TEST(ContestMap, ACloseContestShowsItsHomeAreaNotAContinent)
{
    ContestWorkspace workspace;
    const ContestMap map = mapOf(workspace, "IO91WM", {"IO91VL", "IO91XN"});
    // The smallest view still spans a few squares each way, the grid's field lines at most one.
    EXPECT_GE(map.squareLines.size(), 6u);
    EXPECT_LE(map.fieldLabels.size(), 2u);
    expectFinite(map);
}

// Across the date line (Alaska to Chukotka) and over the north pole, the view stays one sensible
// piece: finite, every station on it, the grid drawn, the fields named from the wrapped longitude.
TEST(ContestMap, SpansTheDateLineAndThePole)
{
    struct Case {
        const char* home;
        std::vector<std::string> locators;
        const char* field;
    };
    // AP64 begins at 168 degrees west and RP64 at 172 east: 20 degrees apart over the date line,
    // but 340 by plain subtraction. In the second case the squares begin at 80 degrees north, with
    // longitudes 0, 18, 170 and -160, so they lie on both sides of the pole.
    const Case cases[] = {
        {"AP64AA", {"RP64AA", "AP50AA", "RP55AA"}, "AP"},
        {"JR00AA", {"BR00AA", "RR50AA", "JR90AA"}, "JR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.home);
        ContestWorkspace workspace;
        const ContestMap map = mapOf(workspace, c.home, c.locators);
        expectFinite(map);
        EXPECT_EQ(map.stations.size(), c.locators.size());
        EXPECT_TRUE(map.hasHome);
        EXPECT_FALSE(map.fieldLines.empty());
        EXPECT_TRUE(std::any_of(map.fieldLabels.begin(), map.fieldLabels.end(),
                                [&](const MapLabel& label) { return label.text == c.field; }));
        EXPECT_EQ(xmlFault(svgMap(map)), "");
    }
}

TEST(ContestMap, TextsAreEscapedForXml)
{
    ContestWorkspace workspace;
    workspace.write("c.qzv", {}, contactsAt({"IO91AA"}));
    contest& log = workspace.open("c.qzv");
    // Set in memory after opening and before contestMap, so the file plays no part. E9 is read as
    // Latin-1 and becomes &#233;, while the control character 01, which XML does not allow,
    // becomes a question mark.
    log.contestName = "R&D <test> \xE9\x01t";
    const std::string svg = svgMap(contestMap(log, 600));
    EXPECT_EQ(xmlFault(svg), "");
    EXPECT_NE(svg.find("R&amp;D &lt;test&gt; &#233;?t"), std::string::npos);
}

// An entry written by another program may name its contest in UTF-8: kept as it is, not read as
// Latin-1 into accented letters; a text that is not UTF-8 is still read as Latin-1.
TEST(ContestMap, UtfEightTextsStayUtfEight)
{
    ContestWorkspace workspace;
    workspace.write("c.qzv", {}, contactsAt({"IO91AA"}));
    contest& log = workspace.open("c.qzv");
    // The choice is made for the text as a whole. In the second name the lone FC is not UTF-8, so
    // the valid pair C3 A9 before it is read as Latin-1 too and comes out as 195 and 169. EF BF BF
    // encodes U+FFFF, which XML excludes, and is likewise given byte by byte.
    const struct {
        std::string name;
        std::string shown;
    } cases[] = {
        {"\xD0\x94\xD0\xB5\xD0\xBD & Troph\xC3\xA9", "\xD0\x94\xD0\xB5\xD0\xBD &amp; Troph\xC3\xA9"},
        {"Troph\xC3\xA9 Z\xFCrich", "Troph&#195;&#169; Z&#252;rich"},
        {"\xEF\xBF\xBF", "&#239;&#191;&#191;"}, // not an XML character
    };
    for (const auto& c : cases) {
        log.contestName = c.name;
        const std::string svg = svgMap(contestMap(log, 600));
        EXPECT_EQ(xmlFault(svg), "") << c.name;
        // Both tags are part of the search, so the name has to fill the title exactly.
        EXPECT_NE(svg.find("<title>" + c.shown + "</title>"), std::string::npos) << c.name;
    }
}

} // namespace
