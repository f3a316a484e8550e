#pragma once
// The legend below a map: what the entry is, what it reached, and a key to the drawing.

#include "exchange/map/contest_map.h"

class contest;

// Fills the legend and key of map (its width and height set) and sets its page height; bestDx is
// the contest's best DX station, null when it has none.
void addLegend(contest& log, ContestMap& map, const MapStation* bestDx);
