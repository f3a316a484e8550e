#include "exchange/map/map_style.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr MapColour light{0xFF, 0xED, 0xA0};
constexpr MapColour middle{0xFE, 0xB2, 0x4C};
constexpr MapColour dark{0xE0, 0x3B, 0x20};

std::uint8_t mix(std::uint8_t a, std::uint8_t b, double t)
{
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

MapColour mix(MapColour a, MapColour b, double t)
{
    return {mix(a.red, b.red, t), mix(a.green, b.green, t), mix(a.blue, b.blue, t)};
}

} // namespace

MapColour mapStyle::squareFill(int count, int most)
{
    // On a logarithmic scale, or one busy square would leave every other one pale.
    const double t = most > 1 ? std::clamp(std::log(count) / std::log(most), 0.0, 1.0) : 0.0;
    return t < 0.5 ? mix(light, middle, t * 2) : mix(middle, dark, t * 2 - 1);
}
