#include "exchange/edi/edi_tables.h"

#include "base/text.h"

#include <array>
#include <cctype>

namespace {

constexpr std::array<EdiBand, 15> bands{{
    {"50 MHz", "50", 50, 54, 0},
    {"70 MHz", "70", 70, 71, 4000},
    {"144 MHz", "144", 144, 148, 3000},
    {"432 MHz", "432", 420, 450, 3000},
    {"1,3 GHz", "1296", 1240, 1300, 3000},
    {"2,3 GHz", "2320", 2300, 2450, 2000},
    {"3,4 GHz", "3400", 3300, 3500, 2000},
    {"5,7 GHz", "5760", 5650, 5925, 2000},
    {"10 GHz", "10GHz", 10000, 10500, 2000},
    {"24 GHz", "24GHz", 24000, 24250, 1000},
    {"47 GHz", "47GHz", 47000, 47200, 500},
    {"76 GHz", "76GHz", 75500, 81000, 300},
    {"122 GHz", "122GHz", 119980, 123000, 200},
    {"134 GHz", "134GHz", 134000, 149000, 200},
    {"241 GHz", "241GHz", 241000, 250000, 200},
}};

struct ModeName {
    const char* text;
    int code;
};

constexpr std::array<ModeName, 16> modeNames{{
    {"J3E", 1}, {"SSB", 1}, {"USB", 1}, {"LSB", 1}, {"A1A", 2}, {"CW", 2},  {"A3E", 5}, {"AM", 5}, {"F3E", 6},
    {"FM", 6},  {"F1B", 7}, {"RTTY", 7}, {"J3F", 8}, {"SSTV", 8}, {"C3F", 9}, {"ATV", 9}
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

const EdiBand* ediBandOf(std::string_view text)
{
    double mhz = frequencyMHz(text);
    for (const EdiBand& band : bands)
        if (mhz >= band.lowMHz && mhz <= band.highMHz)
            return &band;
    return nullptr;
}

int ediModeCode(std::string_view mode)
{
    std::string name = trimBoth(mode);
    for (const ModeName& entry : modeNames)
        if (compareNoCase(name, entry.text) == 0)
            return entry.code;
    return 0;
}

std::string modeOfEdiCode(int code)
{
    switch (code) {
    case 1:
    case 3:
        return "J3E";
    case 2:
    case 4:
        return "A1A";
    case 5:
        return "A3E";
    case 6:
        return "F3E";
    case 7:
        return "F1B";
    case 8:
        return "J3F";
    case 9:
        return "C3F";
    default:
        return {};
    }
}

std::string ediText(std::string_view text)
{
    std::string kept(text);
    for (char& c : kept)
        if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126)
            c = '?';
    return kept;
}
