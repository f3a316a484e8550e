#pragma once
// The bands of the contests, one row each, with what every file format calls them. Each format
// reads the columns it needs, so a band named anew is one row here.

#include <array>
#include <string_view>

struct Band {
    const char* ediName;  // as an EDI header names it: "144 MHz", "1,3 GHz" ...
    const char* bandText; // the contest's band text an EDI import gives: "144", "1296" ...
    double lowMHz;        // the band's edges: any frequency between names it
    double highMHz;
    int plausibleKm;      // a longer contact is worth a second look; 0 = no limit
    const char* adifName; // "2m", "23cm" ...; nullptr when an ADIF export has no name for it
    // The contest band texts an ADIF export knows as this band, matched whole (any case); the
    // band's other texts reach an ADIF record unchanged.
    std::array<std::string_view, 2> adifTexts;
};

// The band a text names: a contest's band text ("144", "1296", "10GHz") or an EDI band name
// ("144 MHz", "145 MHz", "1,3 GHz"), read as a frequency in MHz unless a "G" follows the
// number. Nullptr for a text that names no band of the table.
const Band* bandOf(std::string_view text);

// The band whose ADIF texts hold the text (any case), or nullptr.
const Band* adifBandOf(std::string_view text);
