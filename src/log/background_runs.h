#pragma once
// The runs of blocks a run of bulk saves gathers, written to the file on a thread of its own
// while the saves go on, in the order handed over. The device's writeback of each run is
// started as soon as it is written, so the flush that ends the saves has little left to wait
// for. The thread starts with the first run handed over: a file of less than a run never has one.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory_resource>
#include <mutex>
#include <sys/types.h>
#include <thread>
#include <vector>

// How a run reaches the file: pwrite, unless a test puts a failing one in its place.
using RunWrite = ssize_t (*)(int handle, const void* bytes, std::size_t size, off_t offset);
// The function runs are written with from now on; nullptr for pwrite.
void setRunWrite(RunWrite write);

class BackgroundRuns {
public:
    BackgroundRuns() = default;
    // Waits for the runs handed over.
    ~BackgroundRuns();
    BackgroundRuns(const BackgroundRuns&) = delete;
    BackgroundRuns& operator=(const BackgroundRuns&) = delete;

    // Hands the bytes of run, which belong at offset of the file open as handle, to the thread,
    // leaving run an empty buffer of the same resource for the next run. Waits while the runs
    // not yet written already hold as much memory as is allowed.
    void write(int handle, std::pmr::vector<char>& run, long long offset);
    // Waits until every run handed over is in the file; the errno of the first write that
    // failed, 0 when none did.
    int wait();
    // The errno of the first write that failed so far, without waiting; 0 when none did.
    int failed();

private:
    struct Run {
        int handle;
        std::pmr::vector<char> bytes;
        long long offset;
    };
    void writeRuns();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Run> queue_;                     // handed over, not yet written; the first being written
    std::vector<std::pmr::vector<char>> spare_; // buffers written, kept for the runs to come
    int error_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};
