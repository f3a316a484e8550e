#pragma once
// The band and mode names an ADIF logbook expects, from the texts a contest keeps, and the
// tagged field of an ADIF record.

#include <string>
#include <string_view>

// The ADIF name of the band a text names in any form ("144" and "145 MHz" give "2m", "10GHz"
// gives "3cm"); a text that names no band is kept as it is (the view is then the text itself).
std::string_view adifBand(std::string_view band);
// "A1A" gives "CW", "J3E" "SSB", "F3E" "FM" (case ignored); any other mode is kept as it is
// (a view of the text).
std::string_view adifMode(std::string_view mode);
// The mode a contest keeps for an ADIF MODE and SUBMODE: "CW" gives "A1A", "SSB" (USB, LSB)
// "J3E", "FM" "F3E", "AM" "A3E"; a digital mode keeps its ADIF name, the submode's when given.
std::string contestModeOfAdif(std::string_view mode, std::string_view submode);
// The contest's band text of an ADIF BAND ("2m" gives "144"), or empty for a band unknown.
std::string contestBandOfAdif(std::string_view band);
// Appends "<NAME:length>value" to record, or nothing for an empty value.
void appendAdifField(std::string& record, std::string_view name, std::string_view value);
void appendAdifField(std::string& record, std::string_view name, int value);
