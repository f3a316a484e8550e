#pragma once
// The duplicate index of one scoring pass: the contacts scored so far, by key. A contact is a
// duplicate when an earlier one has the same base call (prefix letters, number and suffix,
// ignoring case). A second index by base call answers that without walking every entry.

#include <array>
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

    // The entries in key order.
    const std::vector<contest_contact*>& entries() const { return byKey_; }

private:
    // A base call upper-cased, its parts ended by separators so that G4 AB C and G4A BC differ.
    // The parser keeps the parts to 4, 3 and 4 characters, so it fits without a string.
    using BaseCall = std::array<char, 16>;
    static constexpr std::uint32_t none = UINT32_MAX;
    // One base call and its entries, a chain through links_ in key order.
    struct Filed {
        BaseCall base{};
        std::uint32_t first = none;
        std::uint32_t last = none;
    };
    struct Link {
        contest_contact* entry;
        std::uint32_t next;
    };

    static BaseCall baseCallOf(const contest_contact& contact);
    std::size_t home(const BaseCall& base) const;
    // The slot of the base, or the empty slot where it would go.
    std::size_t slotOf(const BaseCall& base) const;
    // The entry with this key, or null.
    contest_contact* withKey(std::uint32_t key) const;
    void indexBase(contest_contact& contact);
    void grow();

    // Sorted by key; a pass adds in key order, so new entries go to the end.
    std::vector<contest_contact*> byKey_;
    // Base call -> its chain, open-addressed: no container per call. An entry whose call changed
    // may still sit under its old base; lookups check the base again.
    std::vector<Filed> byBase_;
    std::size_t bases_ = 0;
    std::vector<Link> links_;
};

// True when both calls have the same prefix letters, number and suffix, ignoring case.
bool sameBaseCall(const contest_contact& a, const contest_contact& b);
