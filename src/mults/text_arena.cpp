/*
 * Packs texts one after another into 64 KiB blocks by moving free_ forward; the blocks themselves
 * never move, so earlier views hold until clear().
 */
#include "mults/text_arena.h"

#include <algorithm>

std::string_view text_arena::keep(std::string_view text)
{
    if (text.empty())
        return {};
    if (text.size() > blockSize) {
        // A block of its own; the current block stays in use.
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(text.size()));
        std::copy(text.begin(), text.end(), blocks_.back().get());
        return {blocks_.back().get(), text.size()};
    }
    // The old block's remainder is abandoned: with 10 bytes left, an 11-byte text starts a new
    // block.
    if (text.size() > left_) {
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(blockSize));
        free_ = blocks_.back().get();
        left_ = blockSize;
    }
    char* copy = free_;
    std::copy(text.begin(), text.end(), copy);
    free_ += text.size();
    left_ -= text.size();
    return {copy, text.size()};
}

void text_arena::clear()
{
    blocks_.clear();
    free_ = nullptr;
    left_ = 0;
}
