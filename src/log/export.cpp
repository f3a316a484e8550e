#include "log/export.h"

#include "base/messages.h"
#include "log/Contestapp.h"
#include "log/contest.h"
#include "mults/mult_entries.h"

namespace {

// Contact lines are built against the current log, so the exported contest is made current
// for the length of the export and the previous one restored after.
class CurrentForExport {
public:
    explicit CurrentForExport(contest& log) : previous_(currentContest) { currentContest = &log; }
    ~CurrentForExport() { currentContest = previous_; }
    CurrentForExport(const CurrentForExport&) = delete;
    CurrentForExport& operator=(const CurrentForExport&) = delete;

private:
    ProtoContest* previous_;
};

} // namespace

bool isDuplicate(const contest_contact& contact)
{
    return contact.callParts.valRes == CS_DUPLICATE;
}

int claimedPoints(const contest_contact& contact, const contest& log)
{
    if ((contact.flags & cfNonScoring) || isDuplicate(contact) || contact.score < 0)
        return 0;
    switch (log.scoring) {
    case 1:
        return 1;
    case 2:
        return contact.country && isUkCountry(*contact.country) ? 5 : 1;
    default:
        return contact.score;
    }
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

// After the user declines to edit, copies every contact up to the highest sent serial into a
// second contest file, then writes the target's header again with the number of contacts copied.
int writeContestCopy(contest& log, int handle)
{
    int last = log.maxSerialSent;
    // Editing the copy is not offered: OK abandons the export, Cancel writes the copy.
    if (askOkCancel("Contest", "Do you wish to edit the file?"))
        return -1;
    QZVParams target(handle, std::min(0, last), std::max(0, last));
    target.writeHeaderNow = true;
    log.writeHeader(&target);
    target.writeHeaderNow = false;
    for (int i = 0; i < log.contactTotal(); ++i)
        if (log.saveIfSelected(*log.contactAt(i), target))
            break;
    target.writeHeaderNow = true;
    log.writeHeader(&target);
    return 0;
}

int exportLog(contest& log, int handle, int kind)
{
    CurrentForExport current(log);
    switch (kind) {
    case ekListing:
        return writePlainListing(log, handle);
    case ekPrintListing:
        return writePrintListing(log, handle);
    case ekRsgbLog:
        return writeRsgbLog(log, handle);
    case ekSummary:
        return writeSummary(log, handle);
    case ekMultiplierLists:
        return writeMultiplierLists(log, handle);
    case ekContestCopy:
        return writeContestCopy(log, handle);
    case ekAdif:
        return writeAdif(log, handle);
    default:
        return -1;
    }
}
