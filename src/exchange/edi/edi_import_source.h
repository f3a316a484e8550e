#pragma once
// An EDI file as a source of the Import command: its header gives the entry details the user
// is shown, its records the contacts.

#include <iosfwd>
#include <string>

class contest;

// The header values of the EDI file path set in target; nothing when it cannot be read.
void readEdiDetails(contest& target, const std::string& path);
// The records of the EDI file read from in appended to target. The records left out are
// reported in one message, each with its line.
void readEdiInto(contest& target, std::istream& in, const std::string& path);
