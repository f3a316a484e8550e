#pragma once
// Which distance rule an EDI entry claimed its points by, read from the points of its records.

#include "exchange/edi/edi_reader.h"
#include "geo/distance.h"

#include <functional>
#include <string>
#include <unordered_map>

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
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    const Reckoned& reckoned(std::string_view locator);

    home_position home_;
    std::unordered_map<std::string, Reckoned, TextHash, std::equal_to<>> reckoned_;
    int iaruMatches_ = 0;
    int kmMatches_ = 0;
};
