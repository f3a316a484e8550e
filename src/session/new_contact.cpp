/*
 * Fills a new contact's time and reports from the contest's log.
 */
#include "session/new_contact.h"

#include "base/text.h"
#include "log/contest.h"

contest_contact newTypedContact(contest& log)
{
    contest_contact fresh(log);
    const int last = log.contactTotal() - 2; // the blank entry is the last
    // With only the blank entry, last is -1 and dtg(true) is used.
    fresh.when = last >= 0 ? log.contactAt(last)->when : dtg(true);
    const char* report = trimBoth(fresh.mode) == "A1A" ? "599" : "59";
    fresh.rstSent = report;
    fresh.rstRcvd = report;
    return fresh;
}
