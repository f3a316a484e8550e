#pragma once
// Entries read for adjudication: EDI files through the EDI reader, the program's contest files
// through the contest store, and folders of either.

#include "exchange/adjudication/entry.h"

#include <optional>
#include <string>
#include <vector>

// The entry in EDI bytes; path names it in what is read. Records without a readable call are
// passed over (the import reports them; adjudication has nothing to compare them by).
Entry readEdiEntry(std::string path, std::string bytes);

// The entry in a file: a contest file (".qzv") or else EDI. Nothing, after a message naming the
// file and why, when it cannot be read or holds no station call.
std::optional<Entry> readEntryFile(const std::string& path);

// The entry files that the paths name: files as given, folders by their ".edi" and ".qzv" files
// (in name order, not descending further). A path that is neither is named in a message.
std::vector<std::string> entryFiles(const std::vector<std::string>& paths);
