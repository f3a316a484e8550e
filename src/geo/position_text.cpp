#include "geo/position_text.h"

#include "base/leading_number.h"
#include "base/locator.h"
#include "base/text.h"
#include "geo/distance.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// The characters a parse may look at: from offset, at most size of them, up to the first NUL.
std::string parseWindow(const posRecord& pos)
{
    if (pos.offset < 0 || pos.size <= 0 || static_cast<std::size_t>(pos.offset) >= pos.text.size())
        return {};
    std::string window = pos.text.substr(static_cast<std::size_t>(pos.offset), static_cast<std::size_t>(pos.size));
    window = window.substr(0, window.find('\0'));
    upperCase(window);
    return window;
}

// Writes a formatted position at offset, as long as it fits the buffer with its NUL.
int putText(posRecord& pos, const std::string& formatted)
{
    if (pos.offset < 0 || static_cast<long long>(formatted.size()) + 1 > pos.size)
        return CONV_FAIL;
    pos.text.resize(static_cast<std::size_t>(pos.offset), ' ');
    pos.text += formatted;
    return CONV_OK;
}

struct Dms {
    double degrees = 0; // magnitude
    bool negative = false;
    double minutes = 0;
    double seconds = 0;
};

// Reads one coordinate as sscanf(part, "%d %d %f") would: each number is optional and the first
// one that cannot be read ends the reading, so a fraction of degrees or minutes is dropped.
// Numbers too large for an int are held at its limits.
Dms readDms(const std::string& part)
{
    Dms dms;
    std::string_view rest = part.c_str();
    const LeadingNumber degrees = readLeadingNumber(rest);
    if (degrees.digits.empty())
        return dms;
    const double whole = static_cast<double>(degrees.intValue());
    dms.negative = whole < 0;
    dms.degrees = std::fabs(whole);
    rest.remove_prefix(degrees.end);
    const LeadingNumber minutes = readLeadingNumber(rest);
    if (minutes.digits.empty())
        return dms;
    dms.minutes = static_cast<double>(minutes.intValue());
    rest.remove_prefix(minutes.end);
    char* end = nullptr;
    const float seconds = std::strtof(rest.data(), &end);
    if (end != rest.data())
        dms.seconds = seconds;
    return dms;
}

bool isLatitudeLetter(char c)
{
    return c == 'N' || c == 'S';
}

// Grid letter to its index 0..24 (I is not used); -1 for anything else.
int gridLetterIndex(char c)
{
    if (c < 'A' || c > 'Z' || c == 'I')
        return -1;
    return c > 'I' ? c - 'A' - 1 : c - 'A';
}

char gridLetter(int index)
{
    char c = static_cast<char>('A' + index);
    return c >= 'I' ? static_cast<char>(c + 1) : c;
}

} // namespace

int parseLatLong(posRecord& pos)
{
    const std::string text = parseWindow(pos);
    const std::size_t first = text.find_first_of("NSEW");
    if (first == std::string::npos)
        return CONV_FAIL;
    const std::size_t second = text.find_first_of("NSEW", first + 1);
    if (second == std::string::npos || isLatitudeLetter(text[first]) == isLatitudeLetter(text[second]))
        return CONV_FAIL;

    const bool latitudeFirst = isLatitudeLetter(text[first]);
    const Dms latDms = readDms(latitudeFirst ? text.substr(0, first) : text.substr(first + 1, second - first - 1));
    const Dms lonDms = readDms(latitudeFirst ? text.substr(first + 1, second - first - 1) : text.substr(0, first));
    const bool south = text[first] == 'S' || text[second] == 'S';
    const bool west = text[first] == 'W' || text[second] == 'W';

    auto toRadians = [](const Dms& dms, bool negative) {
        const double value = degToRad((dms.seconds / 60 + dms.minutes) / 60 + dms.degrees);
        return negative || dms.negative ? -value : value;
    };
    const double latitude = toRadians(latDms, south);
    const double longitude = toRadians(lonDms, west);
    pos.north = latitude;
    pos.east = longitude;
    pos.lambda0 = 0;
    if (!(std::fabs(latitude) <= PI / 2 + 0.1 && std::fabs(longitude) <= PI + 0.1))
        return CONV_FAIL;
    return CONV_OK;
}

