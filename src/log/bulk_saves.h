#pragma once
// Bulk saves of a contest file, for a run of saves such as an import, where each save writes
// its block and rewrites the header: the blocks are gathered in memory and written a run at a
// time, the header once at the end. Room is reserved in the file before a block is gathered,
// a little ahead and in proportion to what the file already holds, so a gathered block cannot
// fail to be written for want of space; a block without room is written as ever, and its
// failure reported with it. Nothing is mapped, so a file cut short by another program is no
// signal. A full run is written on a thread of its own (log/background_runs.h) while the next
// is gathered; a failure is reported at the end, as for a run written there.

#include "base/huge_page_memory.h"
#include "log/background_runs.h"

#include <array>
#include <memory_resource>
#include <string>
#include <vector>

class BulkSaves {
public:
    BulkSaves() = default;
    BulkSaves(const BulkSaves&) = delete;
    BulkSaves& operator=(const BulkSaves&) = delete;

    // Starts gathering the blocks of the file open as handle; a read-only or absent file has
    // every block written as ever.
    void begin(int handle, bool readOnly);
    bool running() const { return handle_ >= 0; }
    // Gathers block n of the file open as handle, reserving room first when needed; false when
    // the block is to be written as ever.
    bool copy(int handle, int n, const char* bytes);
    // Notes that the file, were it written plainly, would now reach at least end bytes.
    void reached(long long end);
    // Ends the run: writes what is gathered, cuts the room not used and flushes the file to
    // disk; false after "Failed to write FILE: REASON" when that failed.
    bool end(int handle, bool readOnly, const std::string& fileName);

private:
    int handle_ = -1;                      // the file while the run lasts; else -1
    int room_ = 0;                         // blocks below this have room reserved in the file
    bool reserving_ = true;                // false once a reservation failed: blocks are written as ever
    bool lost_ = false;                    // a gathered run could not be written
    int lostError_ = 0;                    // the errno of the first run lost
    long long length_ = 0;                 // the file's length as plain writes would have left it
    int first_ = 0;                        // the block number of run_'s first block
    huge_page_memory pages_;               // run_'s room: a page fault for the mebibyte, not 256
    std::pmr::vector<char> run_{&pages_};  // blocks first_, first_ + 1 ... gathered in order
    bool headerHeld_ = false;              // header_ holds a header not yet written
    std::array<char, 256> header_{};       // the last header saved
    std::unique_ptr<BackgroundRuns> runs_; // the full runs handed over while this run lasts; or null

    bool roomFor(int n);
    // Writes the gathered blocks, after those handed over; false when a write failed.
    bool flushRun();
    // Hands the full run over to be written while the next is gathered; false, once the runs
    // handed over are written, when one of them failed: blocks are then written as ever.
    bool handOverRun();
    // Waits for the runs handed over, noting a failure of theirs as a run lost.
    void awaitRuns();
    void lose(int error);
};
