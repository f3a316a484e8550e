#pragma once
// The bands of the contests, one row each, with what every file format calls them: the one
// table the whole program reads bands from, so a band named anew is one row here.

#include <string>
#include <string_view>

struct Band {
    const char* iaruName; // the IARU Region 1 handbook's name: "145 MHz", "435 MHz", "1,3 GHz" ...
    const char* mhzName;  // the older name some robots want: "144 MHz", "432 MHz", "1,3 GHz" ...
    const char* bandText; // the band text a contest keeps: "144", "1296", "10GHz" ...
    double lowMHz;        // the band's edges: any frequency between names it
    double highMHz;
    int plausibleKm;      // a longer contact is worth a second look; 0 = no limit
    const char* adifName; // ADIF's name, also a wavelength a text may name: "2m", "23cm" ...
};

// Which of a band's EDI names an entry carries.
enum class BandNameStyle {
    iaru, // "145 MHz", "435 MHz": what the IARU Region 1 robots expect
    mhz,  // "144 MHz", "432 MHz": for robots that want the older style
};

// The band a text names, in any form logs use: a frequency in MHz ("144", "145 MHz", "432MHz",
// "1296"), in GHz ("1,3 GHz", "1.3 GHz", "10GHz", "1.3G") or a wavelength ("2m", "70 cm"); case
// and surrounding blanks do not matter. Nullptr for a text that names no band of the table.
const Band* parseBand(std::string_view text);

// The band's name in an EDI entry of that style.
std::string_view ediBandName(const Band& band, BandNameStyle style);

// Why a text was refused as a band, naming the forms that are accepted.
std::string notABandMessage(std::string_view text);
