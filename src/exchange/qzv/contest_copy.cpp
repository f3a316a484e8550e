// The contest-file export: a copy of the contest's contacts in a second contest file.

#include "base/messages.h"
#include "exchange/export_writers.h"
#include "log/contest.h"
#include "log/copy_target.h"

#include <algorithm>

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
        if (saveIfSelected(*log.contactAt(i), target))
            break;
    target.writeHeaderNow = true;
    log.writeHeader(&target);
    return 0;
}
