/*
 * Zeroes the claim of non-scoring, duplicate and unscored contacts before the scoring scheme is
 * asked, and collects operator names in one pass over the log's entries.
 */
#include "exchange/report.h"

#include "exchange/column_line.h"
#include "exchange/export_walk.h"
#include "log/contest.h"
#include "log/scoring_scheme.h"

bool isDuplicate(const contest_contact& contact)
{
    return contact.callParts.valRes == CS_DUPLICATE;
}

int claimedPoints(const contest_contact& contact, const contest& log)
{
    if ((contact.flags & cfNonScoring) || isDuplicate(contact) || contact.score < 0)
        return 0;
    return schemePoints(log.scoring, contact);
}

void OperatorNames::add(const contest_contact& entry)
{
    const std::string_view op1 = std::string_view(entry.op1), op2 = std::string_view(entry.op2);
    // Without added_, a first entry with blank operators would match the initially empty strings
    // and be skipped, leaving its blank names out of the sets.
    if (added_ && lastFirst_ == op1 && lastSecond_ == op2)
        return;
    added_ = true;
    lastFirst_ = *first.emplace(op1).first;
    lastSecond_ = *second.emplace(op2).first;
}

OperatorNames operatorNames(contest& log)
{
    OperatorNames names;
    for (int i = 0; i < log.contactTotal(); ++i) {
        prefetchContact(log, i);
        names.add(*log.contactAt(i));
    }
    return names;
}
