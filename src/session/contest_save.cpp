/*
 * Checks the target, writes the current contest whole through the writer, and only then closes it
 * and opens the result in the same slot.
 */
#include "session/contest_save.h"

#include "base/messages.h"
#include "base/safe_file.h"
#include "exchange/export_writers.h"
#include "log/contest.h"
#include "log/contest_file_writer.h"
#include "session/contest_app.h"
#include "session/contest_target.h"

bool saveCurrentContest(std::string path)
{
    contest* log = currentContestLog();
    if (!log || !theApp)
        return false;
    if (isReadOnlyFile(path)) {
        showMessage("File is Read Only");
        return false;
    }
    if (refuseContestTarget(path, log))
        return false;
    ContestFileWriter writer(path);
    writer.keepDetails(log->station);
    if (!writer.build([log](int handle) { return writeWholeContest(*log, handle) == 0; }))
        return false;
    // Taken before closing, since closeCurrent frees the slot and deletes log.
    const int slot = theApp->slotOf(log);
    theApp->closeCurrent();
    return theApp->openLog(path, false, false, true, slot);
}
