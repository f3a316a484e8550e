#pragma once
// A record's band as sources write it, named as a contest names its band.

#include <string>
#include <string_view>

// The contest band text ("144", "1296" ...) of an ADIF band name ("2m"), a frequency in MHz
// ("144.300") or a contest band text; the text itself, trimmed, when it names no band the
// program knows, and empty for a blank text.
std::string contestBandOfText(std::string_view text);
