#pragma once
// The results of an adjudication written into a folder, each file whole or not at all.

#include <string>

struct Adjudication;
struct AdjudicationRules;

enum class ResultsFormat {
    files, // results.csv, results.html and a CALL.txt report per entry
    json,  // results.json: all of it for other tools
};

// Makes the folder when needed and writes the results into it; false after a message naming
// the file that could not be written.
bool writeResults(const Adjudication& done, const AdjudicationRules& rules, const std::string& folder,
                  ResultsFormat format);
