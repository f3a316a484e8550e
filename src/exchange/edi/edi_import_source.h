#pragma once
// An EDI file as a source of the Import command: its header gives the entry details the user
// is shown, its records the contacts.

#include <string>
#include <string_view>

class contest;
class ImportRecords;

// The header values of the EDI bytes set in target.
void readEdiDetails(contest& target, std::string_view bytes);
// The records of the EDI bytes appended to records' target, those left out handed back with
// their lines.
void readEdiInto(std::string_view bytes, ImportRecords& records);
