#pragma once
// The band and mode names an ADIF logbook expects, from the texts a contest keeps, and the
// tagged field of an ADIF record.

#include <string>
#include <string_view>

// The ADIF name of the band a text names in any form ("144" and "145 MHz" give "2m", "10GHz"
// gives "3cm"); a text that names no band is kept as it is.
std::string adifBand(std::string_view band);
// "A1A" gives "CW", "J3E" "SSB", "F3E" "FM" (case ignored); any other mode is kept as it is.
std::string adifMode(std::string_view mode);
// "<NAME:length>value", or "" for an empty value.
std::string adifField(std::string_view name, std::string_view value);
std::string adifField(std::string_view name, int value);
