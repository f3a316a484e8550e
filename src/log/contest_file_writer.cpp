#include "log/contest_file_writer.h"

#include "base/messages.h"
#include "log/station_details.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ContestFileWriter::ContestFileWriter(const std::string& target) : file_(target)
{
}

bool ContestFileWriter::begin()
{
    // The lock comes before the name, so a writer that finds the target busy reserves nothing.
    if (!lock_.take(file_.path(), LockKind::exclusive)) {
        showMessage(lock_.busy() ? beingWrittenText(file_.path())
                                 : "Cannot write " + file_.path() + ": " + std::strerror(lock_.error()));
        return false;
    }
    if (!file_.reserveName()) {
        showMessage("Cannot write " + file_.path() + ": " + file_.reason());
        lock_.release();
        return false;
    }
    return true;
}

void ContestFileWriter::keepDetails(const StationDetails& details)
{
    // The text is stored here, so details need not live until commit.
    details_ = details.text();
}

bool ContestFileWriter::commit()
{
    // The companion is written first and put in place only after the contest, so a failure of
    // either leaves both as they were.
    std::optional<SafeFile> companion;
    if (details_) {
        companion.emplace(stationDetailsPath(file_.path()));
        if (!companion->open()) {
            showMessage(failedWriteText(companion->path(), companion->error()));
            abandon();
            return false;
        }
        writeAll(companion->handle(), *details_); // a failure is noted for its commit
    }
    std::unique_ptr<SafeFile> replaced = holdReplaced();
    bool committed = file_.commit();
    // Its last name goes apart from the rename, taking the release of the old file with it.
    if (committed && replaced)
        release_ = std::jthread([old = std::move(replaced)] { old->abandon(); });
    replaced.reset(); // after a failure the target keeps its own name: only the second goes
    if (!committed)
        showMessage(failedWriteText(file_.path(), file_.error()));
    else if (companion && !companion->commit())
        showMessage(failedWriteText(companion->path(), companion->error()));
    lock_.release();
    return committed;
}

bool ContestFileWriter::build(const std::function<bool(int handle)>& write)
{
    if (!begin())
        return false;
    // O_EXCL makes the open fail if something already has this name, instead of writing into it.
    const int handle = ::open(buildPath().c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (handle < 0) {
        showMessage("Cannot write " + target() + ": " + std::strerror(errno));
        abandon();
        return false;
    }
    const bool written = write(handle);
    // Faults are noted by handle, so this one is fetched before close frees the number. It catches
    // a failed block write even when the callback returned true.
    const int fault = takeWriteFault(handle);
    ::close(handle);
    // A callback that returned false has already given its reason, so a second message is held
    // back.
    if (written && fault != 0)
        showMessage(failedWriteText(target(), fault));
    if (!written || fault != 0) {
        abandon();
        return false;
    }
    return commit();
}

std::unique_ptr<SafeFile> ContestFileWriter::holdReplaced()
{
    struct stat status {};
    if (::lstat(file_.path().c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return nullptr;
    // Named as a temporary of the target's, so that one left by a run that was killed goes with
    // the next write of the target.
    auto second = std::make_unique<SafeFile>(file_.path());
    if (!second->reserveName() || ::link(file_.path().c_str(), second->temporaryPath().c_str()) != 0)
        return nullptr;
    return second;
}

void ContestFileWriter::abandon()
{
    file_.abandon();
    lock_.release();
}
