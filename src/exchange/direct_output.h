#pragma once
// The large pieces of an export written past the page cache: copying tens of megabytes into
// cached pages, and dropping those of the file the export replaces, cost more than building the
// text. Used only where it cannot go wrong: a regular file, not appending, at a block boundary,
// on a file system that takes direct writes; a direct write refused for any reason is left to
// the ordinary write, which reports a real failure as always.

#include <cstddef>
#include <string_view>

class DirectOutput {
public:
    // The size of the blocks written; offsets and lengths are multiples of it.
    static constexpr std::size_t block = 4096;

    // Switches the handle to direct writes when it may; capacity is the most a piece holds.
    DirectOutput(int handle, std::size_t capacity);
    // Switches the handle back to ordinary writes.
    ~DirectOutput();
    DirectOutput(const DirectOutput&) = delete;
    DirectOutput& operator=(const DirectOutput&) = delete;

    // Writes the whole blocks at the front of bytes; returns how many bytes it wrote, fewer
    // than those blocks (0 at worst) when direct writes are off or were refused.
    std::size_t writeBlocks(std::string_view bytes);
    // Whether the handle is taking direct writes.
    bool active() const { return flags_ >= 0; }

private:
    void stop();

    int handle_;
    int flags_ = -1; // the handle's flags before; -1 when direct writes are off
    std::size_t capacity_;
    char* aligned_ = nullptr; // direct writes take their bytes from memory aligned to a block
};
