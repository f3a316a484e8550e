#include "exchange/map/distinct_keys.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

namespace {

// Keys met again and again among new ones, past several regrowths of the table: each keeps the
// number it was given when first met, and new ones take the next.
TEST(DistinctKeys, NumbersKeysInTheOrderFirstMet)
{
    std::vector<std::uint64_t> firstMet;
    // Angles of a locator grid (low bits alike), small and zero keys, and keys one bit apart.
    for (int i = 0; i < 2000; ++i)
        firstMet.push_back(std::bit_cast<std::uint64_t>((i / 24.0 + 1 / 48.0) * 0.017453292519943295));
    for (std::uint64_t key = 0; key < 300; ++key)
        firstMet.push_back(key);
    for (int bit = 9; bit < 64; ++bit)
        firstMet.push_back(std::uint64_t{1} << bit);

    DistinctKeys keys;
    for (std::size_t i = 0; i < firstMet.size(); ++i) {
        ASSERT_EQ(keys.numberOf(firstMet[i]), i);
        ASSERT_EQ(keys.numberOf(firstMet[i / 2]), i / 2); // met again
        ASSERT_EQ(keys.size(), i + 1);
    }
    for (std::size_t i = 0; i < firstMet.size(); ++i)
        ASSERT_EQ(keys.numberOf(firstMet[i]), i);
    EXPECT_EQ(keys.size(), firstMet.size());
}

} // namespace
