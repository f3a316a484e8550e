#pragma once
// The export formats: one table row per format, read by exportLog, the command line and the
// window's Export menu. A new format is one writer file in exchange/ plus one row.

#include <span>
#include <string>
#include <string_view>

class contest;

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
    ekEdi = 9,             // EDI (REG1TEST) entry (.EDI)
};

struct ExportFormat {
    int kind;                // an ExportKind; the number the window passes
    const char* name;        // the command line's name for it; empty when the command does not offer it
    const char* extension;   // the save dialog's default extension, without the dot; may be empty
    const char* filter;      // the save dialog's filter; may be empty
    const char* menuCaption; // the Export menu item; empty when the menu does not offer it
    int menuPosition;        // order of the item in the Export menu, from 1; 0 when not offered
    // Writes the contest onto an open file handle; 0 on success, -1 on failure.
    int (*write)(contest& log, int handle);
};

// Every format with a writer, in the order the command line lists them.
std::span<const ExportFormat> exportFormats();
// The format of a kind, or nullptr for a kind without a writer.
const ExportFormat* exportFormatOfKind(int kind);
// The format the command line names so, or nullptr.
const ExportFormat* exportFormatNamed(std::string_view name);

// Writes the contest in the given kind; 0 on success, -1 on failure or for a kind without a
// writer (nothing is written then).
int exportLog(contest& log, int handle, int kind);

// True, after saying why, when path is no place to write an export of the contest: an existing
// read-only file ("File is Read Only"), the contest's own file or a file of the working set.
bool refuseExportTarget(const contest& log, const std::string& path);

// What the export command does around exportLog: refuses an existing read-only file ("File is
// Read Only") and the contest's own file, creates or empties the file ("Failed to create export
// file: ..." when it cannot), exports, and deletes the file again when the export fails.
// True when the file was written.
bool exportToFile(contest& log, const std::string& path, int kind);
