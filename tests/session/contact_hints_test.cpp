// The hints of a contact being typed, each checked against what scoring gives the contest
// written afresh with that contact in its place.

#include "session/contact_hints.h"

#include "example_contest.h"
#include "exchange/table/qso_table.h"
#include "log/contact_editor.h"
#include "log/contest.h"
#include "log/scoring_scheme.h"
#include "session/contest_app.h"
#include "support/contest_workspace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// Nine contacts, sent serials 001 to 009, every multiplier counted, at home in IO81QL: the
// fourth is a duplicate of the first, the sixth is deleted.
std::vector<Qso> baseContacts()
{
    // The tests count these from zero: entry 3 is G4ABC/P, entry 5 the deleted G0DEL. Their order
    // matters as much as their values. SO and IO82 come first with the duplicate at 3 and then
    // with entry 8, so a contact placed between them can still claim both as new. Changing a
    // square, district or position here shifts the expected multipliers below.
    return {
        {.time = "12:00", .call = "G4ABC", .loc = "IO91VL", .qth = "WI"},
        {.time = "12:05", .call = "F6KXX", .loc = "JN18AB"},
        {.time = "12:10", .call = "GW4AAA", .loc = "IO81LP", .qth = "GWT"},
        {.time = "12:15", .call = "G4ABC/P", .loc = "IO82KM", .qth = "SO"},
        {.time = "12:20", .call = "G3XYZ", .loc = "IO81XK", .qth = "BS"},
        {.time = "12:25", .call = "G0DEL", .loc = "IO70AA", .qth = "DV", .flags = cfDeleted},
        {.time = "12:30", .call = "GI4CCC", .loc = "IO64XN", .qth = "ANT"},
        {.time = "12:35", .call = "G8MCC", .loc = "IO92AA", .qth = "GL"},
        {.time = "12:40", .call = "G4LAT", .loc = "IO82LL", .qth = "SO"},
    };
}

void everyMultiplier(contest& log)
{
    // The default setup of the fixture's helpers. A setup that changes one more thing calls this
    // first; one that leaves it out counts only what it switches on itself.
    log.countryMult = log.districtMult = log.locatorMult = true;
}

// The hints that the scoring of a contest gives one of its contacts: its duplicate mark, its
// new-multiplier marks, its km (but a manual score's) and the bearing its grid row shows.
struct Scored {
    bool duplicate;
    std::vector<std::string> newMultipliers;
    // When false, km and bearing hold nothing to compare, and expectAgree skips them.
    bool measured;
    int km;
    // Kept as the text of the grid cell, so the hint's number is turned into text for the
    // comparison.
    std::string bearing;
};

// Reads what the scoring pass left in the contact, so the contact must sit in a contest that has
// been scored and is still open: its owner is followed for the bearing. Country and district are
// followed only behind their new-multiplier marks.
Scored scoredAs(const contest_contact& contact)
{
    Scored scored{contact.callParts.valRes == CS_DUPLICATE,
                  {},
                  contact.valid && contact.bearing >= 0 && !(contact.flags & cfManualScore),
                  contact.score,
                  bearingCell(contact, *contact.owner)};
    // Country, district, square: the hints must list them in this order too, as the two lists are
    // compared element by element.
    if (contact.newCountry)
        scored.newMultipliers.push_back("new country " + contact.country->prefix);
    if (contact.newDistrict)
        scored.newMultipliers.push_back("new district " + contact.district->code);
    // A square is the first four characters of the locator: IO91VL gives "new square IO91".
    if (contact.newSquare)
        scored.newMultipliers.push_back("new square " + contact.locValue.loc.substr(0, 4));
    return scored;
}

// The same duplicate, new multipliers and distance.
void expectAgree(const ContactHints& hints, const Scored& scored)
{
    // Scoring marks a duplicate but does not say of which contact, so only yes or no is compared
    // here. The tests that care about the text check it themselves.
    EXPECT_EQ(!hints.duplicateOf.empty(), scored.duplicate);
    EXPECT_EQ(hints.newMultipliers, scored.newMultipliers);
    // Scoring measures only the contacts it counts; the hints measure every valid locator.
    if (scored.measured) {
        // Checked in one direction only: a distance that scoring gives must be hinted, but a
        // hinted distance without a scored one is no mismatch.
        EXPECT_TRUE(hints.hasDistance);
        EXPECT_EQ(hints.km, scored.km);
        EXPECT_EQ(std::to_string(hints.bearing), scored.bearing);
    }
}

