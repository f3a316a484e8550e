#pragma once
// What the text reports share: the points a contact claims, the operators, the page headers
// and footers, the score line and the list of unknown countries and districts.

#include "exchange/export_writer.h"

#include <set>
#include <string>

class contest;
class contest_contact;

// The points a contact claims in every export: 0 when non-scoring, a duplicate or without a
// score; else by the scoring method: its distance, 1 a contact, or 5 for a UK country and 1
// for any other.
int claimedPoints(const contest_contact& contact, const contest& log);
bool isDuplicate(const contest_contact& contact);

// The distinct first and second operators over every entry, the blank entry included.
struct OperatorNames {
    std::set<std::string> first, second;

    // Adds the entry's operators. Contacts come in runs by the same operators, so an entry whose
    // operators are those added last costs two comparisons instead of two searches of the sets.
    void add(const contest_contact& entry);

private:
    bool added_ = false;
    std::string lastFirst_, lastSecond_;
};
OperatorNames operatorNames(contest& log);

// Page and section headers of the text reports. With a title, a title line; else with a page
// number, the contest line; then the band line, the column titles (or an empty line) and a rule.
void writePageHeader(contest& log, writer& out, int page, int pageCount, bool withTitles, const std::string& title);
void writePageFooter(writer& out, long long subtotal);
// "Score: ... pts : n countries : n districts : n locators ", counts of unused kinds in brackets.
void scoreLineText(const contest& log, LineBuffer& destination);

// The list of contacts with an unknown country or district that ends the summary: its heading
// is written before the first entry, and the closing line only after one.
struct UnknownEntryList {
    bool headingPending = true;
    bool entryWritten = false;
};
// The label of a contact in that list ("Unknown Country  " or "Unknown District   "), or empty
// when the contact is not listed.
std::string unknownEntryLabel(const contest& log, const contest_contact& contact);
void writeUnknownEntry(contest& log, const contest_contact& contact, writer& out, UnknownEntryList& list);
