#include "exchange/map/world_outline.h"

#include "exchange/map/world_map_data.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::string_view magic("TVMAP1\0\0", 8);
constexpr double hundredthToRadians = M_PI / 18000;

// Little-endian, whatever the machine.
std::uint32_t readU32(const unsigned char* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

double readHundredths(const unsigned char* p)
{
    return static_cast<std::int16_t>(p[0] | (p[1] << 8)) * hundredthToRadians;
}

} // namespace

std::vector<OutlineLine> readWorldOutline(std::string_view bytes)
{
    if (bytes.size() < 12 || bytes.substr(0, 8) != magic)
        return {};
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + 8;
    const auto* end = reinterpret_cast<const unsigned char*>(bytes.data()) + bytes.size();
    const std::uint32_t count = readU32(p);
    p += 4;
    std::vector<OutlineLine> lines;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (end - p < 4)
            return {};
        const std::uint32_t header = readU32(p);
        p += 4;
        const std::size_t points = header & 0x7FFFFFFFu;
        if (static_cast<std::size_t>(end - p) / 4 < points)
            return {};
        OutlineLine& line = lines.emplace_back();
        line.border = (header & 0x80000000u) != 0;
        line.points.reserve(points);
        for (std::size_t k = 0; k < points; ++k, p += 4)
            line.points.push_back({readHundredths(p), readHundredths(p + 2)});
    }
    return lines;
}

const std::vector<OutlineLine>& worldOutline()
{
    static const std::vector<OutlineLine> outline = [] {
        const auto files = worldMapData();
        return files.empty() ? std::vector<OutlineLine>{} : readWorldOutline(files.front().bytes);
    }();
    return outline;
}
