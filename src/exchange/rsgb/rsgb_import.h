#pragma once
// The RSGB log reader (.LOG).

#include <cstddef>
#include <string_view>

class ImportRecords;

// Hands the contacts of an RSGB log to records, whose target was just created: blocks 1, 2,
// 3 ... in file order, each saved and scored as it is read.
void readRsgbLog(std::string_view bytes, ImportRecords& records);
// The same, the lines of bytes of leastReadApart or more read into contacts on a thread of their
// own while records stores them.
void readRsgbLog(std::string_view bytes, ImportRecords& records, std::size_t leastReadApart);
// Notes the band of each contact line in records (ImportRecords::noteBand).
void surveyRsgbLog(std::string_view bytes, ImportRecords& records);
