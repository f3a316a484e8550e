#pragma once
// A position in one of the text forms the program converts between.

#include <cstdint>
#include <string>

// Position kinds. POS_TM (transverse Mercator from the equator and a central meridian) has no
// text form; it is the step between latitude/longitude and the National Grid.
enum : std::int8_t { POS_NONE = 0, POS_LATLONG = 1, POS_TM = 2, POS_NGR = 3, POS_LOCATOR = 4 };

// Result of a conversion and of each of its steps.
constexpr int CONV_OK = 10000;
constexpr int CONV_FAIL = 10001;

struct posRecord {
    std::int8_t kind = POS_NONE;
    // Parsed from (source) or formatted into at offset (destination).
    std::string text;
    std::int32_t offset = 0;
    // Source: the size of the position text, its terminating NUL included.
    // Destination: the size of the buffer the formatted text, NUL included, must fit.
    std::int32_t size = 0;
    double north = 0;   // latitude in radians, or northing in metres
    double east = 0;    // longitude in radians, or easting in metres
    double lambda0 = 0; // central meridian in radians; 0 means not set
};
