/*
 * Gives each contact of each entry one verdict by looking it up in the other entries of the group.
 * Checker first builds its indexes: each entry's contacts by call and time, the same for the whole
 * group, and each entry's contacts by time alone. Checking then only reads them, so the verdict on
 * one contact does not depend on those given before. A contact passes from the cheap tests
 * (readable time, duplicate) to the other station's log, and from there or for want of one to the
 * search for a miscopied call.
 */
#include "exchange/adjudication/cross_check.h"

#include "exchange/adjudication/adjudication_rules.h"
#include "exchange/adjudication/call_distance.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <unordered_map>

namespace {

// The furthest a miscopied call is from the right one.
constexpr int bustLimit = 2;

// A contact named by position: entry indexes the group, contact that entry's contacts. The group
// and its entries must not change while a Ref is in use.
struct Ref {
    std::uint32_t entry;
    std::uint32_t contact;
};

// Contacts sorted by call, then time: all contacts with a call in a time range are one range.
class CallIndex {
public:
    // Keeps a reference to group, not a copy, so the vector must outlive the index. After the last
    // add, sort must run before range, whose binary searches need the order.
    CallIndex(const std::vector<const Entry*>& group) : group_(group) {}

    void add(Ref ref) { refs_.push_back(ref); }
    void sort()
    {
        std::sort(refs_.begin(), refs_.end(), [this](Ref a, Ref b) {
            const EntryContact &x = at(a), &y = at(b);
            if (x.call != y.call)
                return x.call < y.call;
            // The contact number breaks a tie in time, so within one entry's index the order is
            // fully settled and the first contact of a call is the one logged first in that
            // minute.
            return x.minute != y.minute ? x.minute < y.minute : a.contact < b.contact;
        });
    }

    // The contacts with call whose minutes lie from first to last.
    std::pair<const Ref*, const Ref*> range(std::string_view call, long first, long last) const
    {
        // The keys are compared as the sort does, call first and then minute, so both ends are
        // found by binary search. Both limits are included; when nothing matches, the two pointers
        // returned are equal.
        auto begin = std::lower_bound(refs_.begin(), refs_.end(), std::pair(call, first), [this](Ref r, auto key) {
            const EntryContact& c = at(r);
            return c.call != key.first ? std::string_view(c.call) < key.first : c.minute < key.second;
        });
        auto end = std::upper_bound(begin, refs_.end(), std::pair(call, last), [this](auto key, Ref r) {
            const EntryContact& c = at(r);
            return c.call != key.first ? key.first < std::string_view(c.call) : key.second < c.minute;
        });
        return {refs_.data() + (begin - refs_.begin()), refs_.data() + (end - refs_.begin())};
    }

    const EntryContact& at(Ref r) const { return group_[r.entry]->contacts[r.contact]; }

private:
    const std::vector<const Entry*>& group_;
    std::vector<Ref> refs_;
};

// The minute of a contact whose date or time could not be read. Such contacts are kept out of the
// indexes, so they are never matched with another log.
constexpr long noTime = -1;
constexpr long allTime = 1L << 40;

std::string timeOf(long minute)
{
    // The date "yyyy-mm-dd" and the space after it take 11 characters, so what is left is "hh:mm".
    return minuteText(minute).substr(11);
}

class Checker {
public:
    Checker(const std::vector<const Entry*>& group, const AdjudicationRules& rules)
        : group_(group), window_(rules.windowMinutes), all_(group)
    {
        own_.reserve(group.size());
        for (std::uint32_t e = 0; e < group.size(); ++e) {
            // The key views the entry's own string. If two entries had the same call, the first
            // would be the one looked up.
            entrants_.emplace(group[e]->call, e);
            own_.emplace_back(group);
            for (std::uint32_t k = 0; k < group[e]->contacts.size(); ++k) {
                if (group[e]->contacts[k].minute == noTime)
                    continue;
                own_.back().add({e, k});
                all_.add({e, k});
            }
            own_.back().sort();
            std::vector<std::uint32_t>& order = byTime_.emplace_back();
            for (std::uint32_t k = 0; k < group[e]->contacts.size(); ++k)
                if (group[e]->contacts[k].minute != noTime)
                    order.push_back(k);
            // A stable sort leaves contacts of the same minute in the order they were logged, so
            // nearCall picks the same one in each run.
            std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
                return group[e]->contacts[a].minute < group[e]->contacts[b].minute;
            });
        }
        all_.sort();
    }

    std::vector<ContactVerdict> check(std::uint32_t e) const
    {
        const Entry& entry = *group_[e];
        std::vector<ContactVerdict> verdicts(entry.contacts.size());
        for (std::uint32_t k = 0; k < entry.contacts.size(); ++k)
            verdicts[k] = checkContact(e, k);
        return verdicts;
    }

