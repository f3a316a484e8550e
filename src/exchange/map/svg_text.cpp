#include "exchange/map/svg_text.h"

#include "base/control_bytes.h"
#include "base/utf8_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>

namespace {

constexpr char digitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                              "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                              "8081828384858687888990919293949596979899";

} // namespace

// Maps are written with many thousands of coordinates: below this size the whole and tenth
// digits of the rounded value print as the general formatter would print them, far faster.
// Without a branch on the rounding, the sign or the tenth, which no predictor can guess.
char* writeShortNumber(char* at, double value)
{
    const double tenths = value * 10;
    if (!(std::fabs(tenths) < 1e15))
        return nullptr;
    // Rounded half away from zero, as std::round does: the fraction below 2^52 is exact.
    auto n = static_cast<long long>(tenths);
    const double fraction = tenths - static_cast<double>(n);
    n += static_cast<long long>(fraction >= 0.5) - static_cast<long long>(fraction <= -0.5);
    *at = '-';
    at += n < 0;
    const auto magnitude = static_cast<unsigned long long>(n < 0 ? -n : n);
    auto whole = magnitude / 10;
    const auto tenth = static_cast<char>(magnitude % 10);
    // The whole digits from the last, two at a time, then copied in one piece.
    char digits[16];
    char* first = std::end(digits);
    for (; whole >= 100; whole /= 100) {
        first -= 2;
        std::memcpy(first, digitPairs + 2 * (whole % 100), 2);
    }
    if (whole >= 10) {
        first -= 2;
        std::memcpy(first, digitPairs + 2 * whole, 2);
    } else {
        *--first = static_cast<char>('0' + whole);
    }
    const auto count = static_cast<std::size_t>(std::end(digits) - first);
    std::memcpy(at, first, count);
    at += count;
    // The point and tenth go into the room either way, and count only when the tenth is not 0.
    at[0] = '.';
    at[1] = static_cast<char>('0' + tenth);
    return at + (tenth != 0 ? 2 : 0);
}

void appendNumber(std::string& out, double value)
{
    char buffer[32];
    if (const char* end = writeShortNumber(buffer, value)) {
        out.append(buffer, static_cast<std::size_t>(end - buffer));
        return;
    }
    const double rounded = std::round(value * 10) / 10;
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

bool isPlainXmlText(std::string_view text)
{
    const auto asItIs = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x7F && c != '&' && c != '<' && c != '>' && c != '"';
    };
    return std::all_of(text.begin(), text.end(), asItIs);
}

void appendXmlText(std::string& out, std::string_view text)
{
    // Nearly every text of a map (a call, a locator, a distance) needs nothing done: copied whole.
    if (isPlainXmlText(text)) {
        out += text;
        return;
    }
    // A UTF-8 text (an entry from another program, say) goes into the UTF-8 document as it is;
    // read byte by byte as Latin-1 it would show as a row of accented letters. U+FFFE and U+FFFF
    // are not XML characters: such a text is taken as Latin-1.
    // Asked at the first 8-bit byte only: most texts (calls, locators, distances) have none.
    int utf8 = -1;
    const auto isUtf8 = [&] {
        if (utf8 < 0)
            utf8 = isWellFormedUtf8(text) && text.find("\xEF\xBF\xBE") == std::string_view::npos &&
                   text.find("\xEF\xBF\xBF") == std::string_view::npos;
        return utf8 == 1;
    };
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
        else if (byte >= 0x80 && isUtf8())
            out += c;
        else if (byte >= 0x80)
            out += "&#" + std::to_string(byte) + ";";
        else if (isControlByte(byte))
            out += '?';
        else
            out += c;
    }
}

void appendPathData(std::string& out, const std::vector<MapLine>& lines, bool closed)
{
    for (const MapLine& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            // A point at a time in one piece, the way nearly all of them go.
            char buffer[2 * shortNumberRoom + 2];
            buffer[0] = i == 0 ? 'M' : 'L';
            if (char* x = writeShortNumber(buffer + 1, line[i].x)) {
                *x = ' ';
                if (const char* end = writeShortNumber(x + 1, line[i].y)) {
                    out.append(buffer, static_cast<std::size_t>(end - buffer));
                    continue;
                }
            }
            out += buffer[0];
            appendNumber(out, line[i].x);
            out += ' ';
            appendNumber(out, line[i].y);
        }
        if (closed)
            out += 'Z';
    }
}
