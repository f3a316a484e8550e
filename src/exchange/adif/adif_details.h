#pragma once
// What an ADIF log says about the station that logged it: the call, locator and band of its
// records (STATION_CALLSIGN, MY_GRIDSQUARE, BAND or FREQ), for the entry details.

#include <string>

class contest;

// Sets the call, locator and band of target that are still empty from the first record of the
// ADIF file at path that gives them; nothing when the file cannot be read.
void readAdifDetails(contest& target, const std::string& path);
