#pragma once
// The shapes of a drawn map, in page pixels with y growing downwards, as the SVG file and the
// window draw them.

#include <cstdint>
#include <vector>

struct MapPoint {
    double x = 0;
    double y = 0;
};

using MapLine = std::vector<MapPoint>;

struct MapColour {
    std::uint8_t red = 0, green = 0, blue = 0;
};
