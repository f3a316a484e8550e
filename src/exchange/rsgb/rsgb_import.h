#pragma once
// The RSGB log reader (.LOG).

#include <string_view>

class ImportRecords;

// Hands the contacts of an RSGB log to records, whose target was just created: blocks 1, 2,
// 3 ... in file order, each saved and scored as it is read.
void readRsgbLog(std::string_view bytes, ImportRecords& records);
// Notes the band of each contact line in records (ImportRecords::noteBand).
void surveyRsgbLog(std::string_view bytes, ImportRecords& records);
