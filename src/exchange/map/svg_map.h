#pragma once
// A contest map as a plain SVG 1.1 document, which browsers, Inkscape and rsvg-convert show
// alike. Each worked square is one element whose <title> gives its name and contact count,
// each station one whose <title> gives its call, locator and distance.

#include "exchange/map/contest_map.h"

#include <string>

std::string svgMap(const ContestMap& map);
