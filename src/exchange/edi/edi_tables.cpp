/*
 * Translates modes and text between a contest and EDI. Modes go out through a table of names and
 * come back through a switch with one designator per code, so a round trip normalises them: "USB"
 * becomes 1 and returns as "J3E".
 */
#include "exchange/edi/edi_tables.h"

#include "base/text.h"

#include <array>

namespace {

struct ModeName {
    const char* text;
    int code;
};

constexpr std::array<ModeName, 16> modeNames{{{"J3E", 1},
                                              {"SSB", 1},
                                              {"USB", 1},
                                              {"LSB", 1},
                                              {"A1A", 2},
                                              {"CW", 2},
                                              {"A3E", 5},
                                              {"AM", 5},
                                              {"F3E", 6},
                                              {"FM", 6},
                                              {"F1B", 7},
                                              {"RTTY", 7},
                                              {"J3F", 8},
                                              {"SSTV", 8},
                                              {"C3F", 9},
                                              {"ATV", 9}}};

} // namespace

int ediModeCode(std::string_view mode)
{
    std::string name = trimBoth(mode);
    for (const ModeName& entry : modeNames)
        if (compareNoCase(name, entry.text) == 0)
            return entry.code;
    // Reading 0 back gives an empty mode, so an unlisted mode does not survive a round trip.
    return 0;
}

std::string modeOfEdiCode(int code)
{
    // Codes 3 and 4 are only read, as no table row yields them: a contact read with 3 is written
    // again as 1.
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
    std::string kept = oneLineText(text);
    // Without the cast, bytes above 127 would be negative where char is signed and slip past the
    // test.
    for (char& c : kept)
        if (static_cast<unsigned char>(c) > 126)
            c = '?';
    return kept;
}
