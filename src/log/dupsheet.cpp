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
    links_.reserve(expected);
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

std::size_t dupsheet::slotOf(const BaseCall& base) const
{
    const std::size_t mask = byBase_.size() - 1;
    std::size_t i = home(base);
    while (byBase_[i].first != none && byBase_[i].base != base)
        i = (i + 1) & mask;
    return i;
}

void dupsheet::grow()
{
    std::vector<Filed> old(2 * byBase_.size());
    old.swap(byBase_);
    for (const Filed& filed : old)
        if (filed.first != none)
            byBase_[slotOf(filed.base)] = filed;
}

void dupsheet::indexBase(contest_contact& contact)
{
    const BaseCall base = baseCallOf(contact);
    Filed& filed = byBase_[slotOf(base)];
    const auto link = static_cast<std::uint32_t>(links_.size());
    if (filed.first == none) {
        links_.push_back({&contact, none});
        filed = {base, link, link};
        if (2 * ++bases_ > byBase_.size())
            grow();
        return;
    }
    // A pass files in key order, so the chain usually grows at its end.
    if (links_[filed.last].entry->key < contact.key) {
        links_.push_back({&contact, none});
        links_[filed.last].next = link;
        filed.last = link;
        return;
    }
    std::uint32_t previous = none;
    std::uint32_t at = filed.first;
    while (at != none && links_[at].entry->key < contact.key) {
        previous = at;
        at = links_[at].next;
    }
    for (std::uint32_t i = at; i != none && links_[i].entry->key == contact.key; i = links_[i].next)
        if (links_[i].entry == &contact)
            return;
    links_.push_back({&contact, at});
    (previous == none ? filed.first : links_[previous].next) = link;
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
    const Filed& filed = byBase_[slotOf(baseCallOf(contact))];
    for (std::uint32_t i = filed.first; i != none; i = links_[i].next) {
        contest_contact* entry = links_[i].entry;
        if (limit && entry->key >= limit->key)
            return nullptr;
        if (entry != &contact && sameBaseCall(*entry, contact))
            return entry;
    }
    return nullptr;
}
