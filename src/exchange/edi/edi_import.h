#pragma once
// An EDI (REG1TEST) log made into a contest: header values into the contest's details, records
// into contacts appended to it (stored and scored as every new contact is).

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class contest;
class ImportRecords;

struct EdiImportProblem {
    int line; // from 1
    std::string text;
};

struct EdiImport {
    // Every header value as read, in file order; those a contest keeps are also set in it,
    // the others (section, club, address ...) are for the entry details.
    std::vector<std::pair<std::string, std::string>> header;
    std::vector<EdiImportProblem> problems; // the records left out, each with its reason
    std::vector<EdiImportProblem> notes;    // what was changed in records taken (a field cut ...)
    int contacts = 0;                       // contacts appended
};

// Reads the EDI bytes into log: TName, PCall, PWWLo, PAdr1, PBand ("144 MHz", "145 MHz",
// "1,3 GHz" ... become "144", "1296" ...; a band the list does not know is kept as written),
// SPowe (watts), RCall and MOpe1/MOpe2 (the operators); the details the header has no field
// for go to the contest's station details. Each record becomes a contact with its date, time,
// call, mode, reports, serials, exchange (as QTH) and locator; a record of 0 points with a
// complete locator that is not marked a duplicate stays non-scoring, and a /P call not marked a
// duplicate is a backpacker. An "ERROR" record is a deleted contact keeping its sent serial.
// Records without a date, time or call, or with too few fields, are left out and reported.
// Records whose claimed points follow the IARU Region 1 rule make the contest score by
// "Points/Km (IARU)".
EdiImport importEdi(std::string_view bytes, contest& log);

// The two halves of importEdi, for an import that lets the user see and change the header's
// details before the records are read; the records go through the import's driver.
void importEdiHeader(std::string_view bytes, contest& log);
void importEdiRecords(std::string_view bytes, ImportRecords& records);
// The same, the records of bytes of leastReadApart or more read into contacts on a thread of
// their own while records stores them.
void importEdiRecords(std::string_view bytes, ImportRecords& records, std::size_t leastReadApart);
