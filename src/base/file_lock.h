#pragma once
// Advisory locks between the processes that write and read one file. The lock is taken on a
// lock file beside the target (".NAME.lock"), not on the target itself, because a writer
// replaces the target by renaming a new file over it: a lock on the old file would not stop
// a second writer that opened the new one.

#include <chrono>
#include <string>

enum class LockKind { shared, exclusive };

class FileLock {
public:
    FileLock() = default;
    ~FileLock() { release(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // How long take waits for another process's lock before giving up.
    static constexpr std::chrono::milliseconds defaultWait{1500};

    // Takes the lock of target, waiting up to wait while another process holds a conflicting
    // one. False when it is still held then (busy() is true) or the lock file could not be
    // made (busy() is false, error() its errno).
    bool take(const std::string& target, LockKind kind, std::chrono::milliseconds wait = defaultWait);
    void release();

    bool held() const { return handle_ >= 0; }
    bool busy() const { return busy_; }
    int error() const { return error_; }

private:
    int handle_ = -1;
    bool busy_ = false;
    int error_ = 0;
};

// The lock file that guards target.
std::string lockFileName(const std::string& target);
// The message when another process holds the lock of path.
std::string beingWrittenText(const std::string& path);
