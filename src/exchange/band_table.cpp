#include "exchange/band_table.h"

#include "base/text.h"

#include <cctype>

namespace {

constexpr std::array<Band, 15> bands{{
    {"50 MHz", "50", 50, 54, 0, "6m", {"50"}},
    {"70 MHz", "70", 70, 71, 4000, "4m", {"70"}},
    {"144 MHz", "144", 144, 148, 3000, "2m", {"144"}},
    {"432 MHz", "432", 420, 450, 3000, "70cm", {"432"}},
    {"1,3 GHz", "1296", 1240, 1300, 3000, "23cm", {"1296"}},
    {"2,3 GHz", "2320", 2300, 2450, 2000, "13cm", {"2300", "2320"}},
    {"3,4 GHz", "3400", 3300, 3500, 2000, "9cm", {"3300"}},
    {"5,7 GHz", "5760", 5650, 5925, 2000, "6cm", {"5660"}},
    {"10 GHz", "10GHz", 10000, 10500, 2000, "3cm", {"10000", "10GHz"}},
    {"24 GHz", "24GHz", 24000, 24250, 1000, nullptr, {}},
    {"47 GHz", "47GHz", 47000, 47200, 500, nullptr, {}},
    {"76 GHz", "76GHz", 75500, 81000, 300, nullptr, {}},
    {"122 GHz", "122GHz", 119980, 123000, 200, nullptr, {}},
    {"134 GHz", "134GHz", 134000, 149000, 200, nullptr, {}},
    {"241 GHz", "241GHz", 241000, 250000, 200, nullptr, {}},
}};

// The frequency in MHz a band text gives: digits with "." or "," as decimal mark, then
// "G" for GHz; -1 when the text does not start with a number.
double frequencyMHz(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    double value = 0, scale = 0;
    bool digits = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits = true;
            if (scale == 0) {
                value = value * 10 + (c - '0');
            } else {
                value += (c - '0') * scale;
                scale /= 10;
            }
        } else if ((c == '.' || c == ',') && scale == 0) {
            scale = 0.1;
        } else {
            break;
        }
    }
    if (!digits || value > 1e7)
        return -1;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i < text.size() && (text[i] == 'G' || text[i] == 'g'))
        value *= 1000;
    return value;
}

} // namespace

const Band* bandOf(std::string_view text)
{
    double mhz = frequencyMHz(text);
    for (const Band& band : bands)
        if (mhz >= band.lowMHz && mhz <= band.highMHz)
            return &band;
    return nullptr;
}

const Band* adifBandOf(std::string_view text)
{
    for (const Band& band : bands)
        for (std::string_view adifText : band.adifTexts)
            if (!adifText.empty() && compareNoCase(text, adifText) == 0)
                return &band;
    return nullptr;
}
