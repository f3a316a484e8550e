#pragma once
// What an ADIF log says about the station that logged it: the call, locator and band of its
// records (STATION_CALLSIGN, MY_GRIDSQUARE, BAND or FREQ), for the entry details.

#include <string_view>

class ImportRecords;
class contest;

// Sets the call, locator and band of target that are still empty from the first record of the
// ADIF bytes that gives them.
void readAdifDetails(contest& target, std::string_view bytes);
// readAdifInto and readAdifDetails in one pass over the bytes.
void readAdifWithDetails(std::string_view bytes, ImportRecords& records, contest& target);