// Checks hints against scoring by writing two contests: the base one, which the hints are asked
// of, and a second with the draft already in its place, which is scored as a whole. A test
// normally goes through hintsChecked, which compares the two. hintsAndScoring alone is for a case
// where they are meant to differ.
class ContactHintsTest : public ::testing::Test {
protected:
    // The hints of draft in place of entry `entry` (appended for -1) of the base contest, and
    // the scoring of that contact in the contest written with it there.
    std::pair<ContactHints, Scored> hintsAndScoring(const Qso& draft, int entry,
                                                    const ContestSetup& setup = everyMultiplier)
    {
        std::vector<Qso> qsos = baseContacts();
        // An appended draft lands behind the nine base contacts, at index 9, and gets serial 10
        // below. A replacing one keeps the index and serial of the entry it replaces.
        const int at = entry < 0 ? static_cast<int>(qsos.size()) : entry;
        if (entry < 0)
            qsos.push_back(draft);
        else
            qsos[static_cast<std::size_t>(entry)] = draft;
        // The drafts carry no sent serial, so the list is numbered again after the draft is in
        // place.
        for (std::size_t i = 0; i < qsos.size(); ++i)
            qsos[i].serialSent = std::to_string(i + 1); // as the base contest numbers them
        // One test runs many rounds with the same two names, so the files of the round before are
        // cleared first. Removing a file that does not exist yet is no error.
        for (const char* name : {"base.qzv", "scored.qzv"})
            std::filesystem::remove(workspace.dir.file(name));
        workspace.write("base.qzv", setup, baseContacts());
        workspace.write("scored.qzv", setup, qsos);
        contest& base = workspace.open("base.qzv");
        contest& scored = workspace.open("scored.qzv");
        // A reference into the second contest, so both results must be worked out before that
        // contest is closed.
        const contest_contact& contact = *scored.contactAt(at);
        // The same contact serves as the draft for the hints and as the scored result. It already
        // carries the marks of its own scoring, so the hints must come from the base contest and
        // not from those marks.
        std::pair<ContactHints, Scored> result{contactHints(base, contact, entry), scoredAs(contact)};
        // closeCurrent takes no argument and acts on the current contest. The one opened last goes
        // first, then currentContest is pointed at the base so that the second call closes that
        // one. Leaving either open would carry it into the next round, which removes and rewrites
        // the files.
        theApp->closeCurrent();
        currentContest = &base;
        theApp->closeCurrent();
        return result;
    }

    // The hints, checked against the scoring.
    ContactHints hintsChecked(const Qso& draft, int entry, const ContestSetup& setup = everyMultiplier)
    {
        const auto [hints, scored] = hintsAndScoring(draft, entry, setup);
        // Runs inside the caller's SCOPED_TRACE, so a mismatch here is reported with the name of
        // its row.
        expectAgree(hints, scored);
        return hints;
    }

    ContestWorkspace workspace;
};

} // namespace

