#include "log/dupsheet.h"

#include "base/text.h"
#include "log/contacts.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// A part of the base call, its bytes up to the NUL in a word, letters upper-cased: a parsed call
// holds letters and digits only, and a letter's case is its 0x20 bit (digits lack the 0x40 one).
template <std::size_t Capacity>
std::uint32_t foldedPart(const FixedText<Capacity>& part)
{
    static_assert(Capacity <= 4);
    std::uint32_t word = 0; // the first character in the low byte
    if constexpr (std::endian::native == std::endian::little)
        std::memcpy(&word, part.data(), Capacity);
    else
        for (std::size_t i = 0; i < Capacity; ++i)
            word |= std::uint32_t{static_cast<unsigned char>(part[i])} << (8 * i);
    // The lowest byte flagged is the first NUL (the flags can be wrong only above it).
    if (const std::uint32_t nuls = (word - 0x01010101u) & ~word & 0x80808080u)
        word &= (std::uint32_t{1} << (std::countr_zero(nuls) & ~7)) - 1;
    return word & ~((word & 0x40404040u) >> 1);
}

} // namespace

bool sameBaseCall(const contest_contact& a, const contest_contact& b)
{
    return compareNoCase(a.callParts.prefixLetters, b.callParts.prefixLetters) == 0 &&
           compareNoCase(a.callParts.number, b.callParts.number) == 0 &&
           compareNoCase(a.callParts.suffix, b.callParts.suffix) == 0;
}

dupsheet::dupsheet(std::size_t expected)
{
    byKey_.reserve(expected);
    links_.reserve(expected);
    // Three slots for every two entries keep the probes short when every call is new.
    byBase_.resize(std::max<std::size_t>(64, expected + expected / 2));
}

std::uint32_t dupsheet::keyAt(std::uint32_t link) const
{
    return links_[link].entry->key;
}

std::vector<std::uint32_t>::const_iterator dupsheet::firstNotBelow(std::uint32_t key) const
{
    // A pass adds in key order: past the last key there is nothing to search, and its scoring
    // asks again for the key it has just added.
    if (byKey_.empty())
        return byKey_.end();
    if (const std::uint32_t last = keyAt(byKey_.back()); last <= key)
        return last == key ? byKey_.end() - 1 : byKey_.end();
    return std::lower_bound(byKey_.begin(), byKey_.end(), key,
                            [this](std::uint32_t link, std::uint32_t k) { return keyAt(link) < k; });
}

contest_contact* dupsheet::withKey(std::uint32_t key) const
{
    auto at = firstNotBelow(key);
    return at != byKey_.end() && keyAt(*at) == key ? links_[*at].entry : nullptr;
}

std::uint32_t dupsheet::hashOf(const contest_contact& contact)
{
    // The parts sit at their own places in the words, so G4 AB C and G4A BC differ.
    const callsign& call = contact.callParts;
    const std::uint64_t low = foldedPart(call.prefixLetters) | std::uint64_t{foldedPart(call.number)} << 32;
    const std::uint64_t high = foldedPart(call.suffix);
    std::uint64_t hash = (low * 0x9E3779B97F4A7C15ull ^ high) * 0xC2B2AE3D27D4EB4Full;
    hash ^= hash >> 29;
    return static_cast<std::uint32_t>(hash >> 32);
}

std::size_t dupsheet::slotOf(std::uint32_t hash) const
{
    // The hash scaled to the table, which need not be a power of two.
    std::size_t i = static_cast<std::size_t>((std::uint64_t{hash} * byBase_.size()) >> 32);
    // With 64 slots, hash 0x80000000 starts at slot 32. Probing wraps at the end and relies on a
    // free slot to stop, which indexBase ensures by growing the table.
    while (byBase_[i].first != none && byBase_[i].hash != hash)
        i = i + 1 == byBase_.size() ? 0 : i + 1;
    return i;
}

void dupsheet::grow()
{
    std::vector<Filed> old(2 * byBase_.size());
    old.swap(byBase_);
    // The stored hashes are enough to place each chain again, and links_ is not touched.
    for (const Filed& filed : old)
        if (filed.first != none)
            byBase_[slotOf(filed.hash)] = filed;
}

std::uint32_t dupsheet::indexBase(contest_contact& contact, std::uint32_t hash)
{
    Filed& filed = byBase_[slotOf(hash)];
    const auto link = static_cast<std::uint32_t>(links_.size());
    if (filed.first == none) {
        links_.push_back({&contact, none, link});
        filed = {hash, link};
        if (4 * ++bases_ > 3 * byBase_.size())
            grow();
        return link;
    }
    // A pass files in key order, so the chain usually grows at its end.
    const std::uint32_t last = links_[filed.first].last;
    if (keyAt(last) < contact.key) {
        links_.push_back({&contact, none, none});
        links_[last].next = link;
        links_[filed.first].last = link;
        return link;
    }
    std::uint32_t previous = none;
    std::uint32_t at = filed.first;
    while (at != none && keyAt(at) < contact.key) {
        previous = at;
        at = links_[at].next;
    }
    for (std::uint32_t i = at; i != none && keyAt(i) == contact.key; i = links_[i].next)
        if (links_[i].entry == &contact)
            return i;
    if (previous == none) {
        links_.push_back({&contact, at, links_[at].last});
        filed.first = link;
    } else {
        links_.push_back({&contact, at, none});
        links_[previous].next = link;
    }
    return link;
}

std::uint32_t dupsheet::hashFor(const contest_contact& contact) const
{
    const bool kept = &contact == added_;
    added_ = nullptr;
    return kept ? addedHash_ : hashOf(contact);
}

void dupsheet::add(contest_contact& contact)
{
    lastDup = nullptr;
    added_ = nullptr;
    if (contact.callParts.valRes != CS_OK)
        return;
    // One search gives both the holder of the key and the place for a new one: filing under
    // the base call leaves byKey_ as it is.
    const auto at = firstNotBelow(contact.key);
    if (at != byKey_.end() && keyAt(*at) == contact.key) {
        if (!(contact.flags & cfBackpacker)) {
            lastDup = links_[*at].entry;
            contact.callParts.valRes = CS_DUPLICATE;
        }
        return;
    }
    const std::uint32_t hash = hashOf(contact);
    const std::uint32_t link = indexBase(contact, hash);
    if (at == byKey_.end())
        byKey_.push_back(link);
    else
        byKey_.insert(at, link);
    added_ = &contact;
    addedHash_ = hash;
}

void dupsheet::insert(contest_contact& contact)
{
    added_ = nullptr;
    auto at = firstNotBelow(contact.key);
    if (at != byKey_.end() && keyAt(*at) == contact.key)
        return;
    byKey_.insert(at, indexBase(contact, hashOf(contact)));
}

void dupsheet::refresh(contest_contact& contact)
{
    added_ = nullptr;
    if (withKey(contact.key) == &contact)
        indexBase(contact, hashOf(contact));
}

contest_contact* dupsheet::earlierWithSameBase(const contest_contact& contact, const contest_contact* limit) const
{
    const Filed& filed = byBase_[slotOf(hashFor(contact))];
    for (std::uint32_t i = filed.first; i != none; i = links_[i].next) {
        contest_contact* entry = links_[i].entry;
        if (limit && entry->key >= limit->key)
            return nullptr;
        if (entry != &contact && sameBaseCall(*entry, contact))
            return entry;
    }
    return nullptr;
}
