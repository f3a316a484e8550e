#pragma once
// Bulk saves of a contest file, for a run of saves such as an import, where each save writes
// its block and rewrites the header: the blocks are then copied into a shared mapping of the
// file, where they are the kernel's as soon as they are copied, as after a write, without a
// system call each. Room is reserved ahead in steps, so a copy cannot fail for want of space;
// a block without room is written as ever.

class BulkSaves {
public:
    BulkSaves() = default;
    BulkSaves(const BulkSaves&) = delete;
    BulkSaves& operator=(const BulkSaves&) = delete;

    // Maps the file open as handle; without the mapping (read-only, no file, or a failure)
    // every block is written as ever.
    void begin(int handle, bool readOnly);
    bool running() const { return mapped_ != nullptr; }
    // Copies block n into the mapping of the file open as handle, reserving room first when
    // needed; false when the block is to be written as ever.
    bool copy(int handle, int n, const char* bytes);
    // Notes that the file, were it written plainly, would now reach at least end bytes.
    void reached(long long end);
    // Ends the run: cuts the room not used and flushes the file to disk; false after
    // "bad reply from write!" when that failed.
    bool end(int handle, bool readOnly);

private:
    char* mapped_ = nullptr; // the file's blocks while bulk saves run; else nullptr
    int room_ = 0;           // blocks below this have room reserved in the file
    long long length_ = 0;   // the file's length as plain writes would have left it

    // True when block n can be copied into the mapping, reserving room first when needed.
    bool roomFor(int handle, int n);
};
