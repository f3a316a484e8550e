/*
 * Holds one process-wide table of continent switches, copied from the built-in values on first
 * use, overwritten from the profile, and searched by code when a continent is checked.
 */
#include "mults/continent_flags.h"

#include "base/text.h"
#include "config/profile.h"

namespace {

constexpr std::array<continent_flag, 6> builtIn{{
    {"EU", true},
    {"AS", false},
    {"AF", false},
    {"OC", false},
    {"SA", false},
    {"NA", false},
}};

} // namespace

std::array<continent_flag, 6>& continentFlags()
{
    static std::array<continent_flag, 6> flags = builtIn;
    return flags;
}

void resetContinentFlags()
{
    continentFlags() = builtIn;
}

void readContinentFlags()
{
    for (continent_flag& flag : continentFlags())
        getProfileBool("Multipliers", flag.code, flag.on, flag.on);
}

bool continentSwitchedOff(std::string_view continent)
{
    for (const continent_flag& flag : continentFlags()) {
        if (compareNoCase(continent, flag.code) == 0)
            return !flag.on;
    }
    // Unknown or empty continent text counts as switched on.
    return false;
}
