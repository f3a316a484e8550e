#include "session/contact_hints.h"

#include "base/leading_number.h"
#include "base/text.h"
#include "exchange/table/qso_table.h"
#include "geo/distance.h"
#include "log/contest.h"
#include "log/dupsheet.h"
#include "log/loc_list.h"
#include "log/scoring.h"
#include "mults/mult_entries.h"

namespace {

enum class MultKind { country, district, square };

// A multiplier the draft would bring unless `allowed` counted contacts before its place did.
struct Mult {
    MultKind kind;
    std::string name;   // as the grid and the lists name it
    int allowed = 1;    // 1, or for a district its UK country's count
    int total = 0;      // the counted contacts with it in the last pass
    int earlier = 0;    // those of them before the draft's place, as far as the walk has seen
    bool known = false; // earlier is settled without the walk

    // Nothing the walk could meet would change isNew.
    bool settled() const { return known || earlier >= allowed || total < allowed; }
    bool isNew() const { return earlier < allowed; }
};

// The first four characters of a locator when they name a square scoring counts (namesSquare).
// Empty otherwise.
std::string_view squareOf(const contest_contact& contact)
{
    const auto& loc = contact.locValue.loc;
    const std::string_view text = leadingCharacters({loc.data(), loc.capacity()}, 4);
    return namesSquare(text) ? text : std::string_view();
}

// The locator's square is `square`: the field in either case, as the scoring's squares are kept.
bool inSquare(const contest_contact& contact, std::string_view square)
{
    const auto& loc = contact.locValue.loc;
    // The characters are compared up to the first that differs, and a NUL differs from each of
    // the square's: none past the text's end is reached.
    return upperAscii(loc[0]) == upperAscii(square[0]) && upperAscii(loc[1]) == upperAscii(square[1]) &&
           loc[2] == square[2] && loc[3] == square[3];
}

bool bringsMult(const Mult& mult, const contest_contact& contact, const contest_contact& draft, std::string_view square)
{
    switch (mult.kind) {
    case MultKind::country:
        return contact.country == draft.country;
    case MultKind::district:
        return contact.district == draft.district;
    case MultKind::square:
        return inSquare(contact, square);
    }
    return false;
}

// The multipliers the contest counts that a valid draft has, with their totals of the last pass.
std::vector<Mult> multsOf(const contest& log, const contest_contact& draft)
{
    std::vector<Mult> mults;
    const auto inRange = [](int index, const std::vector<int>& counts) {
        return index >= 0 && static_cast<std::size_t>(index) < counts.size();
    };
    if (log.countryMult && draft.country && inRange(draft.country->index, log.countryCounts))
        mults.push_back({MultKind::country, "new country " + draft.country->prefix, 1,
                         log.countryCounts[static_cast<std::size_t>(draft.country->index)]});
    if (log.districtMult && draft.district && draft.district->country &&
        inRange(draft.district->index, log.districtCounts)) {
        const int allowed = ukCountryCount(*draft.district->country);
        if (allowed > 0)
            mults.push_back({MultKind::district, "new district " + draft.district->code, allowed,
                             log.districtCounts[static_cast<std::size_t>(draft.district->index)]});
    }
    if (const std::string_view square = squareOf(draft); log.locatorMult && !square.empty()) {
        const loc_square* worked = log.squares.find(square);
        mults.push_back({MultKind::square, "new square " + upperCase(square), 1,
                         worked ? worked->counts[square[2] - '0'][square[3] - '0'] : 0});
    }
    return mults;
}

bool newMark(const Mult& mult, const contest_contact& contact)
{
    switch (mult.kind) {
    case MultKind::country:
        return contact.newCountry;
    case MultKind::district:
        return contact.newDistrict;
    case MultKind::square:
        return contact.newSquare;
    }
    return false;
}

bool counted(const contest_contact& contact)
{
    return contact.isScored() && contact.valid;
}

// How many counted contacts before entry `end` (in key order) brought each multiplier. The
// contact the draft replaces tells it for the multipliers it has too: the pass marked it new
// just when fewer than allowed came before it. The others are counted in a walk from the first
// entry, as far as it takes.
void countEarlier(contest& log, int end, const contest_contact& draft, std::vector<Mult>& mults)
{
    const contest_contact& replaced = *log.contactAt(end);
    const std::string_view square = squareOf(draft);
    int unsettled = 0;
    for (Mult& mult : mults) {
        if (!mult.settled() && counted(replaced) && bringsMult(mult, replaced, draft, square)) {
            mult.earlier = newMark(mult, replaced) ? 0 : mult.allowed;
            mult.known = true;
        }
        unsettled += mult.settled() ? 0 : 1;
    }
    for (int i = 0; i < end && unsettled > 0; ++i) {
        const contest_contact& contact = *log.contactAt(i);
        if (!counted(contact))
            continue;
        for (Mult& mult : mults) {
            if (!mult.settled() && bringsMult(mult, contact, draft, square)) {
                ++mult.earlier;
                unsettled -= mult.settled() ? 1 : 0;
            }
        }
    }
}

std::string duplicateText(const contest_contact& earlier)
{
    return "duplicate of " + earlier.when.timeText(true) + " " + std::string(earlier.callText) + " " +
           paddedSerial(leadingNumber(earlier.serialSent));
}

std::string districtFault(const contest_contact& draft)
{
    if (draft.district)
        return "district " + draft.district->code + " is not in " + draft.country->prefix;
    const std::string_view qth = trimBothView(draft.qth);
    return qth.empty() ? "no district" : "unknown district " + std::string(qth);
}

// The locator and, from a valid home, the distance and bearing as scoring and the grid give them.
void placeHints(contest& log, const contest_contact& draft, ContactHints& hints)
{
    const std::string_view loc = trimBothView(draft.locValue.loc);
    double longitude = 0;
    double latitude = 0;
    // A locator of 8 characters only where the contest allows them, as a typed one is taken.
    hints.locatorValid = locToLatLong(loc, longitude, latitude) == LOC_OK &&
                         (loc.size() < contact_width::wLoc || log.allowMicrowaveLocs);
    if (!loc.empty() && !hints.locatorValid)
        hints.locatorFault = "invalid locator";
    if (!hints.locatorValid || !log.homeValid)
        return;
    const scored_distance measured = scoredDistance(log, longitude, latitude);
    hints.hasDistance = true;
    hints.km = measured.km;
    hints.bearing = applyMagVar(measured.bearing, log.context.magVar);
}

} // namespace

