#pragma once
// What an import of records into a new contest file leaves, for comparing two ways of reading
// the same source: the file's bytes and the driver's lists, in their order.

#include <functional>
#include <string>
#include <vector>

class ImportRecords;

struct StoredImport {
    std::string file;
    std::vector<std::string> problems, doubtful, notes; // "where: text" each
    int leftOutWhenFull = 0;

    bool operator==(const StoredImport&) const = default;
};

// The records read hands to the driver's records of a new contest file (support/new_contest.h).
StoredImport storedImport(const std::function<void(ImportRecords&)>& read);
