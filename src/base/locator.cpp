#include "base/locator.h"

#include "base/angles.h"

#include <array>

namespace {

// The value of a character in each kind of place, case-insensitive; -1 where it does not belong.
enum PlaceKind { field, square, subsquare };
constexpr PlaceKind kindOfPlace[8] = {field, field, square, square, subsquare, subsquare, square, square};

constexpr std::array<std::array<signed char, 256>, 3> placeValues = [] {
    std::array<std::array<signed char, 256>, 3> values{};
    for (auto& kind : values)
        kind.fill(-1);
    const auto letters = [&](PlaceKind kind, int count) {
        for (int i = 0; i < count; ++i) {
            values[kind][static_cast<std::size_t>('A' + i)] = static_cast<signed char>(i);
            values[kind][static_cast<std::size_t>('a' + i)] = static_cast<signed char>(i);
        }
    };
    letters(field, 18);
    letters(subsquare, 24);
    for (int i = 0; i < 10; ++i)
        values[square][static_cast<std::size_t>('0' + i)] = static_cast<signed char>(i);
    return values;
}();

// The sum of a subsquare's and an extended square's part of a degree, by their places, each the
// very double the division and addition give: a table instead of two divisions per angle.
template <int Subsquares, int Extended>
constexpr std::array<double, 24 * 10> fractions = [] {
    std::array<double, 24 * 10> sums{};
    for (int sub = 0; sub < 24; ++sub)
        for (int ext = 0; ext < 10; ++ext)
            sums[static_cast<std::size_t>(sub * 10 + ext)] = sub / double(Subsquares) + ext / double(Extended);
    return sums;
}();

} // namespace

int locToLatLong(std::string_view text, double& lon, double& lat)
{
    // n: one past the last character before the NUL that is no blank.
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size() && text[i] != '\0'; ++i)
        if (text[i] != ' ')
            n = i + 1;
    if (n <= 1)
        return LOC_BLANK;
    if (n > 8)
        return LOC_INVALID;

    int place[8] = {0, 0, 5, 5, 11, 11, 5, 5};
    bool blankSeen = false;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (c == ' ') {
            if (i < 2)
                return LOC_INVALID;
            blankSeen = true;
            continue;
        }
        const int value = placeValues[kindOfPlace[i]][static_cast<unsigned char>(c)];
        if (value < 0)
            return LOC_INVALID;
        place[i] = value;
    }

    const double lonDegrees = 20.0 * place[0] + 2.0 * place[2] - 180.0 +
                              fractions<12, 120>[static_cast<std::size_t>(place[4] * 10 + place[6])];
    const double latDegrees =
        10.0 * place[1] + place[3] - 90.0 + fractions<24, 240>[static_cast<std::size_t>(place[5] * 10 + place[7])];
    lon = lonDegrees * DEG_TO_RAD;
    lat = latDegrees * DEG_TO_RAD;

    if ((n == 6 || n == 8) && !blankSeen)
        return LOC_OK;
    return LOC_PARTIAL;
}
