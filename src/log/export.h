#pragma once
// The export entry: writes an open contest onto an open file handle in one of the export kinds.
// The writers only read the contest; each line goes through the shared line buffer.

#include "base/cutils.h"

#include <set>
#include <string>

class contest;
class contest_contact;

enum ExportKind {
    ekListing = 0,         // plain listing, then the summary
    ekPrintListing = 1,    // paged listing, multiplier lists, summary (.PRN)
    ekRsgbLog = 2,         // RSGB log with its cover sheet (.LOG)
    ekSummary = 3,         // the summary alone
    ekMultiplierLists = 4, // the multiplier lists alone
    ekContestCopy = 5,     // a copy of the contest file (.QZV)
    ekCustomText = 6,      // no writer
    ekAdif = 7,            // ADIF (.ADI)
    ekReserved = 8,        // no writer
};

// Writes the contest in the given kind; 0 on success, -1 on failure or for a kind without a
// writer (nothing is written then). The contest is the current log while its lines are built.
int exportLog(contest& log, int handle, int kind);

// The points a contact claims in every export: 0 when non-scoring, a duplicate or without a
// score; else by the scoring method: its distance, 1 a contact, or 5 for a UK country and 1
// for any other.
int claimedPoints(const contest_contact& contact, const contest& log);
bool isDuplicate(const contest_contact& contact);

// The distinct first and second operators over every entry, the blank entry included.
struct OperatorNames {
    std::set<std::string> first, second;
};
OperatorNames operatorNames(contest& log);

// Page and section headers of the text reports. With a title, a title line; else with a page
// number, the contest line; then the band line, the column titles (or an empty line) and a rule.
void writePageHeader(contest& log, writer& out, int page, int pageCount, bool withTitles,
                     const std::string& title);
void writePageFooter(writer& out, int subtotal);
// "Score: ... pts : n countries : n districts : n locators ", counts of unused kinds in brackets.
void scoreLineText(const contest& log, LineBuffer& destination);

int writePrintListing(contest& log, int handle);
int writePlainListing(contest& log, int handle);
int writeSummary(contest& log, int handle);
int writeMultiplierLists(contest& log, int handle);
int writeRsgbLog(contest& log, int handle);
int writeAdif(contest& log, int handle);
int writeContestCopy(contest& log, int handle);

// The list of contacts with an unknown country or district that ends the summary: its heading
// is written before the first entry, and the closing line only after one.
struct UnknownEntryList {
    bool headingPending = true;
    bool entryWritten = false;
};
// The label of a contact in that list ("Unknown Country  " or "Unknown District   "), or empty
// when the contact is not listed.
std::string unknownEntryLabel(const contest& log, const contest_contact& contact);
void writeUnknownEntry(contest& log, const contest_contact& contact, writer& out, UnknownEntryList& list);

// What the export command does around exportLog: refuses an existing read-only file ("File is
// Read Only") and the contest's own file, creates or empties the file ("Failed to create export
// file: ..." when it cannot), exports, and deletes the file again when the export fails.
// True when the file was written.
bool exportToFile(contest& log, const std::string& path, int kind);
