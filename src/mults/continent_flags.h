#pragma once
// Which continents' entities the country file contributes. Europe is on unless the profile
// says otherwise; the others are off unless switched on in section "Multipliers".

#include <array>
#include <string_view>

struct continent_flag {
    const char* code;
    bool on;
};

// The process-wide table, in the order EU, AS, AF, OC, SA, NA.
std::array<continent_flag, 6>& continentFlags();
// Back to the built-in values (only Europe on).
void resetContinentFlags();
// Reads each flag from "Multipliers" of the profile, its current value as the default.
void readContinentFlags();
// True when the text names one of the six continents and that one is switched off.
bool continentSwitchedOff(std::string_view continent);