int formatLatLong(posRecord& pos)
{
    if (pos.size < 16 || !std::isfinite(pos.north) || !std::isfinite(pos.east))
        return CONV_FAIL;

    struct Split {
        int degrees;
        int minutes;
        double seconds;
    };
    auto split = [](double deg) {
        const double magnitude = std::fabs(deg);
        const double degrees = std::floor(magnitude);
        const double minutes = std::floor((magnitude - degrees) * 60);
        Split parts{static_cast<int>(degrees), static_cast<int>(minutes), ((magnitude - degrees) * 60 - minutes) * 60};
        // Seconds that would print as 60.0000 show as 0 of the next minute; the minutes are
        // not carried into the degrees.
        if (parts.seconds >= 59.99995) {
            parts.seconds = 0;
            parts.minutes++;
        }
        return parts;
    };
    const double latDeg = radToDeg(pos.north);
    const double lonDeg = radToDeg(pos.east);
    const Split lat = split(latDeg);
    const Split lon = split(lonDeg);

    char out[64];
    std::snprintf(out, sizeof out, "%2.2d %2.2d %2.4f %c %3.3d %2.2d %2.4f %c", lat.degrees, lat.minutes, lat.seconds,
                  latDeg < 0 ? 'S' : 'N', lon.degrees, lon.minutes, lon.seconds, lonDeg < 0 ? 'W' : 'E');
    return putText(pos, out);
}

int parseNgr(posRecord& pos)
{
    const std::string text = parseWindow(pos);
    if (text.size() < 2)
        return CONV_FAIL;
    const int major = gridLetterIndex(text[0]);
    const int minor = gridLetterIndex(text[1]);
    if (major < 0 || minor < 0 || pos.size >= 50)
        return CONV_FAIL;

    // The digits come from the first 20 characters of the text only, blanks left out.
    std::string digits;
    for (std::size_t i = 2; i < text.size() && static_cast<long long>(pos.offset) + static_cast<long long>(i) < 20;
         ++i) {
        if (text[i] != ' ')
            digits += text[i];
    }
    std::size_t count = 0;
    while (count < digits.size() && count < 10 && std::isdigit(static_cast<unsigned char>(digits[count])))
        ++count;
    if (count % 2 != 0)
        return CONV_FAIL;

    const std::size_t half = count / 2;
    long eastDigits = 0;
    long northDigits = 0;
    for (std::size_t i = 0; i < half; ++i) {
        eastDigits = eastDigits * 10 + (digits[i] - '0');
        northDigits = northDigits * 10 + (digits[half + i] - '0');
    }
    for (std::size_t missing = half; missing < 5; ++missing) {
        eastDigits *= 10;
        northDigits *= 10;
    }

    pos.east = (major % 5 - 2) * 500000.0 + (minor % 5) * 100000.0 + static_cast<double>(eastDigits);
    pos.north = (4 - major / 5 - 1) * 500000.0 + (4 - minor / 5) * 100000.0 + static_cast<double>(northDigits);
    pos.lambda0 = degToRad(-2);
    return CONV_OK;
}

int formatNgr(posRecord& pos)
{
    const double east = pos.east + 1000000;
    const double north = pos.north + 500000;
    // The 500 km letters cover 0 up to (not including) 2500 km each way; a point on or past the
    // far edge, or no number at all, has no reference.
    if (!(east >= 0 && east < 2500000 && north >= 0 && north < 2500000))
        return CONV_FAIL;

    const int east500 = static_cast<int>(east / 500000);
    const int north500 = static_cast<int>(north / 500000);
    const int east100 = static_cast<int>((east - 500000.0 * east500) / 100000);
    const int north100 = static_cast<int>((north - 500000.0 * north500) / 100000);
    const auto eastMetres = static_cast<unsigned long>(east - 500000.0 * east500 - 100000.0 * east100);
    const auto northMetres = static_cast<unsigned long>(north - 500000.0 * north500 - 100000.0 * north100);

    char out[32];
    std::snprintf(out, sizeof out, "%c%c %5.5lu %5.5lu", gridLetter(5 * (4 - north500) + east500),
                  gridLetter(5 * (4 - north100) + east100), eastMetres, northMetres);
    return putText(pos, out);
}

int parseLocator(posRecord& pos)
{
    return locToLatLong(parseWindow(pos), pos.east, pos.north) == LOC_OK ? CONV_OK : CONV_FAIL;
}

int formatLocator(posRecord& pos)
{
    return putText(pos, latLongToLoc(radToDeg(pos.north), radToDeg(pos.east)));
}

std::string latLongToLoc(double latDeg, double lonDeg)
{
    if (!std::isfinite(latDeg) || !std::isfinite(lonDeg))
        return std::string(8, ' ');
    double x = lonDeg / 360 + 0.5;
    double y = latDeg / 180 + 0.5;
    std::string loc;
    static constexpr std::pair<int, char> steps[] = {{18, 'A'}, {10, '0'}, {24, 'A'}, {10, '0'}};
    for (auto [multiplier, base] : steps) {
        x = (x - std::trunc(x)) * multiplier;
        y = (y - std::trunc(y)) * multiplier;
        loc += static_cast<char>(base + static_cast<int>(x));
        loc += static_cast<char>(base + static_cast<int>(y));
    }
    return loc;
}
