#pragma once
// The import formats: one row per kind of source file, read by importLog, the command line and
// the window's Import menu. A new format is one reader plus one row;
// exchange/import_driver.h runs the reading.

#include <memory>
#include <span>
#include <string>
#include <string_view>

class contest;
class ImportRecords;
class SurveyedRecords;

struct ImportFormat {
    int kind;              // the ExportKind of the same files: 2 (.LOG), 7 (.ADI), 9 (.EDI)
    const char* extension; // the open dialog's default extension, without the dot
    const char* alias;     // another extension of the same files, or nullptr
    const char* filter;    // the open dialog's filter
    const char* counts;    // what a problem's number counts: "line" or "record"
    // Hands the records of the source's bytes to records (exchange/import_driver.h).
    void (*read)(std::string_view bytes, ImportRecords& records);
    // Sets the entry details the source carries (name, call, locator ...) in a contest, before
    // the user sees them; nullptr when the source carries none.
    void (*readDetails)(contest& target, std::string_view bytes);
    // Notes the bands of the records read would take (ImportRecords::noteBand) without making
    // contacts of them; nullptr when no record of the format names its band.
    void (*survey)(std::string_view bytes, ImportRecords& records) = nullptr;
    // The survey of read (the bands of the records it would take, ImportRecords::noteBand) and
    // readDetails in one pass over the bytes, returning what it kept of the records for
    // readSurveyed (null when it kept nothing); nullptr when the format reads them apart.
    std::unique_ptr<SurveyedRecords> (*surveyWithDetails)(std::string_view bytes, ImportRecords& records,
                                                          contest& target) = nullptr;
    // read, from what surveyWithDetails kept of the same bytes, without reading them again.
    void (*readSurveyed)(std::string_view bytes, const SurveyedRecords& surveyed, ImportRecords& records) = nullptr;
};

std::span<const ImportFormat> importFormats();
// The format of a kind, or nullptr.
const ImportFormat* importFormatOfKind(int kind);
// The format whose extension the path has, in any letter case, or nullptr.
const ImportFormat* importFormatOfPath(std::string_view path);
