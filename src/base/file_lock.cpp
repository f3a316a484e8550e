/*
 * Makes processes take turns on a file by means of flock on a lock file beside it. take first
 * drops any lock this object holds, then opens the lock file and tries until it succeeds, fails
 * outright or runs out of time. Closing the descriptor gives the lock up; the lock file itself
 * stays on disk.
 */
#include "base/file_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

// logs/may.txt gives logs/.may.txt.lock; a name without a slash just gets the dot and the ending.
std::string lockFileName(const std::string& target)
{
    const std::size_t slash = target.rfind('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    return target.substr(0, start) + "." + target.substr(start) + ".lock";
}

std::string beingWrittenText(const std::string& path)
{
    return path + " is being written by another process";
}

bool FileLock::take(const std::string& target, LockKind kind, std::chrono::milliseconds wait)
{
    release();
    busy_ = false;
    error_ = 0;
    handle_ = ::open(lockFileName(target).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (handle_ < 0) {
        error_ = errno;
        return false;
    }
    const int operation = (kind == LockKind::shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    const auto giveUp = std::chrono::steady_clock::now() + wait;
    // Polled rather than blocking, so that a process that never lets go cannot hang this one.
    while (::flock(handle_, operation) != 0) {
        if (errno == EINTR)
            continue;
        busy_ = errno == EWOULDBLOCK;
        if (!busy_ || std::chrono::steady_clock::now() >= giveUp) {
            // Kept before release, whose close may change errno.
            error_ = errno;
            release();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void FileLock::release()
{
    if (handle_ >= 0)
        ::close(handle_);
    // With -1 here a second release, or the destructor after one, does nothing.
    handle_ = -1;
}
