/*
 * Works out what a contact claims and which operators took part, for the exports to share.
 */
#include "exchange/report.h"

#include "log/contest.h"
#include "log/scoring_scheme.h"

bool isDuplicate(const contest_contact& contact)
{
    return contact.callParts.valRes == CS_DUPLICATE;
}

// The zero cases come before the scheme, so a duplicate claims 0 even where a contact counts 1.
int claimedPoints(const contest_contact& contact, const contest& log)
{
    if ((contact.flags & cfNonScoring) || isDuplicate(contact) || contact.score < 0)
        return 0;
    return schemePoints(log.scoring, contact);
}

OperatorNames operatorNames(contest& log)
{
    OperatorNames names;
    for (int i = 0; i < log.contactTotal(); ++i) {
        const log_contact& entry = *log.contactAt(i);
        names.first.insert(entry.op1);
        names.second.insert(entry.op2);
    }
    return names;
}
