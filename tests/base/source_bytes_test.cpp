#include "base/input_file.h"
#include "base/source_bytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>

// Bytes kept across each growth, from a small buffer into a huge-page run and on, and handed
// over whole by a move; a file of megabytes reads back byte for byte.
TEST(SourceBytes, KeepsWhatItHoldsAsItGrowsAndMoves)
{
    const std::string small = "240601;1200;G4AAA";
    SourceBytes bytes(small);
    EXPECT_EQ(std::string_view(bytes), small);
    for (std::size_t size : {std::size_t{100}, std::size_t{3} << 20, std::size_t{7} << 20}) {
        const std::size_t before = bytes.size();
        bytes.resize(size);
        for (std::size_t i = before; i < size; ++i)
            bytes.data()[i] = static_cast<char>('a' + i % 26);
        EXPECT_EQ(std::string_view(bytes).substr(0, small.size()), small) << size;
        EXPECT_EQ(bytes.data()[size - 1], static_cast<char>('a' + (size - 1) % 26)) << size;
    }
    SourceBytes moved(std::move(bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(moved.size(), std::size_t{7} << 20);
    moved.resize(5);
    EXPECT_EQ(std::string_view(moved), "24060");

    const std::string path = ::testing::TempDir() + "source_bytes_test.txt";
    std::string written;
    for (int i = 0; written.size() < (std::size_t{3} << 20); ++i)
        written += std::to_string(i) + ";G4AAA;IO91WM\n";
    std::ofstream(path, std::ios::binary) << written;
    SourceBytes read;
    int error = 0;
    ASSERT_EQ(readInputFile(path, read, error), InputFault::none);
    EXPECT_TRUE(std::string_view(read) == written);
    std::remove(path.c_str());
}
