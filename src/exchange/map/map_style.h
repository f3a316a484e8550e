#pragma once
// The colours of a map, shared by the SVG file and the window so both look alike.

#include "exchange/map/map_geometry.h"

namespace mapStyle {

constexpr MapColour sea{0xEA, 0xF2, 0xF8};
constexpr MapColour coast{0x4A, 0x6F, 0x8A};
constexpr MapColour border{0x9A, 0x8C, 0x98};
constexpr MapColour fieldLine{0x55, 0x55, 0x55};
constexpr MapColour squareLine{0xB8, 0xC2, 0xCC};
constexpr MapColour fieldLabel{0x66, 0x66, 0x66};
constexpr MapColour station{0x1F, 0x3A, 0x93};
constexpr MapColour duplicate{0x9E, 0x9E, 0x9E};
constexpr MapColour rejected{0xD0, 0x10, 0x10};
constexpr MapColour home{0x00, 0x80, 0x3C};
constexpr MapColour bestDx{0x7B, 0x1F, 0xA2};
constexpr MapColour text{0x20, 0x20, 0x20};
constexpr MapColour legendBackground{0xFF, 0xFF, 0xFF};

// A worked square's fill: light for one contact, dark for the most any square has.
MapColour squareFill(int count, int most);

} // namespace mapStyle
