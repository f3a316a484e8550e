/*
 * Holds the band table and finds the row that a written band means. parseBand splits the text into
 * a leading number and a unit; the unit then decides between a search by frequency and one by
 * wavelength name. Callers get a pointer into the constant table, which lives as long as the
 * program, or nullptr when nothing fits.
 */
#include "exchange/band_table.h"

#include "base/text.h"

#include <array>
#include <cctype>

namespace {

// The frequency ranges do not overlap, so the order of the rows does not affect which band a
// frequency finds. A new row also needs the array size raised.
constexpr std::array<Band, 15> bands{{
    {"50 MHz", "50 MHz", "50", 50, 54, 0, "6m"},
    {"70 MHz", "70 MHz", "70", 70, 71, 4000, "4m"},
    {"145 MHz", "144 MHz", "144", 144, 148, 3000, "2m"},
    {"435 MHz", "432 MHz", "432", 420, 450, 3000, "70cm"},
    {"1,3 GHz", "1,3 GHz", "1296", 1240, 1300, 3000, "23cm"},
    {"2,3 GHz", "2,3 GHz", "2320", 2300, 2450, 2000, "13cm"},
    {"3,4 GHz", "3,4 GHz", "3400", 3300, 3500, 2000, "9cm"},
    {"5,7 GHz", "5,7 GHz", "5760", 5650, 5925, 2000, "6cm"},
    {"10 GHz", "10 GHz", "10GHz", 10000, 10500, 2000, "3cm"},
    {"24 GHz", "24 GHz", "24GHz", 24000, 24250, 1000, "1.25cm"},
    {"47 GHz", "47 GHz", "47GHz", 47000, 47200, 500, "6mm"},
    {"76 GHz", "76 GHz", "76GHz", 75500, 81000, 300, "4mm"},
    {"122 GHz", "122 GHz", "122GHz", 119980, 123000, 200, "2.5mm"},
    {"134 GHz", "134 GHz", "134GHz", 134000, 149000, 200, "2mm"},
    {"241 GHz", "241 GHz", "241GHz", 241000, 250000, 200, "1mm"},
}};

// A number as band texts write it: digits with "." or "," as the decimal mark.
struct Number {
    double value = 0;
    // Also the position where the unit begins: 3 for "1,3 GHz".
    std::size_t end = 0; // 0 when the text does not start with a digit
};

Number readNumber(std::string_view text)
{
    Number number;
    // Zero while reading whole digits; after the decimal mark it is the weight of the next digit.
    // "1,3" gives 1, then adds 3 times 0.1.
    double scale = 0;
    std::size_t i = 0;
    // Reading stops after 12 characters, at a second decimal mark or at anything else that is no
    // digit.
    for (; i < text.size() && i < 12; ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            if (scale == 0) {
                number.value = number.value * 10 + (c - '0');
            } else {
                number.value += (c - '0') * scale;
                scale /= 10;
            }
        } else if ((c == '.' || c == ',') && scale == 0 && i > 0) {
            scale = 0.1;
        } else {
            break;
        }
    }
    number.end = i > 0 && std::isdigit(static_cast<unsigned char>(text[0])) ? i : 0;
    return number;
}

const Band* bandByFrequency(double mhz)
{
    // Both edges count as inside, which "1,3 GHz" needs: it becomes 1300 MHz, the upper edge of
    // its band.
    for (const Band& band : bands)
        if (mhz >= band.lowMHz && mhz <= band.highMHz)
            return &band;
    return nullptr;
}

const Band* bandByWavelength(std::string_view text)
{
    for (const Band& band : bands)
        if (compareNoCase(text, band.adifName) == 0)
            return &band;
    return nullptr;
}

bool unitIs(std::string_view unit, std::string_view name)
{
    // The lengths must agree as well, so a unit has to be written in full.
    return unit.size() == name.size() && compareNoCase(unit, name) == 0;
}

} // namespace

const Band* parseBand(std::string_view text)
{
    const std::string trimmed = trimBoth(text);
    const Number number = readNumber(trimmed);
    if (number.end == 0)
        return nullptr;
    // This view points into trimmed, which therefore has to stay alive until the end of the
    // function.
    std::string_view unit = std::string_view(trimmed).substr(number.end);
    while (!unit.empty() && unit.front() == ' ')
        unit.remove_prefix(1);
    // A bare number is taken as MHz, so "144" and "144 MHz" find the same row.
    if (unit.empty() || unitIs(unit, "MHz"))
        return bandByFrequency(number.value);
    if (unitIs(unit, "GHz") || unitIs(unit, "G"))
        return bandByFrequency(number.value * 1000);
    // Wavelengths are matched as text, not by value: "70 cm" is joined to "70cm" and found, while
    // "2.0m" matches no row. Case is ignored, so "2M" is a wavelength too.
    if (unitIs(unit, "m") || unitIs(unit, "cm") || unitIs(unit, "mm"))
        return bandByWavelength(std::string(trimmed.substr(0, number.end)) + std::string(unit));
    return nullptr;
}

std::string_view ediBandName(const Band& band, BandNameStyle style)
{
    return style == BandNameStyle::iaru ? band.iaruName : band.mhzName;
}

std::string notABandMessage(std::string_view text)
{
    return "\"" + std::string(text) +
           "\" is not a band; a band is a frequency in MHz or GHz or a wavelength, such as 144, 145 MHz, "
           "432MHz, 1296, 1,3 GHz, 1.3 GHz, 10GHz, 2m or 23cm";
}
