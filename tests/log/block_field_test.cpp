// Reading a block's fields where they end: the field reader tests several bytes at once, so
// the bytes around a NUL and the field's place in the block must not change where it ends.

#include "log/block_codec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Fields of every length from 0 to 20, each at every offset from a word boundary, their bytes
// the ones a word's test could take for a NUL: 0x01 (below a NUL it borrows), 0x80 and 0xFF.
TEST(BlockField, EndsAtItsNulWhateverItsBytesAndPlace)
{
    const char fillers[] = {'\x01', '\x80', '\xFF', 'A'};
    for (char filler : fillers) {
        for (std::size_t lead = 0; lead < 8; ++lead) {
            for (std::size_t length = 0; length <= 20; ++length) {
                BlockBuffer block;
                block.begin();
                char* bytes = block.bytes();
                std::memset(bytes, filler, blockSize);
                std::memset(bytes, '\0', lead);
                bytes[lead + length] = '\0';
                bytes[lead + length + 1] = '\x01';
                block.cursor = static_cast<int>(lead);
                const std::string_view field = block.field(blockSize);
                EXPECT_EQ(field, std::string(length, filler)) << int(filler) << " " << lead << " " << length;
                EXPECT_EQ(block.cursor, static_cast<int>(lead + length + 1));
            }
        }
    }
}

// A field that runs into the block's end stops at the terminator, from any place, and the
// cursor then stands past the block.
TEST(BlockField, RunsToTheTerminatorWithoutANul)
{
    for (int from = 240; from <= blockSize; ++from) {
        BlockBuffer block;
        block.begin();
        block.cursor = from;
        EXPECT_EQ(block.field(blockSize).size(), static_cast<std::size_t>(blockSize - from)) << from;
        EXPECT_EQ(block.cursor, blockSize + 1);
        EXPECT_EQ(block.field(blockSize), "");
    }
}

} // namespace
