#include "geo/distance_memo.h"

#include <bit>
#include <cmath>

namespace {

constexpr std::size_t tableSlots = 1024; // a power of two
// The bits of a NaN: only finite angles are kept, so no angle asked for has them.
constexpr std::uint64_t emptyAngle = 0x7FF8'0000'0000'0001ull;

std::size_t homeSlot(std::uint64_t angle)
{
    return static_cast<std::size_t>((angle * 11400714819323198485ull) >> (64 - std::countr_zero(tableSlots)));
}

} // namespace

template <class Work>
angle_trig distance_memo::trig_table::of(double angle, Work work)
{
    if (!std::isfinite(angle))
        return work(angle);
    if (slots_.empty())
        slots_.assign(tableSlots, Kept{emptyAngle, {}});
    const auto bits = std::bit_cast<std::uint64_t>(angle);
    std::size_t i = homeSlot(bits);
    // Never full, so the probe ends at an empty slot if not at the angle.
    while (slots_[i].angle != bits && slots_[i].angle != emptyAngle)
        i = (i + 1) % tableSlots;
    if (slots_[i].angle == bits)
        return slots_[i].trig;
    const angle_trig trig = work(angle);
    if (4 * (kept_ + 1) <= 3 * tableSlots) {
        slots_[i] = {bits, trig};
        ++kept_;
    }
    return trig;
}

void distance_memo::trig_table::clear()
{
    slots_.clear();
    kept_ = 0;
}

void distance_memo::distanceBearing(const home_position& home, bool allowMicrowaveLocs, int sameSquareScore,
                                    double longitude, double latitude, double& km, int& bearing)
{
    // The longitudes' values depend on the home's longitude.
    if (const auto homeLongitude = std::bit_cast<std::uint64_t>(home.homeLongitude); homeLongitude != homeLongitude_) {
        longitudes_.clear();
        homeLongitude_ = homeLongitude;
    }
    const point_trig trig{latitudes_.of(latitude, [](double angle) { return latitudeTrig(angle); }),
                          longitudes_.of(longitude, [&](double angle) { return longitudeTrig(home, angle); })};
    ::distanceBearing(home, allowMicrowaveLocs, sameSquareScore, longitude, latitude, trig, km, bearing);
}
