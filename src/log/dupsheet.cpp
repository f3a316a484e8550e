#include "log/dupsheet.h"

#include "base/text.h"
#include "log/contacts.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

namespace {

bool keyBelow(const contest_contact* entry, std::uint32_t key)
{
    return entry->key < key;
}

} // namespace

bool sameBaseCall(const contest_contact& a, const contest_contact& b)
{
    return compareNoCase(a.callParts.prefixLetters, b.callParts.prefixLetters) == 0 &&
           compareNoCase(a.callParts.number, b.callParts.number) == 0 &&
           compareNoCase(a.callParts.suffix, b.callParts.suffix) == 0;
}

contest_contact* dupsheet::withKey(std::uint32_t key) const
{
    if (byKey_.empty() || byKey_.back()->key < key)
        return nullptr;
    auto at = std::lower_bound(byKey_.begin(), byKey_.end(), key, keyBelow);
    return at != byKey_.end() && (*at)->key == key ? *at : nullptr;
}

dupsheet::dupsheet(std::size_t expected)
{
    byKey_.reserve(expected);
    std::size_t size = 64;
    while (size < 2 * expected)
        size *= 2;
    byBase_.resize(size);
}

dupsheet::BaseCall dupsheet::baseCallOf(const contest_contact& contact)
{
    const callsign& call = contact.callParts;
    BaseCall base{};
    std::size_t at = 0;
    for (const std::string_view part :
         {std::string_view(call.prefixLetters), std::string_view(call.number), std::string_view(call.suffix)}) {
        for (char c : part)
            if (at < base.size())
                base[at++] = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (at < base.size())
            base[at++] = '\n';
    }
    return base;
}

std::size_t dupsheet::home(const BaseCall& base) const
{
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    std::memcpy(&low, base.data(), sizeof low);
    std::memcpy(&high, base.data() + sizeof low, sizeof high);
    std::uint64_t hash = (low * 0x9E3779B97F4A7C15ull ^ high) * 0xC2B2AE3D27D4EB4Full;
    hash ^= hash >> 29;
    return static_cast<std::size_t>(hash) & (byBase_.size() - 1);
}

void dupsheet::grow()
{
    std::vector<Filed> old(2 * byBase_.size());
    old.swap(byBase_);
    const std::size_t mask = byBase_.size() - 1;
    for (const Filed& filed : old) {
        if (!filed.entry)
            continue;
        std::size_t i = home(filed.base);
        while (byBase_[i].entry)
            i = (i + 1) & mask;
        byBase_[i] = filed;
    }
}

void dupsheet::indexBase(contest_contact& contact)
{
    const BaseCall base = baseCallOf(contact);
    const std::size_t mask = byBase_.size() - 1;
    std::size_t i = home(base);
    for (; byBase_[i].entry; i = (i + 1) & mask) {
        if (byBase_[i].entry == &contact && byBase_[i].base == base)
            return;
    }
    byBase_[i] = {base, &contact};
    if (2 * ++filed_ > byBase_.size())
        grow();
}

void dupsheet::add(contest_contact& contact)
{
    lastDup = nullptr;
    if (contact.callParts.valRes != CS_OK)
        return;
    if (contest_contact* holder = withKey(contact.key)) {
        if (!(contact.flags & cfBackpacker)) {
            lastDup = holder;
            contact.callParts.valRes = CS_DUPLICATE;
        }
        return;
    }
    insert(contact);
}

void dupsheet::insert(contest_contact& contact)
{
    if (byKey_.empty() || byKey_.back()->key < contact.key) {
        byKey_.push_back(&contact);
    } else {
        auto at = std::lower_bound(byKey_.begin(), byKey_.end(), contact.key, keyBelow);
        if (at != byKey_.end() && (*at)->key == contact.key)
            return;
        byKey_.insert(at, &contact);
    }
    indexBase(contact);
}

void dupsheet::refresh(contest_contact& contact)
{
    if (withKey(contact.key) == &contact)
        indexBase(contact);
}

contest_contact* dupsheet::earlierWithSameBase(const contest_contact& contact, const contest_contact* limit) const
{
    const BaseCall base = baseCallOf(contact);
    const std::size_t mask = byBase_.size() - 1;
    contest_contact* earliest = nullptr;
    for (std::size_t i = home(base); byBase_[i].entry; i = (i + 1) & mask) {
        contest_contact* entry = byBase_[i].entry;
        if (byBase_[i].base == base && entry != &contact && sameBaseCall(*entry, contact) &&
            (!earliest || entry->key < earliest->key))
            earliest = entry;
    }
    if (earliest && limit && earliest->key >= limit->key)
        return nullptr;
    return earliest;
}
