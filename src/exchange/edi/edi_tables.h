#pragma once
// What an EDI (REG1TEST) entry names differently from a contest: the band names, the mode
// codes, and the characters a line may hold.

#include <string>
#include <string_view>

// One band of the EDI band list.
struct EdiBand {
    const char* name;     // as an EDI header names it: "144 MHz", "1,3 GHz" ...
    const char* bandText; // the contest's band text for it: "144", "1296" ...
    double lowMHz;        // the band's edges: any frequency between names it
    double highMHz;
    int plausibleKm;      // a longer contact is worth a second look; 0 = no limit
};

// The band a text names: a contest's band text ("144", "1296", "10GHz") or an EDI band name
// ("144 MHz", "145 MHz", "1,3 GHz"), read as a frequency in MHz unless a "G" follows the
// number. Nullptr for a text that names no band of the list.
const EdiBand* ediBandOf(std::string_view text);

// The EDI mode code of a contact's mode: 1 SSB, 2 CW, 5 AM, 6 FM, 7 RTTY, 8 SSTV, 9 ATV, and 0
// for an empty or unknown mode (emission designators and plain names, any letter case).
int ediModeCode(std::string_view mode);
// The mode text a contact keeps for an EDI mode code; the mixed codes 3 and 4 give the mode
// transmitted. Empty for 0 and unknown codes.
std::string modeOfEdiCode(int code);

// The text with every byte outside 32-126 replaced by "?", so that a line stays 7-bit ASCII.
std::string ediText(std::string_view text);
