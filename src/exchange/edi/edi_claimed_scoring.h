#pragma once
// Which distance rule an EDI entry claimed its points by, read from the points of its records.

#include "exchange/edi/edi_reader.h"
#include "geo/distance.h"

#include <cstdint>
#include <vector>

// Counts, as an EDI file is read, the records whose claimed points match each rule.
class ClaimedScoring : public EdiHandler {
public:
    void onSection(std::string_view, std::string_view, int) override {}
    void onRemark(std::string_view, int) override {}
    void onHeaderValue(std::string_view key, std::string_view value, int) override;
    void onRecord(const std::vector<std::string_view>& fields, int) override;

    // True when more of the records' claimed points match the IARU Region 1 rule (a point per
    // commenced km between locator centres) than the nearest whole km from the station's
    // locator (PWWLo). Records without points, a locator or a readable station locator tell
    // nothing.
    bool claimsIaruPoints() const { return iaruMatches_ > kmMatches_; }

private:
    // What a locator's distance from home gives by each rule; worked out once for each locator.
    struct Reckoned {
        bool located = false; // a locator whose position is known
        int km = 0;           // whole km, as scoring's distance gives it
        int iaruPoints = 0;   // points by the IARU Region 1 rule
    };
    // A locator of up to eight characters, packed into a word, and what it gave: a slot of an
    // open-addressed table, free while its size is 0.
    struct Slot {
        std::uint64_t key = 0;
        std::uint8_t size = 0; // the locator's length plus one
        Reckoned reckoned;
    };
    Reckoned reckon(std::string_view locator) const;
    Reckoned reckoned(std::string_view locator);
    void place(const Slot& slot); // into a table with room, the slot's key not in it

    home_position home_;
    std::vector<Slot> slots_; // a power of two of them once one is used; at most half are taken
    std::size_t taken_ = 0;
    int iaruMatches_ = 0;
    int kmMatches_ = 0;
};
