#pragma once
// What an ADIF log says about the station that logged it: the call, locator and band of its
// records (STATION_CALLSIGN, MY_GRIDSQUARE, BAND or FREQ), for the entry details.

#include <cstddef>
#include <memory>
#include <string_view>

class ImportRecords;
class SurveyedRecords;
class contest;

// Sets the call, locator and band of target that are still empty from the first record of the
// ADIF bytes that gives them.
void readAdifDetails(contest& target, std::string_view bytes);
// Notes the band of every record the import would take in records (ImportRecords::noteBand).
void surveyAdif(std::string_view bytes, ImportRecords& records);
// Notes the band of every record the import would take in records (ImportRecords::noteBand)
// and does readAdifDetails, in one pass over the bytes. Returns what it kept of the records for
// readSurveyedAdif.
// Large bytes are read in parts at once, each on a core of its own, with what one pass gives.
std::unique_ptr<SurveyedRecords> surveyAdifWithDetails(std::string_view bytes, ImportRecords& records, contest& target);
// The same, read in at most most parts of at least least bytes each.
std::unique_ptr<SurveyedRecords> surveyAdifInParts(std::string_view bytes, ImportRecords& records, contest& target,
                                                   std::size_t most, std::size_t least);
