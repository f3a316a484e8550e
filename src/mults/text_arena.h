#pragma once
// Texts kept for as long as the reference lists live, copied into large blocks: the country
// file brings tens of thousands of short keys, and an allocation for each would cost more
// than reading the file, at start-up and again at exit.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

class text_arena {
public:
    // A copy of the text that stays valid until clear() or the arena's end.
    std::string_view keep(std::string_view text);
    void clear();

private:
    static constexpr std::size_t blockSize = 64 * 1024;

    std::vector<std::unique_ptr<char[]>> blocks_;
    char* free_ = nullptr; // the unused rest of the last block
    std::size_t left_ = 0;
};