TEST_F(ContactHintsTest, DuplicatesAndNewMultipliersAreWhatScoringTheContestWithTheDraftGives)
{
    struct Case {
        const char* what;
        int entry; // replaced, or -1 for a new contact
        Qso draft;
        std::string duplicateOf;
        std::vector<std::string> newMultipliers;
        // Rows that leave out these last two expect an English call and no fault in the district.
        // A call that does not parse, or a local comment, has to ask for an empty country
        // explicitly.
        std::string country = "England (G)";
        std::string districtFault = "";
    };
    // What counts is the place in the log, not only the values. At entry 4, IO92 and GL are new
    // although entry 7 has them, as that comes later; IO91 and WI are not, as entry 0 has them.
    // What a duplicate or deleted contact had before it stays free: DV and IO70 of entry 5 are
    // still new at entry 7. G4ABC/P duplicates G4ABC, but not with the backpacker flag.
    const Case cases[] = {
        {"a new contact with a worked call",
         -1,
         {.time = "12:45", .call = "G4ABC/M", .loc = "IO91VL", .qth = "WI"},
         "duplicate of 12:00 G4ABC 001",
         {}},
        {"the same as a backpacker",
         -1,
         {.time = "12:45", .call = "G4ABC/P", .loc = "IO80FS", .qth = "DV", .flags = cfBackpacker},
         "",
         {"new district DV", "new square IO80"}},
        {"the first of a call, which a later one duplicates",
         0,
         {.time = "12:00", .call = "G4ABC", .loc = "IO91VL", .qth = "WI"},
         "",
         {"new country G", "new district WI", "new square IO91"}},
        {"the later one",
         3,
         {.time = "12:15", .call = "G4ABC/P", .loc = "IO82KM", .qth = "SO"},
         "duplicate of 12:00 G4ABC 001",
         {}},
        {"a square and district worked only after it",
         4,
         {.time = "12:20", .call = "G3XYZ", .loc = "IO92BB", .qth = "GL"},
         "",
         {"new district GL", "new square IO92"}},
        {"a district and square worked before it",
         4,
         {.time = "12:20", .call = "G3XYZ", .loc = "IO91AA", .qth = "WI"},
         "",
         {}},
        {"those of a duplicate before it",
         4,
         {.time = "12:20", .call = "G3XYZ", .loc = "IO82AA", .qth = "SO"},
         "",
         {"new district SO", "new square IO82"}},
        {"those of a deleted contact before it",
         7,
         {.time = "12:35", .call = "G8MCC", .loc = "IO70BB", .qth = "DV"},
         "",
         {"new district DV", "new square IO70"}},
        {"a second contact in a square", -1, {.time = "12:45", .call = "G4NEW", .loc = "IO91AA", .qth = "WI"}, "", {}},
        {"a new country",
         -1,
         {.time = "12:45", .call = "PA0XYZ", .loc = "JO21EK"},
         "",
         {"new country PA", "new square JO21"},
         "Netherlands (PA)"},
        {"a second contact with a Northern Irish district",
         -1,
         {.time = "12:45", .call = "GI4DDD", .loc = "IO64AA", .qth = "ANT"},
         "",
         {"new district ANT"},
         "Northern Ireland (GI)"},
        {"an unknown district",
         -1,
         {.time = "12:45", .call = "G4NEW", .loc = "IO80AA", .qth = "XX"},
         "",
         {},
         "England (G)",
         "unknown district XX"},
        {"no district", -1, {.time = "12:45", .call = "G4NEW", .loc = "IO80AA"}, "", {}, "England (G)", "no district"},
        {"a district of another country",
         -1,
         {.time = "12:45", .call = "GW4BBB", .loc = "IO81LP", .qth = "WI"},
         "",
         {},
         "Wales (GW)",
         "district WI is not in GW"},
        {"a locator that is not complete",
         -1,
         {.time = "12:45", .call = "G4NEW", .loc = "IO8", .qth = "AV"},
         "",
         {"new district AV"}},
        {"a manual country",
         -1,
         {.time = "12:45", .call = "G4MAN", .loc = "IO91AA", .flags = cfManualCountry, .manualCountry = "ON"},
         "",
         {"new country ON"},
         "Belgium (ON)"},
        {"an unknown country",
         -1,
         {.time = "12:45", .call = "VK2ABC", .loc = "QF56OD"},
         "",
         {"new square QF56"},
         "unknown country"},
        {"a call that does not parse", -1, {.time = "12:45", .call = "123", .loc = "JO02AA"}, "", {}, ""},
        {"a deleted contact",
         -1,
         {.time = "12:45", .call = "G4ABC/P", .loc = "JO02AA", .qth = "AV", .flags = cfDeleted},
         "",
         {}},
        {"a deleted contact undeleted",
         5,
         {.time = "12:25", .call = "G0DEL", .loc = "IO70AA", .qth = "DV"},
         "",
         {"new district DV", "new square IO70"}},
        {"a non-scoring contact",
         6,
         {.time = "12:30", .call = "GI4CCC", .loc = "IO64XN", .qth = "ANT", .flags = cfNonScoring},
         "",
         {},
         "Northern Ireland (GI)"},
        {"a local comment", -1, {.time = "12:45", .flags = cfLocalComment}, "", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // hintsChecked has already compared the hints with scoring. The expectations after it pin
        // what that comparison leaves open: the duplicate's text, the country's name and the
        // district fault. They also catch both sides going wrong in the same way.
        const ContactHints hints = hintsChecked(c.draft, c.entry);
        EXPECT_EQ(hints.duplicateOf, c.duplicateOf);
        EXPECT_EQ(hints.newMultipliers, c.newMultipliers);
        EXPECT_EQ(hints.country, c.country);
        EXPECT_EQ(hints.districtFault, c.districtFault);
    }
}

TEST_F(ContactHintsTest, TheCallAndLocatorAreMarkedAndTheDistanceIsTheScoredOne)
{
    struct Case {
        const char* what;
        Qso draft;
        std::string callFault;
        bool locatorValid;
        std::string locatorFault;
    };
    // Not valid and faulty are two things: a missing locator is not valid but has no fault, while
    // a partial "IO91" is not valid and is called invalid. A bad call leaves the locator's result
    // alone, as the "G4/" row shows.
    const Case cases[] = {
        {"a contact", {.time = "12:45", .call = "G4NEW", .loc = "IO91AA", .qth = "WI"}, "", true, ""},
        {"no locator", {.time = "12:45", .call = "G4NEW", .qth = "WI"}, "", false, ""},
        {"a part of one", {.time = "12:45", .call = "G4NEW", .loc = "IO91", .qth = "WI"}, "", false, "invalid locator"},
        {"a letter out of range",
         {.time = "12:45", .call = "G4NEW", .loc = "IO91ZZ", .qth = "WI"},
         "",
         false,
         "invalid locator"},
        {"a call that does not parse",
         {.time = "12:45", .call = "G4/", .loc = "IO91AA", .qth = "WI"},
         "not a callsign",
         true,
         ""},
        // A new contact's call not typed yet: its field says so, not the hints.
        {"no call yet", {.time = "12:45", .loc = "IO91AA", .qth = "WI"}, "", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ContactHints hints = hintsChecked(c.draft, -1);
        EXPECT_EQ(hints.callFault, c.callFault);
        EXPECT_EQ(hints.locatorValid, c.locatorValid);
        EXPECT_EQ(hints.locatorFault, c.locatorFault);
    }
}

TEST_F(ContactHintsTest, ALocatorOfEightCharactersOnlyWhereTheContestAllowsThem)
{
    const Qso draft{.time = "12:45", .call = "G4NEW", .loc = "IO91AA12", .qth = "WI"};
    // The setup is applied to both contests, so the flag holds for the hints and for the scoring
    // they are compared with.
    const ContactHints allowed = hintsChecked(draft, -1, [](contest& log) {
        everyMultiplier(log);
        log.allowMicrowaveLocs = true;
    });
    EXPECT_TRUE(allowed.locatorValid);
    EXPECT_EQ(allowed.locatorFault, "");

    // Scoring measures it all the same, but a typed one is refused: no distance is promised.
    const auto [hints, scored] = hintsAndScoring(draft, -1);
    // hintsChecked cannot be used here: expectAgree demands a hinted distance wherever scoring
    // measured one, and this is the case where the two part.
    EXPECT_TRUE(scored.measured);
    EXPECT_FALSE(hints.locatorValid);
    EXPECT_EQ(hints.locatorFault, "invalid locator");
    EXPECT_FALSE(hints.hasDistance);
}

TEST_F(ContactHintsTest, TheDistanceIsMeasuredAsTheContestsSchemeMeasuresIt)
{
    const Qso draft{.time = "12:45", .call = "PA0XYZ", .loc = "JO21EK"};
    const ContactHints byKm = hintsChecked(draft, -1);
    // Same draft, same place, only the scheme differs. Each call has already matched its km with
    // its own scoring, so the unequal km below show that the hint follows the contest's scheme and
    // does not use one fixed measure.
    const ContactHints byIaru = hintsChecked(draft, -1, [](contest& log) {
        everyMultiplier(log);
        log.scoring = scoringByIaruKm;
    });
    EXPECT_TRUE(byKm.hasDistance);
    EXPECT_TRUE(byIaru.hasDistance);
    EXPECT_NE(byKm.km, byIaru.km);
    // The scheme changes how the distance is counted, not the direction.
    EXPECT_EQ(byKm.bearing, byIaru.bearing);
    // A rough range for the path from IO81 to JO21, which would catch a distance that is wrong in
    // the hints and the scoring alike.
    EXPECT_GT(byKm.km, 400);
    EXPECT_LT(byKm.km, 700);

    // The bearing is the grid's, the magnetic variation added.
    const ContactHints magnetic = hintsChecked(draft, -1, [](contest& log) {
        everyMultiplier(log);
        log.context.magVar = -100;
    });
    // The exact value was compared with the grid's cell inside hintsChecked. Here it only has to
    // differ from the bearing without variation, or the setting would have had no effect.
    EXPECT_NE(magnetic.bearing, byKm.bearing);
}

TEST_F(ContactHintsTest, NoDistanceFromAContestWhoseLocatorIsNotValid)
{
    const ContactHints hints = hintsChecked({.time = "12:45", .call = "PA0XYZ", .loc = "JO21EK"}, -1, [](contest& log) {
        everyMultiplier(log);
        // Four characters are no complete locator, so there is no point to measure from.
        log.myLocator.loc = "IO81";
    });
    // Only the distance depends on the home locator: the typed one is still judged by itself, and
    // its square still counts as a multiplier.
    EXPECT_TRUE(hints.locatorValid);
    EXPECT_FALSE(hints.hasDistance);
    EXPECT_EQ(hints.newMultipliers, (std::vector<std::string>{"new country PA", "new square JO21"}));
}

TEST_F(ContactHintsTest, OnlyTheMultipliersTheContestCountsAreListed)
{
    // This setup does not call everyMultiplier, so the country PA, though new to the contest, is
    // not listed as a multiplier. It is still named in the country hint.
    const ContactHints hints = hintsChecked({.time = "12:45", .call = "PA0XYZ", .loc = "JO21EK"}, -1,
                                            [](contest& log) { log.locatorMult = true; });
    EXPECT_EQ(hints.newMultipliers, std::vector<std::string>{"new square JO21"});
    EXPECT_EQ(hints.country, "Netherlands (PA)");
}

TEST_F(ContactHintsTest, ADraftCopiedFromItsEntryKeepsNothingOfItsLastScoring)
{
    workspace.write("base.qzv", everyMultiplier, baseContacts());
    contest& base = workspace.open("base.qzv");
    // The copy brings along the country, district and multiplier marks that scoring gave entry 0.
    // The call and district typed next no longer fit them, so a hint that trusted the copied marks
    // would still show England and its new multipliers.
    contest_contact draft = *base.contactAt(0); // England, WI, new multipliers
    draft.setCall("G4/");
    draft.qth = "XX";
    const ContactHints hints = contactHints(base, draft, 0);
    EXPECT_EQ(hints.callFault, "not a callsign");
    EXPECT_EQ(hints.country, "");
    // XX is an unknown district, but without a country from the call there is nothing to judge it
    // against, so no fault is given.
    EXPECT_EQ(hints.districtFault, "");
    // IO91VL is still in the copy and nothing stands before entry 0, yet the square is not listed
    // either: a call that does not parse earns no multiplier.
    EXPECT_EQ(hints.newMultipliers, std::vector<std::string>{});
}

TEST_F(ContactHintsTest, ContactsDeletedAfterTheyWereScoredCountForNothing)
{
    workspace.write("base.qzv", everyMultiplier, baseContacts());
    contest& base = workspace.open("base.qzv");
    // As an edit leaves them: what the earlier pass found stays, the pass skips them.
    base.contactAt(0)->flags |= cfDeleted;
    base.contactAt(2)->flags |= cfDeleted;
    // Needed after the flags are changed by hand, so that the remaining contacts are scored
    // without the two deleted ones.
    base.rescoreAll();

    log_contact fresh(base);
    fresh.setCall("G4ABC");
    // With G4ABC at 12:00 deleted, G4ABC/P at 12:15 is the first of that call and becomes the one
    // named.
    EXPECT_EQ(contactHints(base, fresh, -1).duplicateOf, "duplicate of 12:15 G4ABC/P 004");
    contest_contact other = *base.contactAt(3);
    other.setCall("G4NEW");
    other.locValue.loc = "IO81AA";
    // Before entry 3 only F6KXX still counts. The country G went with entry 0 and IO81 with the
    // Welsh contact at entry 2, and G3XYZ, also in IO81, comes later. SO is the district copied
    // from entry 3 itself. All three are therefore new.
    EXPECT_EQ(contactHints(base, other, 3).newMultipliers,
              (std::vector<std::string>{"new country G", "new district SO", "new square IO81"}));
}

// The example's deleted, non-scoring, backpacker, manual-score and duplicate contacts among the
// rest: each, hinted in its own place, is what the pass made of it.
TEST(ContactHints, EveryContactOfTheExampleInItsOwnPlaceIsWhatScoringMadeOfIt)
{
    ContestWorkspace workspace(true);
    ASSERT_TRUE(writeExampleContest("example.qzv"));
    contest& log = workspace.open("example.qzv");
    for (int i = 0; i + 1 < log.contactTotal(); ++i) {
        const contest_contact& contact = *log.contactAt(i);
        SCOPED_TRACE(std::string(contact.callText));
        // The contact is passed together with its own index, so it must not be taken for a
        // duplicate of itself or find its own multipliers already worked.
        const ContactHints hints = contactHints(log, contact, i);
        // A contact that is not scored gives no result to compare with, so the hints are only
        // required to claim nothing for it.
        if (!contact.isScored()) {
            EXPECT_EQ(hints.duplicateOf, "");
            EXPECT_EQ(hints.newMultipliers, std::vector<std::string>{});
        } else {
            expectAgree(hints, scoredAs(contact));
        }
    }
}

// In the window, a contact is hinted, saved through the editor, and the next one hinted against
// the contest the editor rescored.
TEST_F(ContactHintsTest, TheHintsOfTheNextContactFollowEachSavedChange)
{
    workspace.write("base.qzv", everyMultiplier, baseContacts());
    contest& base = workspace.open("base.qzv");
    ContactEditor editor(base);
    log_contact draft(base);
    draft.setCall("G4NEW");
    draft.locValue.loc = "IO80AA";
    draft.qth = "AV";
    // Taken before the draft is saved and kept, to be compared afterwards with what the editor's
    // scoring makes of the saved contact.
    const ContactHints first = contactHints(base, draft, -1);
    EXPECT_EQ(first.newMultipliers, (std::vector<std::string>{"new district AV", "new square IO80"}));

    // The index of the new contact in the contest; a negative one means it was not added, and the
    // lookups below would have nothing to stand on.
    const int added = editor.add(draft);
    ASSERT_GE(added, 0);
    expectAgree(first, scoredAs(*base.contactAt(added)));
    // The unchanged draft, asked about as one more new contact, now meets its own saved copy. The
    // serial is 10 because nine contacts came before. The time is read from the draft, as the test
    // sets none itself.
    EXPECT_EQ(contactHints(base, draft, -1).duplicateOf,
              "duplicate of " + draft.when.timeText(true) + " G4NEW " + paddedSerial(10));
    // The added one edited in its place is still the first of its call.
    EXPECT_EQ(contactHints(base, draft, added).duplicateOf, "");

    // Undo takes the saved contact out again, so the same draft is no duplicate any more, although
    // nothing in the draft changed.
    ASSERT_TRUE(editor.undo());
    EXPECT_EQ(contactHints(base, draft, -1).duplicateOf, "");
}
