#pragma once
// Entries sorted into the contests and bands they were sent for, each group adjudicated on its
// own. Entrants do not spell a contest's name alike ("Cupa Napoca 2016", "CUPA NAPOCA"), so two
// entries of one band are of one contest when their names agree in letters alone or when each
// logged the other.

#include "exchange/adjudication/entry.h"

#include <string>
#include <vector>

struct ContestGroup {
    std::string band;
    std::string contestName;          // the name most of its entries give
    std::vector<std::size_t> entries; // indexes of the entries read, in reading order
};

// The groups of entries, in the order of their first entries. A second entry of a station in
// one group is left out after a message naming both files.
std::vector<ContestGroup> groupEntries(const std::vector<Entry>& entries);