ContactHints contactHints(contest& log, const contest_contact& draft, int entry)
{
    ContactHints hints;
    if (draft.isComment())
        return hints;
    const int blank = log.contactTotal() - 1;
    const bool appended = entry < 0 || entry >= blank;

    // Scoring's own checks on a copy, as though it were scored: its country and district even
    // when deleted or non-scoring. Scoring's duplicate check is left out (as for a backpacker):
    // it would look up to the pass's last contact, not up to the draft's place; the key is the
    // place the index is asked about below.
    contest_contact probe = draft;
    probe.owner = &log;
    probe.key = appended ? blankKey : log.contactAt(entry)->key;
    probe.flags = static_cast<std::uint16_t>((draft.flags & ~cfNotScoredMask) | cfBackpacker);
    probe.callParts = callsign(); // parsed afresh
    probe.country = nullptr;
    probe.district = nullptr;
    const int code = scoreContact(log, probe, false);

    // With no call typed yet there is nothing to say of it: the field's own check says it is missing.
    if (!trimBothView(draft.callText).empty()) {
        if (probe.callParts.valRes != CS_OK)
            hints.callFault = "not a callsign";
        else if (probe.country)
            hints.country = probe.country->name + " (" + probe.country->prefix + ")";
        else
            hints.country = "unknown country";
    }
    placeHints(log, probe, hints);
    if (!draft.isScored())
        return hints; // it brings nothing and duplicates nothing
    if (code == SCORE_BAD_DISTRICT)
        hints.districtFault = districtFault(probe);

    if (probe.callParts.valRes == CS_OK && !(draft.flags & cfBackpacker)) {
        // The pass's index holds every scored contact with a parsed call; those from the
        // draft's place on are not earlier.
        const contest_contact* earlier = log.dups ? log.dups->earlierWithSameBase(probe, &probe) : nullptr;
        if (earlier) {
            hints.duplicateOf = duplicateText(*earlier);
            return hints; // a duplicate brings no multiplier
        }
    }
    if (code != SCORE_VALID)
        return hints;
    std::vector<Mult> mults = multsOf(log, probe);
    if (appended)
        for (Mult& mult : mults)
            mult.earlier = mult.total; // every counted contact is before it
    else
        countEarlier(log, entry, probe, mults);
    for (const Mult& mult : mults)
        if (mult.isNew())
            hints.newMultipliers.push_back(mult.name);
    return hints;
}
