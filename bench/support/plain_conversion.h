#pragma once
// The floor an import is measured against: a plain conversion that parses the source minimally
// (no checks, no scoring, no messages) and writes one 256-byte block per record to a file. Each
// returns the records written.

#include <string>

int plainAdifToBlocks(const std::string& source, const std::string& target);
int plainEdiToBlocks(const std::string& source, const std::string& target);
int plainRsgbLogToBlocks(const std::string& source, const std::string& target);
