#pragma once
// The Maidenhead grid over a map: field lines (20° by 10°), square lines (2° by 1°) and the
// fields' names.

#include "exchange/map/contest_map.h"
#include "exchange/map/map_frame.h"

void addLocatorGrid(const MapFrame& frame, ContestMap& map);
