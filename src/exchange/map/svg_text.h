#pragma once
// Pieces of an SVG document: numbers, colours and texts as its attributes and elements take them.

#include "exchange/map/map_geometry.h"

#include <string>
#include <string_view>
#include <vector>

// A coordinate with one decimal, enough for a pixel.
void appendNumber(std::string& out, double value);
// "#rrggbb".
void appendColour(std::string& out, MapColour colour);
// Text as XML character data: markup characters escaped, 8-bit characters (the program's
// texts are Latin-1) as character references, control characters as "?".
void appendXmlText(std::string& out, std::string_view text);
// Path data ("M x y L x y ..."), with Z after each line when closed.
void appendPathData(std::string& out, const std::vector<MapLine>& lines, bool closed = false);
