#pragma once
// Pieces of an SVG document: numbers, colours and texts as its attributes and elements take them.

#include "exchange/map/map_geometry.h"

#include <string>
#include <string_view>
#include <vector>

// A coordinate with one decimal, enough for a pixel.
void appendNumber(std::string& out, double value);
// Room for a number written by writeShortNumber: a sign, fifteen digits, a point and a tenth.
constexpr std::size_t shortNumberRoom = 18;
// The value as appendNumber writes it, into at (with shortNumberRoom bytes free, any of which it
// may write over); the end, or nullptr for a value too large for this way.
char* writeShortNumber(char* at, double value);
// "#rrggbb".
void appendColour(std::string& out, MapColour colour);
// Text as XML character data: markup characters escaped, control characters as "?"; a
// well-formed UTF-8 text is kept as UTF-8, any other's 8-bit characters are taken as Latin-1
// and written as character references.
void appendXmlText(std::string& out, std::string_view text);
// Whether appendXmlText copies the text as it is, as it does nearly every text of a map.
bool isPlainXmlText(std::string_view text);
// Path data ("M x y L x y ..."), with Z after each line when closed.
void appendPathData(std::string& out, const std::vector<MapLine>& lines, bool closed = false);
