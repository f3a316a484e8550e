#include "log/dupsheet.h"

#include "base/text.h"
#include "log/contacts.h"

#include <algorithm>
#include <cctype>

namespace {

std::string baseCallOf(const contest_contact& contact)
{
    const callsign& call = contact.callParts;
    std::string base;
    base.reserve(call.prefixLetters.size() + call.number.size() + call.suffix.size() + 2);
    // Separators keep the parts apart: G4 AB C and G4A BC are different stations.
    for (const std::string* part : {&call.prefixLetters, &call.number, &call.suffix}) {
        for (char c : *part)
            base += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        base += '\n';
    }
    return base;
}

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

void dupsheet::indexBase(contest_contact& contact)
{
    std::vector<contest_contact*>& filed = byBase_[baseCallOf(contact)];
    auto at = std::lower_bound(filed.begin(), filed.end(), contact.key, keyBelow);
    for (auto it = at; it != filed.end() && (*it)->key == contact.key; ++it) {
        if (*it == &contact)
            return;
    }
    filed.insert(at, &contact);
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
    auto filed = byBase_.find(baseCallOf(contact));
    if (filed == byBase_.end())
        return nullptr;
    for (contest_contact* entry : filed->second) {
        if (limit && entry->key >= limit->key)
            return nullptr;
        if (entry != &contact && sameBaseCall(*entry, contact))
            return entry;
    }
    return nullptr;
}
