#include "exchange/edi/edi_claimed_scoring.h"

#include "base/leading_number.h"
#include "base/locator.h"
#include "base/text.h"
#include "geo/iaru_distance.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t locatorField = 9;
constexpr std::size_t pointsField = 10;

std::size_t hashOf(std::uint64_t key)
{
    // Fibonacci hashing: the high bits of the product mix every byte of the key.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32);
}

} // namespace

void ClaimedScoring::onHeaderValue(std::string_view key, std::string_view value, int)
{
    if (compareNoCase(key, "PWWLo") == 0) {
        setHome(home_, trimBoth(value));
        slots_.clear();
        taken_ = 0;
    }
}

ClaimedScoring::Reckoned ClaimedScoring::reckon(std::string_view locator) const
{
    double longitude = 0;
    double latitude = 0;
    if (locToLatLong(locator, longitude, latitude) != LOC_OK)
        return {};
    double km = 0;
    int bearing = 0;
    distanceBearing(home_, true, 1, longitude, latitude, km, bearing);
    return {true, static_cast<int>(km),
            iaruPoints(iaruDistanceKm(home_.homeLongitude, home_.homeLatitude, longitude, latitude))};
}

ClaimedScoring::Reckoned ClaimedScoring::reckoned(std::string_view locator)
{
    // Entries work the same squares again and again: their distances are reckoned once. A text
    // too long for a word is reckoned each time; a locator is at most eight characters.
    if (locator.size() > sizeof(std::uint64_t))
        return reckon(locator);
    std::uint64_t key = 0;
    if (!locator.empty())
        std::memcpy(&key, locator.data(), locator.size());
    const auto size = static_cast<std::uint8_t>(locator.size() + 1);
    if (2 * (taken_ + 1) > slots_.size()) {
        std::vector<Slot> old(std::max<std::size_t>(64, 2 * slots_.size()));
        old.swap(slots_);
        taken_ = 0;
        for (const Slot& slot : old)
            if (slot.size != 0)
                place(slot);
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hashOf(key) & mask;; at = (at + 1) & mask) {
        Slot& slot = slots_[at];
        if (slot.size == size && slot.key == key)
            return slot.reckoned;
        if (slot.size == 0) {
            slot = {key, size, reckon(locator)};
            ++taken_;
            return slot.reckoned;
        }
    }
}

void ClaimedScoring::place(const Slot& slot)
{
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hashOf(slot.key) & mask;
    while (slots_[at].size != 0)
        at = (at + 1) & mask;
    slots_[at] = slot;
    ++taken_;
}

void ClaimedScoring::onRecord(const std::vector<std::string_view>& fields, int)
{
    if (!home_.homeValid || fields.size() <= pointsField)
        return;
    const int claimed = leadingInt(fields[pointsField]);
    if (claimed <= 0)
        return;
    const Reckoned distances = reckoned(trimBothView(fields[locatorField]));
    if (!distances.located)
        return;
    kmMatches_ += claimed == distances.km;
    iaruMatches_ += claimed == distances.iaruPoints;
}
