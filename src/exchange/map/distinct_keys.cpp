#include "exchange/map/distinct_keys.h"

#include <bit>

namespace {

constexpr std::size_t firstSlots = 256;

} // namespace

std::uint32_t DistinctKeys::numberOf(std::uint64_t key)
{
    if (2 * (std::size_t(count_) + 1) > slots_.size())
        grow();
    std::uint32_t& number = numberIn(slots_, key);
    if (number == 0)
        number = ++count_;
    return number - 1;
}

// The number of key's slot in slots, or of the empty slot where it belongs (with its key set).
std::uint32_t& DistinctKeys::numberIn(std::vector<Slot>& slots, std::uint64_t key) const
{
    const std::size_t mask = slots.size() - 1;
    // Fibonacci hashing: the high bits of the product mix every bit of the key, as the low
    // bits of an angle's or a text's do not.
    std::size_t i = static_cast<std::size_t>((key * 0x9E37'79B9'7F4A'7C15ull) >> shift_);
    while (slots[i].number != 0 && slots[i].key != key)
        i = (i + 1) & mask;
    slots[i].key = key;
    return slots[i].number;
}

void DistinctKeys::grow()
{
    std::vector<Slot> larger(slots_.empty() ? firstSlots : 2 * slots_.size());
    shift_ = 64 - std::countr_zero(larger.size());
    for (const Slot& slot : slots_)
        if (slot.number != 0)
            numberIn(larger, slot.key) = slot.number;
    slots_ = std::move(larger);
}
