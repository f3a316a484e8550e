#pragma once
// Bulk saves of a contest file, for a run of saves such as an import, where each save writes
// its block and rewrites the header: the header is held in memory and written once, when the
// run ends, so each save costs one plain write. Nothing is reserved ahead, so the file never
// grows beyond what its blocks need, and nothing is mapped, so a file cut short by another
// program is a reported write error, not a signal.

#include <array>

class BulkSaves {
public:
    BulkSaves() = default;
    BulkSaves(const BulkSaves&) = delete;
    BulkSaves& operator=(const BulkSaves&) = delete;

    // Starts holding the header of the file open as handle; a read-only or absent file has
    // every block written as ever.
    void begin(int handle, bool readOnly);
    bool running() const { return handle_ >= 0; }
    // Holds block n when it is the header of the file open as handle; false when the block is
    // to be written as ever.
    bool copy(int handle, int n, const char* bytes);
    // Notes that the file, were it written plainly, would now reach at least end bytes.
    void reached(long long end);
    // Ends the run: writes the header held and flushes the file to disk; false after
    // "bad reply from write!" when that failed.
    bool end(int handle, bool readOnly);

private:
    int handle_ = -1;               // the file while the run lasts; else -1
    bool held_ = false;             // header_ holds a header not yet written
    std::array<char, 256> header_{}; // the last header saved
};
