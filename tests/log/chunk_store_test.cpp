#include "log/chunk_store.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// As large as a contact, so that the store outgrows its first run of memory into chunks of
// their own.
struct Counted {
    explicit Counted(int n, int& alive) : value(n), live(alive) { ++live; }
    ~Counted() { --live; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    int value;
    int& live;
    std::array<char, 184> padding{};
};

} // namespace

TEST(ChunkStore, ObjectsStayInPlaceAndAreDestroyedOnceAcrossAllChunks)
{
    int alive = 0;
    ChunkStore<Counted> store;
    // Reserved for fewer than it then holds, which takes its first chunks from one run; without;
    // for as many as it holds, from several runs; and for many more, a bound of which it uses
    // a part.
    for (const std::size_t reserved : {100u, 0u, 30'000u, 1'000'000u}) { // a cleared store is used again
        store.reserve(reserved);
        std::vector<const Counted*> where;
        for (int i = 0; i < 30'000; ++i)
            where.push_back(&store.emplace(i, alive));
        store.dropLast();
        EXPECT_EQ(alive, 29'999);
        EXPECT_EQ(&store.emplace(-1, alive), where.back()); // the dropped room is used again
        for (int i = 0; i + 1 < 30'000; ++i)
            ASSERT_EQ(where[std::size_t(i)]->value, i);
        EXPECT_EQ(store.size(), 30'000u);
        store.clear();
        EXPECT_EQ(alive, 0);
        EXPECT_EQ(store.size(), 0u);
    }
}
