#pragma once
// The results of an adjudication as the files an adjudicator publishes: a CSV table and an
// HTML page of every contest's sections, and each entrant's report of the contacts that lost
// points; or all of it as one JSON document for other tools.

#include <cstddef>
#include <string>

struct Adjudication;
struct AdjudicatedGroup;
struct AdjudicationRules;

std::string resultsCsv(const Adjudication& done, const AdjudicationRules& rules);
std::string resultsHtml(const Adjudication& done, const AdjudicationRules& rules);
// The report of the group's member-th entry: its scores and counts, then every contact that lost
// points with its verdict, the reason and the other log's line.
std::string entryReport(const Adjudication& done, const AdjudicatedGroup& group, std::size_t member);
std::string resultsJson(const Adjudication& done, const AdjudicationRules& rules);
