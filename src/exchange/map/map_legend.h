#pragma once
// The legend below a map: what the entry is, what it reached, and a key to the drawing.

#include "exchange/map/contest_map.h"

class contest;

// Fills the legend and key of map (its width and height set) and sets its page height.
void addLegend(contest& log, ContestMap& map);
