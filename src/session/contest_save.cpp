#include "session/contest_save.h"

#include "base/messages.h"
#include "base/safe_file.h"
#include "exchange/export_writers.h"
#include "log/contest.h"
#include "log/contest_file_writer.h"
#include "session/contest_app.h"
#include "session/contest_target.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Writes the contest into the writer's new file; false after a message.
bool writeContestInto(contest& log, const ContestFileWriter& writer)
{
    const int handle = ::open(writer.buildPath().c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (handle < 0) {
        showMessage("Cannot write " + writer.target() + ": " + std::strerror(errno));
        return false;
    }
    writeWholeContest(log, handle);
    const int fault = takeWriteFault(handle);
    ::close(handle);
    if (fault != 0) {
        showMessage(failedWriteText(writer.target(), fault));
        return false;
    }
    return true;
}

} // namespace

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
    if (!writer.begin() || !writeContestInto(*log, writer) || !writer.commit())
        return false;
    const int slot = theApp->slotOf(log);
    theApp->closeCurrent();
    return theApp->openLog(path, false, false, true, slot);
}
