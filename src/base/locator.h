#pragma once
// A Maidenhead locator and the one routine that both checks a locator text and turns it into a
// position. Its result codes are the system's notion of a valid locator.

#include <cstdint>
#include <string>
#include <string_view>

constexpr int LOC_OK = 0;       // complete: 6 or 8 characters, no blank among them
constexpr int LOC_PARTIAL = 1;  // usable: 2-5 or 7 characters, or a blank in place 3 or later
constexpr int LOC_BLANK = 30;   // nothing usable: empty, all blanks, or a single character
constexpr int LOC_INVALID = 31; // too long, a blank in place 1 or 2, or a character out of range

// Checks text (case-insensitive, trailing blanks ignored) and, for LOC_OK and LOC_PARTIAL, stores
// the longitude and latitude it denotes in radians, east and north positive. Missing or blank
// places take the values 5 5 L L 5 5, so 6 characters give the centre of the subsquare and
// 8 the south-west corner of the extended square. For the other codes lon and lat are untouched.
int locToLatLong(std::string_view text, double& lon, double& lat);

// Text is std::string for a locator as typed or read from a header or reference file, whatever
// its length; a contact holds its locator at its block field's width instead.
template <typename Text>
class basic_locator {
public:
    Text loc = "        ";          // as entered or read
    std::int8_t valRes = LOC_BLANK; // meaningful only after validate() on the current loc

    // Checks loc, stores the code in valRes and returns it; loc itself is not changed.
    int validate()
    {
        double lon = 0.0;
        double lat = 0.0;
        valRes = static_cast<std::int8_t>(locToLatLong(loc, lon, lat));
        return valRes;
    }
};

class locator : public basic_locator<std::string> {};
