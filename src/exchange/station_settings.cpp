/*
 * Looks a key up in the contest's own station details first; an empty value there counts as
 * missing and lets the profile setting or the fallback through.
 */
#include "exchange/station_settings.h"

#include "config/profile.h"
#include "log/contest.h"

std::string stationSetting(const contest& log, const std::string& key, const std::string& fallback)
{
    if (const std::string* own = log.station.field(key); own && !own->empty())
        return *own;
    return getProfileString(log.profileSection, key, fallback);
}
