#include "log/bulk_saves.h"

#include "base/messages.h"
#include "base/safe_file.h"
#include "log/block_codec.h"
#include "log/contacts.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

static_assert(blockSize == 256, "BulkSaves holds one block as its header");

// Blocks are written a mebibyte at a time: few calls, little held in memory.
constexpr std::size_t runLimit = 4096 * blockSize;
// Room is reserved at least this many blocks ahead, and an eighth of the file beyond that: few
// calls, and never much more than the file will need.
constexpr int leastAhead = 16;

} // namespace

void BulkSaves::begin(int handle, bool readOnly)
{
    if (running() || handle < 0 || readOnly)
        return;
    struct stat status {};
    if (::fstat(handle, &status) != 0)
        return;
    handle_ = handle;
    room_ = 0;
    reserving_ = true;
    length_ = status.st_size;
    lost_ = false;
    lostError_ = 0;
    first_ = 0;
    run_.clear();
    // Room for a whole run at once: each regrowth would copy the blocks into new pages.
    run_.reserve(runLimit);
    headerHeld_ = false;
}

bool BulkSaves::copy(int handle, int n, const char* bytes)
{
    if (!running() || handle != handle_)
        return false;
    if (n == 0) {
        std::memcpy(header_.data(), bytes, blockSize);
        headerHeld_ = true;
        return true;
    }
    const int runEnd = first_ + static_cast<int>(run_.size() / blockSize);
    if (n >= first_ && n < runEnd) {
        std::memcpy(run_.data() + static_cast<std::size_t>(n - first_) * blockSize, bytes, blockSize);
        return true;
    }
    // Gathered out of order, a block could be overwritten by an older copy: it is written now.
    if (!run_.empty() && n != runEnd) {
        if (!flushRun())
            return false;
    } else if (run_.size() >= runLimit && !handOverRun()) {
        return false;
    }
    if (!roomFor(n))
        return false;
    if (run_.empty())
        first_ = n;
    run_.insert(run_.end(), bytes, bytes + blockSize);
    reached(static_cast<long long>(n + 1) * blockSize);
    return true;
}

void BulkSaves::reached(long long end)
{
    if (running())
        length_ = std::max(length_, end);
}

bool BulkSaves::roomFor(int n)
{
    if (n < room_)
        return true;
    if (!reserving_ || n < 0 || n > maxContactBlock)
        return false;
    const int room = std::min(n + leastAhead + n / 8, maxContactBlock + 1);
    // Reserved from where the last reservation ended (the first from the start), so no hole
    // before the block is left to fill on a write, and no range is reserved twice.
    const off_t from = static_cast<off_t>(room_) * blockSize;
    if (::fallocate(handle_, 0, from, static_cast<off_t>(room) * blockSize - from) != 0) {
        // From here each block is written as ever, so a failure is reported with its block.
        reserving_ = false;
        flushRun();
        return false;
    }
    room_ = room;
    return true;
}

bool BulkSaves::flushRun()
{
    // In the file's order: a block written again must not be overwritten by an older copy.
    awaitRuns();
    const int fault = writeAllAt(handle_, {run_.data(), run_.size()}, static_cast<long long>(first_) * blockSize);
    run_.clear();
    // Blocks already taken as saved are lost: the run's end reports it.
    if (fault)
        lose(fault);
    return fault == 0;
}

bool BulkSaves::handOverRun()
{
    if (!runs_)
        runs_ = std::make_unique<BackgroundRuns>();
    runs_->write(handle_, run_, static_cast<long long>(first_) * blockSize);
    run_.reserve(runLimit);
    if (runs_->failed() == 0)
        return true;
    awaitRuns();
    return false;
}

void BulkSaves::awaitRuns()
{
    if (!runs_)
        return;
    if (const int error = runs_->wait())
        lose(error);
}

void BulkSaves::lose(int error)
{
    if (!lost_)
        lostError_ = error;
    lost_ = true;
}

bool BulkSaves::end(int handle, bool readOnly, const std::string& fileName)
{
    bool flushed = true;
    if (running()) {
        flushed = flushRun() && !lost_;
        runs_.reset();
        if (headerHeld_)
            flushed = writeAllAt(handle_, {header_.data(), blockSize}, 0) == 0 && flushed;
        // The room reserved ahead goes: the file ends where its blocks end.
        if (room_ > 0 && ::ftruncate(handle_, static_cast<off_t>(length_)) != 0)
            flushed = false;
        handle_ = -1;
    }
    if (handle >= 0 && !readOnly && ::fdatasync(handle) != 0)
        flushed = false;
    if (!flushed) {
        // A lost run is the first failure, whatever failed after it.
        const int error = lost_ && lostError_ != 0 ? lostError_ : errno;
        noteWriteFault(handle, error); // for the writer that puts the file in place
        showMessage(failedWriteText(fileName, error));
    }
    return flushed;
}
