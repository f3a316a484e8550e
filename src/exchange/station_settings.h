#pragma once
// The station details an export writes: those kept with the contest (log/station_details.h)
// first, and the defaults of the contest's section of "Contest.ini" only for what the contest
// does not say.

#include <string>

class contest;

// The contest's value of key ("Entrant", "Email", "Section" ...), else the setting of that
// name, else fallback.
std::string stationSetting(const contest& log, const std::string& key, const std::string& fallback = {});
