#pragma once
// Numbers the distinct keys met, in the order first met. A map's tens of thousands of stations
// lie on a few hundred latitudes, longitudes and squares: what each needs is worked out once,
// for its number.

#include <cstdint>
#include <vector>

class DistinctKeys {
public:
    // The key's number: a new key takes the next one, size() before it came.
    std::uint32_t numberOf(std::uint64_t key);
    std::uint32_t size() const { return count_; }

private:
    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t number = 0; // one more than the key's; 0 for an empty slot
    };
    void grow();
    std::uint32_t& numberIn(std::vector<Slot>& slots, std::uint64_t key) const;

    std::vector<Slot> slots_; // open-addressed, a power of two, never half full
    int shift_ = 0;           // 64 less the slots' bits
    std::uint32_t count_ = 0;
};
