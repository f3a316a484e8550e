#include "log/background_runs.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Two runs waiting beside the one being written (and the one being gathered): the thread writes
// a run in a fraction of the time the saves take to gather one, so more would only hold memory.
constexpr std::size_t mostWaiting = 2;

std::atomic<RunWrite> runWrite{nullptr};

// The errno of the write of bytes at offset, 0 when they are all in the file.
int writeRun(int handle, const std::pmr::vector<char>& bytes, long long offset)
{
    const RunWrite write = runWrite.load();
    const char* at = bytes.data();
    std::size_t size = bytes.size();
    off_t place = static_cast<off_t>(offset);
    while (size > 0) {
        const ssize_t written = write ? write(handle, at, size, place) : ::pwrite(handle, at, size, place);
        if (written <= 0)
            return written < 0 && errno != 0 ? errno : EIO;
        at += written;
        size -= static_cast<std::size_t>(written);
        place += written;
    }
    // Only started: a failure of the writeback is the final flush's to report.
    ::sync_file_range(handle, static_cast<off_t>(offset), static_cast<off_t>(bytes.size()), SYNC_FILE_RANGE_WRITE);
    return 0;
}

} // namespace

void setRunWrite(RunWrite write)
{
    runWrite.store(write);
}

BackgroundRuns::~BackgroundRuns()
{
    if (!thread_.joinable())
        return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void BackgroundRuns::write(int handle, std::pmr::vector<char>& run, long long offset)
{
    std::unique_lock lock(mutex_);
    if (!thread_.joinable())
        thread_ = std::thread([this] { writeRuns(); });
    changed_.wait(lock, [this] { return queue_.size() < mostWaiting + 1; });
    std::pmr::vector<char> next(run.get_allocator());
    if (!spare_.empty()) {
        next = std::move(spare_.back()); // of the same resource: the buffer itself moves
        spare_.pop_back();
    }
    queue_.push_back({handle, std::move(run), offset});
    run = std::move(next);
    lock.unlock();
    changed_.notify_all();
}

int BackgroundRuns::wait()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty(); });
    return error_;
}

int BackgroundRuns::failed()
{
    std::lock_guard lock(mutex_);
    return error_;
}

void BackgroundRuns::writeRuns()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty())
            return;
        // Only this thread takes runs off the queue, and a deque keeps its elements in place
        // as others are added: the run stays where it is while written.
        Run& run = queue_.front();
        lock.unlock();
        const int error = writeRun(run.handle, run.bytes, run.offset);
        lock.lock();
        if (error != 0 && error_ == 0)
            error_ = error;
        run.bytes.clear();
        spare_.push_back(std::move(run.bytes));
        queue_.pop_front();
        changed_.notify_all();
    }
}
