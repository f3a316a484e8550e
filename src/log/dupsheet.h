#pragma once
// The duplicate index of one scoring pass: the contacts scored so far, by key. A contact is a
// duplicate when an earlier one has the same base call (prefix letters, number and suffix,
// ignoring case). A second index by base call answers that without walking every entry.

#include <cstddef>
#include <cstdint>
#include <vector>

class contest_contact;

class dupsheet {
public:
    // Room for about `expected` contacts, so a pass does not regrow the index.
    explicit dupsheet(std::size_t expected = 0);

    // The entry found by the last add that marked a duplicate key.
    contest_contact* lastDup = nullptr;

    // The pass's add, before scoring: a contact with a parsed call joins the index; one whose key
    // is already there is marked as a duplicate (call result 24) unless it is a backpacker.
    void add(contest_contact& contact);
    // Joins the index unless its key is already there.
    void insert(contest_contact& contact);
    // An entry other than contact with contact's base call, whose key is below limit's key
    // (any key without a limit); the earliest such, or null.
    contest_contact* earlierWithSameBase(const contest_contact& contact, const contest_contact* limit) const;
    // Files contact under its present base call again after its call was parsed afresh.
    void refresh(contest_contact& contact);

private:
    static constexpr std::uint32_t none = UINT32_MAX;
    // One filing of an entry under its base call; the entries of a base form a chain in key
    // order. A chain's first link also knows its last, so a pass appends without a walk.
    struct Link {
        contest_contact* entry;
        std::uint32_t next;
        std::uint32_t last;
    };
    // A base call's slot: a 32-bit hash of the base and its chain. Bases that share a hash share
    // a chain, and an entry whose call changed may still sit under its old base: lookups compare
    // the calls themselves.
    struct Filed {
        std::uint32_t hash = 0;
        std::uint32_t first = none;
    };

    static std::uint32_t hashOf(const contest_contact& contact);
    // The hash that add kept for the contact it filed, if this is that contact, else hashOf; a
    // pass asks about a contact right after adding it, and the sheet forgets the hash at any
    // other use.
    std::uint32_t hashFor(const contest_contact& contact) const;
    // The slot of the hash, or the empty slot where it would go.
    std::size_t slotOf(std::uint32_t hash) const;
    std::uint32_t keyAt(std::uint32_t link) const;
    // The first entry of byKey_ whose key is not below key.
    std::vector<std::uint32_t>::const_iterator firstNotBelow(std::uint32_t key) const;
    // The entry with this key, or null.
    contest_contact* withKey(std::uint32_t key) const;
    // Files the contact under its base call, whose hash is given; returns its link.
    std::uint32_t indexBase(contest_contact& contact, std::uint32_t hash);
    void grow();

    // The link of every entry, in key order; a pass adds in key order, so new ones go to the end.
    std::vector<std::uint32_t> byKey_;
    // Base hash -> its chain, open-addressed: no container per call.
    std::vector<Filed> byBase_;
    std::size_t bases_ = 0;
    std::vector<Link> links_;
    mutable const contest_contact* added_ = nullptr; // with addedHash_, kept by add
    std::uint32_t addedHash_ = 0;
};

// True when both calls have the same prefix letters, number and suffix, ignoring case.
bool sameBaseCall(const contest_contact& a, const contest_contact& b);
