/*
 * Puts six stations on one map, writes it as SVG once and looks in that text for each station's
 * circle and title. The document must also be well-formed as a whole, so an unescaped ampersand in
 * a title fails there too.
 */
#include "exchange/map/contest_map.h"
#include "exchange/map/svg_map.h"
#include "exchange/map/xml_check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each kind of station, with and without a distance, the best DX, texts to escape or to keep as
// UTF-8, and a place too far out for the short way with numbers: each dot as it is written.
TEST(SvgMap, WritesEachStationsDotWithItsTitle)
{
    // Coordinates are expected to one decimal with halves going up: 12.25 gives 12.3, 99.94 gives
    // 99.9. A distance of -1 leaves the km out of the title, while 0 is still written. The literal
    // is split after \x96 because the hex escape would otherwise take in 1A as well.
    const struct {
        MapStation station;
        const char* written;
    } cases[] = {
        {{"G4ABC", "IO91WM", 123, {12.25, 7}, StationKind::counted, false, 0},
         "<circle class=\"station\" cx=\"12.3\" cy=\"7\" r=\"3\" fill=\"#1f3a93\" stroke=\"#ffffff\" "
         "stroke-width=\"0.6\"><title>G4ABC IO91WM 123 km</title></circle>\n"},
        {{"G4ABC", "IO91WM", -1, {0, 99.94}, StationKind::duplicate, false, 1},
         "<circle class=\"duplicate\" cx=\"0\" cy=\"99.9\" r=\"2.5\" fill=\"#9e9e9e\" stroke=\"#ffffff\" "
         "stroke-width=\"0.6\"><title>G4ABC IO91WM (duplicate)</title></circle>\n"},
        {{"F<&>X", "JN12", 5, {50, 50.05}, StationKind::rejected, true, 2},
         "<circle class=\"rejected\" cx=\"50\" cy=\"50.1\" r=\"3\" fill=\"none\" stroke=\"#d01010\" "
         "stroke-width=\"1.4\"><title>F&lt;&amp;&gt;X JN12 5 km (rejected) (best DX)</title></circle>\n"
         "<circle id=\"best-dx\" cx=\"50\" cy=\"50.1\" r=\"7\" fill=\"none\" stroke=\"#7b1fa2\" "
         "stroke-width=\"2\"/>\n"},
        {{"\xD0\x96"
          "1A",
          "KO85",
          0,
          {1, 2},
          StationKind::counted,
          false,
          3},
         "<title>\xD0\x96"
         "1A KO85 0 km</title>"},
        {{"OH\xE9X", "KP20\"", 1, {1, 2}, StationKind::counted, false, 4}, "<title>OH&#233;X KP20&quot; 1 km</title>"},
        {{"G1ABC", "IO81", 7, {1e16, -2e15}, StationKind::counted, false, 5},
         "<circle class=\"station\" cx=\"10000000000000000\" cy=\"-2000000000000000\" r=\"3\""},
    };
    ContestMap map;
    map.width = map.height = map.pageHeight = 100;
    for (const auto& c : cases)
        map.stations.push_back(c.station);
    const std::string svg = svgMap(map);
    EXPECT_EQ(xmlFault(svg), "");
    // Order is not checked, but each fragment has a title or coordinates no other station shares.
    for (const auto& c : cases)
        EXPECT_NE(svg.find(c.written), std::string::npos) << c.written;
}

} // namespace
