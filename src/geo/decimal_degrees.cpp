/*
 * Turns a pair of decimal degrees into the program's latitude and longitude text. The input is
 * split into words, exactly two of which must remain, and each is read as a number with an
 * optional hemisphere letter. The pair is then put in latitude, longitude order, signed, checked
 * for range and handed to formatLatLong in radians. Input that fails a step gives nullopt.
 */
#include "geo/decimal_degrees.h"

#include "geo/distance.h"
#include "geo/position_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

struct Coordinate {
    double degrees = 0;
    char hemisphere = 0; // N, S, E or W; 0 when not given
    // Whether a decimal point was seen, even with no digits after it.
    bool fraction = false;
    // Set by a plus as well as a minus, since either one clashes with a hemisphere letter.
    bool signedNumber = false;
};

// One number with an optional sign and fraction, then an optional hemisphere letter; all of the
// word must be used.
std::optional<Coordinate> readCoordinate(std::string word)
{
    Coordinate coordinate;
    const char last = static_cast<char>(std::toupper(static_cast<unsigned char>(word.empty() ? ' ' : word.back())));
    if (last == 'N' || last == 'S' || last == 'E' || last == 'W') {
        coordinate.hemisphere = last;
        word.pop_back();
    }
    // Checks the form before converting: one point at most, a sign only in front. Exponents and
    // words such as "inf", which from_chars would accept, are stopped here.
    std::size_t digits = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        if (std::isdigit(static_cast<unsigned char>(c)))
            ++digits;
        else if (c == '.' && !coordinate.fraction)
            coordinate.fraction = true;
        else if ((c == '-' || c == '+') && i == 0)
            coordinate.signedNumber = true;
        else
            return std::nullopt;
    }
    if (digits == 0)
        return std::nullopt;
    // from_chars takes a leading minus but not a plus, so the plus is stepped over. The digit
    // count above ensures that the word is not empty.
    const char* begin = word.data() + (word[0] == '+' ? 1 : 0);
    if (std::from_chars(begin, word.data() + word.size(), coordinate.degrees).ec != std::errc())
        return std::nullopt;
    return coordinate;
}

// The words of the text, parted by blanks or a comma; a hemisphere letter standing alone joins
// the number before it.
std::vector<std::string> words(const std::string& text)
{
    std::vector<std::string> result;
    std::string word;
    auto finish = [&] {
        if (word.empty())
            return;
        const bool letterAlone = word.size() == 1 && std::string("NSEWnsew").find(word[0]) != std::string::npos;
        // "52.5 N 1.25 W" becomes "52.5N" and "1.25W". A letter in front of its number has no
        // digit before it to join, so "N 52.5" stays two words.
        if (letterAlone && !result.empty() && std::isdigit(static_cast<unsigned char>(result.back().back())))
            result.back() += word;
        else
            result.push_back(word);
        word.clear();
    };
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == ',')
            finish();
        else
            word += c;
    }
    // The last word has no separator after it, so it is finished here.
    finish();
    return result;
}

bool isLatitude(char hemisphere)
{
    return hemisphere == 'N' || hemisphere == 'S';
}

} // namespace

std::optional<std::string> decimalDegreesAsLatLong(const std::string& text)
{
    const std::vector<std::string> parts = words(text);
    if (parts.size() != 2)
        return std::nullopt;
    std::optional<Coordinate> first = readCoordinate(parts[0]);
    std::optional<Coordinate> second = readCoordinate(parts[1]);
    // Both numbers carry a letter or neither does; a single letter is refused.
    if (!first || !second || !first->hemisphere != !second->hemisphere)
        return std::nullopt;

    double latitude = first->degrees;
    double longitude = second->degrees;
    // Without letters the order is latitude, longitude and the signs give the hemispheres, so
    // "52.5, -1.25" is taken as it stands, and whole numbers pass too.
    if (first->hemisphere) {
        // With letters there must be no sign, one letter of each axis and a decimal point in at
        // least one number: "52N 1W" is refused, "52.5N 1W" accepted.
        if (first->signedNumber || second->signedNumber ||
            isLatitude(first->hemisphere) == isLatitude(second->hemisphere) || (!first->fraction && !second->fraction))
            return std::nullopt;
        // "1.25W 52.5N" is swapped to latitude 52.5 and longitude 1.25. Only the numbers change
        // places, so the letters below are still picked by looking at the first word.
        if (!isLatitude(first->hemisphere))
            std::swap(latitude, longitude);
        const char latitudeLetter = isLatitude(first->hemisphere) ? first->hemisphere : second->hemisphere;
        const char longitudeLetter = isLatitude(first->hemisphere) ? second->hemisphere : first->hemisphere;
        if (latitudeLetter == 'S')
            latitude = -latitude;
        if (longitudeLetter == 'W')
            longitude = -longitude;
    }
    // Checked after the swap, so each limit meets its own axis; exactly 90 and 180 pass. "120 45"
    // fails, as its first number is the latitude.
    if (!(std::fabs(latitude) <= 90 && std::fabs(longitude) <= 180))
        return std::nullopt;

    posRecord position;
    position.kind = POS_LATLONG;
    position.size = 40;
    // North and east are positive, so south and west arrive here as negative angles.
    position.north = degToRad(latitude);
    position.east = degToRad(longitude);
    if (formatLatLong(position) != CONV_OK)
        return std::nullopt;
    return position.text;
}
