// The contest-file export: a copy of the contest's contacts in a second contest file.

#include "base/messages.h"
#include "exchange/export_writers.h"
#include "log/contest.h"
#include "log/copy_target.h"

#include <algorithm>
#include <limits>

namespace {

// Copies the contacts whose sent serials run from first (0: from the first entry) to last into
// the contest file at handle, between two writes of its header with the count copied.
void copyContacts(contest& log, int handle, int first, int last)
{
    QZVParams target(handle, first, last);
    target.writeHeaderNow = true;
    log.writeHeader(&target);
    target.writeHeaderNow = false;
    for (int i = 0; i < log.contactTotal(); ++i)
        if (saveIfSelected(*log.contactAt(i), target))
            break;
    target.writeHeaderNow = true;
    log.writeHeader(&target);
}

} // namespace

// After the user declines to edit, copies every contact up to the highest sent serial into a
// second contest file, then writes the target's header again with the number of contacts copied.
int writeContestCopy(contest& log, int handle)
{
    int last = log.maxSerialSent;
    // Editing the copy is not offered: OK abandons the export, Cancel writes the copy.
    if (askOkCancel("Contest", "Do you wish to edit the file?"))
        return -1;
    copyContacts(log, handle, std::min(0, last), std::max(0, last));
    return 0;
}

int writeWholeContest(contest& log, int handle)
{
    copyContacts(log, handle, 0, std::numeric_limits<int>::max());
    return 0;
}
