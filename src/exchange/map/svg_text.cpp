#include "exchange/map/svg_text.h"

#include <charconv>
#include <cmath>

void appendNumber(std::string& out, double value)
{
    const double tenths = std::round(value * 10);
    // Maps are written with many thousands of coordinates: below this size the whole and tenth
    // digits of the rounded value print as the general formatter would print them, far faster.
    if (std::fabs(tenths) < 1e15) {
        char buffer[24];
        char* end = buffer;
        auto n = static_cast<long long>(tenths);
        if (n < 0) {
            *end++ = '-';
            n = -n;
        }
        end = std::to_chars(end, buffer + sizeof buffer, n / 10).ptr;
        if (n % 10 != 0) {
            *end++ = '.';
            *end++ = static_cast<char>('0' + n % 10);
        }
        out.append(buffer, end);
        return;
    }
    char buffer[32];
    const double rounded = tenths / 10;
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed,
                                      std::floor(rounded) == rounded ? 0 : 1);
    out.append(buffer, result.ptr);
}

void appendColour(std::string& out, MapColour colour)
{
    constexpr char digits[] = "0123456789abcdef";
    out += '#';
    for (const std::uint8_t part : {colour.red, colour.green, colour.blue}) {
        out += digits[part >> 4];
        out += digits[part & 15];
    }
}

void appendXmlText(std::string& out, std::string_view text)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else if (byte >= 0x80)
            out += "&#" + std::to_string(byte) + ";";
        else if (byte < 0x20 || byte == 0x7F)
            out += '?';
        else
            out += c;
    }
}

void appendPathData(std::string& out, const std::vector<MapLine>& lines, bool closed)
{
    for (const MapLine& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            out += i == 0 ? "M" : "L";
            appendNumber(out, line[i].x);
            out += ' ';
            appendNumber(out, line[i].y);
        }
        if (closed)
            out += 'Z';
    }
}
