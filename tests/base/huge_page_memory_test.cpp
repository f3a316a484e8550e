#include "base/huge_page_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

// Runs of every size come whole, aligned to a run, apart from each other, and can be written
// through to their last byte; a list drawn from them through a monotonic resource works as
// any other.
TEST(HugePageMemory, GivesAlignedRunsThatHoldWhatWasAsked)
{
    huge_page_memory memory;
    const std::size_t sizes[] = {1, 4096, huge_page_memory::run, huge_page_memory::run + 1, 3 * huge_page_memory::run};
    std::vector<std::pair<void*, std::size_t>> taken;
    for (std::size_t size : sizes) {
        void* run = memory.allocate(size, 64);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(run) % huge_page_memory::run, 0u) << size;
        std::memset(run, 0xA5, size);
        for (const auto& [other, otherSize] : taken)
            EXPECT_TRUE(static_cast<char*>(run) + size <= other || static_cast<char*>(other) + otherSize <= run);
        taken.emplace_back(run, size);
    }
    for (const auto& [run, size] : taken)
        memory.deallocate(run, size, 64);

    std::pmr::monotonic_buffer_resource runs(huge_page_memory::run, &memory);
    std::pmr::vector<int> numbers(&runs);
    for (int i = 0; i < 1'000'000; ++i)
        numbers.push_back(i);
    EXPECT_EQ(numbers[999'999], 999'999);
}
