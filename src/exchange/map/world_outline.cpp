/*
 * Reads the packed world outline: an eight-byte mark, a line count, then for each line a header
 * and its points as pairs of 16-bit hundredths of a degree. Reading only checks lengths and notes
 * where the points lie; decode turns one line into radians on request. The lines view the bytes
 * they were read from, which must outlive them.
 */
#include "exchange/map/world_outline.h"

#include "exchange/map/world_map_data.h"

#include <cmath>
#include <cstdint>

namespace {

// The length is given because the plain constructor would stop at the first NUL.
constexpr std::string_view magic("TVMAP1\0\0", 8);
constexpr double hundredthToRadians = M_PI / 18000;

// Little-endian, whatever the machine.
std::uint32_t readU32(const unsigned char* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

double readHundredths(const unsigned char* p)
{
    // The cast restores the sign: bytes 0x50 0xFB make 64336, which reads as -1200, or -12°.
    return static_cast<std::int16_t>(p[0] | (p[1] << 8)) * hundredthToRadians;
}

} // namespace

void OutlineLine::decode(std::vector<GeoPoint>& out) const
{
    out.resize(size());
    const auto* p = reinterpret_cast<const unsigned char*>(points.data());
    for (GeoPoint& point : out) {
        point = {readHundredths(p), readHundredths(p + 2)};
        p += 4;
    }
}

std::vector<OutlineLine> readWorldOutline(std::string_view bytes)
{
    if (bytes.size() < 12 || bytes.substr(0, 8) != magic)
        return {};
    const std::uint32_t count = readU32(reinterpret_cast<const unsigned char*>(bytes.data()) + 8);
    std::size_t at = 12;
    std::vector<OutlineLine> lines;
    lines.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (bytes.size() - at < 4)
            return {};
        const std::uint32_t header = readU32(reinterpret_cast<const unsigned char*>(bytes.data()) + at);
        at += 4;
        // The top bit marks a border, the rest counts points: 0x80000003 is a border of 3 points,
        // so 12 bytes follow.
        const std::size_t points = header & 0x7FFFFFFFu;
        // Dividing avoids the overflow that points * 4 could have where size_t has 32 bits.
        if ((bytes.size() - at) / 4 < points)
            return {};
        lines.push_back({(header & 0x80000000u) != 0, bytes.substr(at, points * 4)});
        at += points * 4;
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
