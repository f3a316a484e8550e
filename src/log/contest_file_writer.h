#pragma once
// The one way a contest file is made or replaced. The new contest is built complete in a
// temporary file beside the target, flushed and renamed over the target only when complete,
// so that what was at the target stays as it was after any failure, kill or signal. The
// target's lock is held throughout, so a second writer, or a reader, never sees it half-made.

#include "base/file_lock.h"
#include "base/safe_file.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

struct StationDetails;

class ContestFileWriter {
public:
    explicit ContestFileWriter(const std::string& target);

    // Takes the target's lock and settles the file to build in. False after a message:
    // "FILE is being written by another process", or why the file cannot be written.
    bool begin();
    // The file to build the contest in, which the caller creates exclusively.
    const std::string& buildPath() const { return file_.temporaryPath(); }
    const std::string& target() const { return file_.path(); }
    // The station details to put beside the contest (log/station_details.h) when it is
    // committed; the companion file is then replaced with the contest file.
    void keepDetails(const StationDetails& details);
    // Flushes the built file, renames it over the target and lets go of the lock. False after
    // a message; the target (and its companion file) is untouched then and the built file gone.
    // The file replaced is let go of on a thread of its own, which the writer waits for when
    // it goes: the release of a large file's pages and blocks need not be waited for at once.
    bool commit();
    // The whole of it for a contest written through a handle: begin, create the file to build in,
    // write (false when it has said why it gave up), then commit. False after a message; the
    // target is untouched then.
    bool build(const std::function<bool(int handle)>& write);
    // Removes the built file and lets go of the lock; the target is untouched. The destructor
    // does this unless commit succeeded.
    void abandon();

private:
    SafeFile file_;
    FileLock lock_;
    std::optional<std::string> details_; // the companion file's text, when kept
    std::jthread release_;               // lets go of the file replaced, after a commit

    // A second name for the target's file while it is replaced, under which it is removed
    // afterwards; null when there is no file to replace or it cannot have one.
    std::unique_ptr<SafeFile> holdReplaced();
};
