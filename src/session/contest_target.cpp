/*
 * Tests a name against the program's own files, the open slots and the file on disk, in that
 * order, stopping with a message at the first objection. theApp must exist.
 */
#include "session/contest_target.h"

#include "base/messages.h"
#include "exchange/working_set.h"
#include "log/contest.h"
#include "log/contest_file_probe.h"
#include "session/contest_app.h"

#include <cerrno>
#include <sys/stat.h>

bool refuseContestTarget(const std::string& name, const ProtoContest* own)
{
    ContestContext bare;
    contest settings(bare);
    if (isWorkingSetFile(settings, name)) {
        showMessage("Cannot write a contest onto a file the program reads: " + name);
        return true;
    }
    for (const ContestSlot* slot : theApp->slots) {
        if (slot->contest != own && TContestApp::slotHoldsFile(slot, name)) {
            showMessage("File " + name + " is already open!");
            return true;
        }
    }
    struct stat status {};
    // Only a missing file counts as a new name. Any other stat failure leaves the zeroed mode,
    // which fails the write test below and is refused.
    if (::stat(name.c_str(), &status) != 0 && errno == ENOENT)
        return false;
    if (!(status.st_mode & S_IWUSR)) {
        showMessage("File " + name + " is Read Only");
        return true;
    }
    if (!isContestFile(name)) {
        showMessage("Cannot replace " + name + ": not a contest file");
        return true;
    }
    return false;
}
