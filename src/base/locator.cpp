/*
 * Checks a locator character by character against the range of its place and computes the position
 * from the same offsets. lon and lat are written only after every character has passed.
 */
#include "base/locator.h"

#include "base/angles.h"

namespace {

constexpr char lowest[] = "AA00AA00";
constexpr char highest[] = "RR99XX99";

char upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

int locToLatLong(std::string_view text, double& lon, double& lat)
{
    text = text.substr(0, text.find('\0'));
    const std::size_t last = text.find_last_not_of(' ');
    if (last == std::string_view::npos || last == 0)
        return LOC_BLANK;
    const std::size_t n = last + 1;
    if (n > 8)
        return LOC_INVALID;

    // Starting values for places that are missing or blank; the loop overwrites only those that
    // are given.
    int place[8] = {0, 0, 5, 5, 11, 11, 5, 5};
    bool blankSeen = false;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = upper(text[i]);
        if (c == ' ') {
            if (i < 2)
                return LOC_INVALID;
            blankSeen = true;
            continue;
        }
        if (c < lowest[i] || c > highest[i])
            return LOC_INVALID;
        place[i] = c - lowest[i];
    }

    // JO62 has places 9, 14, 6, 2 and the defaults after them, which gives 12.958 degrees east and
    // 52.479 north.
    const double lonDegrees = 20.0 * place[0] + 2.0 * place[2] - 180.0 + (place[4] / 12.0 + place[6] / 120.0);
    const double latDegrees = 10.0 * place[1] + place[3] - 90.0 + (place[5] / 24.0 + place[7] / 240.0);
    lon = lonDegrees * DEG_TO_RAD;
    lat = latDegrees * DEG_TO_RAD;

    // Length alone is not enough: JO62 A has six characters but a blank, so it is only partial.
    if ((n == 6 || n == 8) && !blankSeen)
        return LOC_OK;
    return LOC_PARTIAL;
}