private:
    // The order of the tests decides the verdict. A duplicate is reported as such before anything
    // is compared, and a call that is an entrant's goes to that entrant's log. Any other call, or
    // the entry's own, is tried as a miscopy first, and only then told apart as unique (no other
    // entry has it) or noLog (another entry has it too).
    ContactVerdict checkContact(std::uint32_t e, std::uint32_t k) const
    {
        const Entry& entry = *group_[e];
        const EntryContact& c = entry.contacts[k];
        if (c.minute == noTime)
            return {Verdict::unchecked, "no readable date or time", -1, -1};
        if (ContactVerdict earlier = duplicateOf(e, k); earlier.otherContact >= 0)
            return earlier;
        if (auto other = entrants_.find(c.call); other != entrants_.end() && other->second != e)
            return againstLog(e, c, other->second);
        if (ContactVerdict busted = bustedCall(e, c); busted.otherEntry >= 0)
            return busted;
        auto [begin, end] = all_.range(c.call, 0, allTime);
        const bool elsewhere = std::any_of(begin, end, [e](Ref r) { return r.entry != e; });
        if (!elsewhere)
            return {Verdict::unique, c.call + " is in no other entry", -1, -1};
        return {Verdict::noLog, {}, -1, -1};
    }

    // An earlier contact of the entry with the same call, on the band; the first one stands.
    ContactVerdict duplicateOf(std::uint32_t e, std::uint32_t k) const
    {
        const EntryContact& c = group_[e]->contacts[k];
        auto [begin, end] = own_[e].range(c.call, 0, allTime);
        // The range is in time order, so the contact that stands is the earliest by time, not by
        // place in the log: of contacts at 10:30 and 10:00, written in that order, the first is
        // the duplicate. A contact that is itself the first of the range is none.
        if (begin == end || begin->contact == k)
            return {};
        const EntryContact& first = own_[e].at(*begin);
        return {Verdict::duplicate, "worked before at " + minuteText(first.minute), static_cast<int>(e),
                static_cast<int>(begin->contact)};
    }

    // The contact compared with the log of the station worked.
    ContactVerdict againstLog(std::uint32_t e, const EntryContact& c, std::uint32_t o) const
    {
        const Entry& entry = *group_[e];
        const Entry& other = *group_[o];
        auto [begin, end] = own_[o].range(entry.call, 0, allTime);
        const Ref* nearest = nullptr;
        for (const Ref* r = begin; r != end; ++r)
            if (!nearest ||
                std::labs(own_[o].at(*r).minute - c.minute) < std::labs(own_[o].at(*nearest).minute - c.minute))
                nearest = r;
        // With no contact near enough in the other log, a slip in either call is looked for before
        // the contact is given up: first this entry's copy of the other call, then the other
        // station's copy of this one.
        if (!nearest || std::labs(own_[o].at(*nearest).minute - c.minute) > window_) {
            if (ContactVerdict busted = bustedCall(e, c); busted.otherEntry >= 0)
                return busted;
            // The other station miscopied this call: the contact is still theirs to lose.
            if (std::optional<Ref> miscopied = nearCall(o, entry.call, c.minute)) {
                return compared(c, o, *miscopied, other.call + " logged the call as " + own_[o].at(*miscopied).call);
            }
        }
        if (!nearest)
            return {Verdict::notInLog, "not in the log of " + other.call, static_cast<int>(o), -1};
        // nearest is set here, but may still lie outside the window when neither slip was found.
        const EntryContact& match = own_[o].at(*nearest);
        if (const long off = std::labs(match.minute - c.minute); off > window_)
            return {Verdict::outsideWindow,
                    other.call + " logged it at " + minuteText(match.minute) + ", " + std::to_string(off) +
                        " minutes off",
                    static_cast<int>(o), static_cast<int>(nearest->contact)};
        return compared(c, o, *nearest, {});
    }

    // The fields of a contact matched in time with the other log's contact.
    ContactVerdict compared(const EntryContact& c, std::uint32_t o, Ref theirs, std::string note) const
    {
        const Entry& other = *group_[o];
        const EntryContact& match = own_[o].at(theirs);
        const int otherContact = static_cast<int>(theirs.contact);
        if (c.rcvdSerial != match.sentSerial)
            return {Verdict::bustedSerial,
                    "received serial " + serialText(c.rcvdSerial) + ", " + other.call + " sent " +
                        serialText(match.sentSerial),
                    static_cast<int>(o), otherContact};
        // The locator is held against the one the other entry gives for itself; the one in the
        // matched contact is where that station placed this entry.
        if (!sameLocator(c.locator, other.locator))
            return {Verdict::bustedLocator,
                    "locator " + shown(c.locator) + " logged, " + other.call + " is in " + shown(other.locator),
                    static_cast<int>(o), otherContact};
        return {Verdict::confirmed, std::move(note), static_cast<int>(o), otherContact};
    }

    // A contact of entry o in the window with a call one or two characters from call, the call
    // of no entrant.
    std::optional<Ref> nearCall(std::uint32_t o, std::string_view call, long minute) const
    {
        // Starts at the first contact not before the window and stops after its last minute, both
        // limits included: with a window of 10, a contact at 600 is sought from 590 to 610. The
        // first fitting contact by time is returned, not the one nearest in spelling. Calls of
        // entrants are passed over, as they may stand for real contacts with those stations.
        const std::vector<std::uint32_t>& order = byTime_[o];
        const std::vector<EntryContact>& contacts = group_[o]->contacts;
        auto from = std::lower_bound(order.begin(), order.end(), minute - window_,
                                     [&](std::uint32_t k, long first) { return contacts[k].minute < first; });
        for (auto k = from; k != order.end() && contacts[*k].minute <= minute + window_; ++k)
            if (!entrants_.contains(contacts[*k].call) && callDistance(contacts[*k].call, call, bustLimit) <= bustLimit)
                return Ref{o, *k};
        return std::nullopt;
    }

    // A station one or two characters from the call logged, which logged this entry's call in
    // the window while the entry has no contact with it then: the call was miscopied.
    ContactVerdict bustedCall(std::uint32_t e, const EntryContact& c) const
    {
        const Entry& entry = *group_[e];
        // Searches from the other side: who logged this entry about then? If the entry has ABCD at
        // 12:00 and station ABCE logged the entry at 12:01, ABCD is one character off and ABCE is
        // named, given a window of at least a minute.
        auto [begin, end] = all_.range(entry.call, c.minute - window_, c.minute + window_);
        for (const Ref* r = begin; r != end; ++r) {
            const Entry& other = *group_[r->entry];
            if (r->entry == e || other.call == c.call)
                continue;
            const int distance = callDistance(other.call, c.call, bustLimit);
            if (distance > bustLimit)
                continue;
            // If this entry also logged the other station in the window, that contact already
            // accounts for the other's record, so it is no sign of a miscopy.
            auto [ownBegin, ownEnd] = own_[e].range(other.call, c.minute - window_, c.minute + window_);
            if (ownBegin != ownEnd)
                continue;
            const EntryContact& theirs = all_.at(*r);
            return {Verdict::bustedCall,
                    other.call + " logged " + entry.call + " at " + timeOf(theirs.minute) + "; " + c.call + " is " +
                        std::to_string(distance) + (distance == 1 ? " character" : " characters") + " from " +
                        other.call,
                    static_cast<int>(r->entry), static_cast<int>(r->contact)};
        }
        return {};
    }

    // Only the first six characters count, so "KN16SS12" agrees with "KN16SS", but "KN16" does
    // not. Two empty locators agree.
    static bool sameLocator(std::string_view a, std::string_view b) { return a.substr(0, 6) == b.substr(0, 6); }
    static std::string shown(const std::string& text) { return text.empty() ? "(none)" : text; }
    static std::string serialText(int serial) { return serial < 0 ? "(none)" : std::to_string(serial); }

    const std::vector<const Entry*>& group_;
    long window_;
    std::unordered_map<std::string_view, std::uint32_t> entrants_;
    // One index for each entry, at the entry's position in the group.
    std::vector<CallIndex> own_;
    std::vector<std::vector<std::uint32_t>> byTime_; // each entry's timed contacts by time
    // The contacts of all entries together, used to find who logged a given call.
    CallIndex all_;
};

} // namespace

std::vector<std::vector<ContactVerdict>> crossCheck(const std::vector<const Entry*>& group,
                                                    const AdjudicationRules& rules)
{
    // The checker refers to group and views its entries' strings; both outlive it here, as the
    // verdicts are complete before it is destroyed.
    const Checker checker(group, rules);
    std::vector<std::vector<ContactVerdict>> verdicts;
    verdicts.reserve(group.size());
    for (std::uint32_t e = 0; e < group.size(); ++e)
        verdicts.push_back(checker.check(e));
    return verdicts;
}
