#pragma once
// A callsign taken apart for scoring: the prefix decides the country, prefix letters, number
// and suffix identify the station for the duplicate check. The call text itself lives with the
// contact; this holds only the parts, at the widths the parser keeps, and the result of the
// last parse.

#include "base/fixed_text.h"

#include <cstdint>
#include <string>
#include <string_view>

// Result codes kept in callsign::valRes.
constexpr int CS_OK = 0;
constexpr int CS_EMPTY = 21;     // the text is empty
constexpr int CS_NO_NUMBER = 22; // no number found
constexpr int CS_MALFORMED = 23; // bad character, too short, misplaced slash or a part missing
constexpr int CS_DUPLICATE = 24; // set by scoring, never by the parser
// "Not parsed yet": 255 as a byte, -1 in the signed member.
constexpr std::int8_t CS_NOT_PARSED = -1;

class callsign {
public:
    FixedText<4> prefix;        // the explicit prefix, else prefixLetters
    FixedText<4> prefixLetters; // leading digits and letters of the main part
    FixedText<3> number;        // 1 to 3 digits after prefixLetters
    FixedText<4> suffix;        // what follows the number
    FixedText<3> portable;      // designator after a slash (P, MM, QRP, F ...)
    std::int8_t valRes = CS_NOT_PARSED;

    callsign() = default;
    // Stores text into the owner's call text and starts unparsed, so a changed call is always
    // parsed afresh.
    callsign(std::string_view text, std::string& callText);

    bool parsed() const { return valRes != CS_NOT_PARSED; }

    // Parses the owner's call text unless a result is already held; returns the result code.
    int parse(std::string_view callText);
};
