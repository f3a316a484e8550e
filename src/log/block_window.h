#pragma once
// Blocks of a file read ahead, many at one call, for a pass that reads them in order: opening a
// contest reads tens of thousands of blocks, and one system call each would cost more than
// decoding them.

#include <cstddef>
#include <memory>

class BlockWindow {
public:
    // Copies block n (256 bytes at n * 256) into out, reading ahead from it when the window does
    // not hold it. Returns the bytes delivered: fewer than 256 where the file ends, -1 when the
    // handle cannot be read at an offset.
    int copy(int handle, int n, char* out);
    // Forgets the bytes held and frees the window.
    void release();

private:
    std::unique_ptr<char[]> bytes_;
    long long first_ = 0;  // file offset of bytes_[0]
    std::size_t held_ = 0; // bytes read into bytes_
};
