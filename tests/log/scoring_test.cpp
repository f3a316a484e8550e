/*
 * Scores small in-memory contests and checks the result codes, marks, points and multiplier totals
 * that come out. The fixture loads country and district tables into a context and sets the home
 * locator; its helpers then put contacts into the contest and score them, either one at a time or
 * in a full pass that also builds the duplicate index and the totals. Results are stored in the
 * contacts and the contest, so a test that changes the points scheme or a multiplier flag runs the
 * pass again before looking at them. The duplicate marks are also compared with a plain walk over
 * the contacts.
 */
#include "log/contest.h"
#include "log/scoring.h"
#include "mults/reference_loaders.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A context with a few countries and districts, and an in-memory contest at home in IO91WM.
class Scoring : public ::testing::Test {
protected:
    // The tables are loaded before any contact is scored, since scoring looks up countries and
    // districts through the context. setHome comes after the locator it works from; a test that
    // changes the locator must call it again.
    Scoring()
    {
        // Longitudes are positive to the west in this table: Scotland at 4.18 is west of
        // Greenwich, France at -2.0 is east.
        const std::string_view countries("England: 14: 27: EU: 52.77: 1.47: 0.0: G:\n    G,M,2E;\n"
                                         "Wales: 14: 27: EU: 52.28: 3.73: 0.0: GW:\n    GW,MW;\n"
                                         "Scotland: 14: 27: EU: 56.82: 4.18: 0.0: GM:\n    GM,MM;\n"
                                         "Northern Ireland: 14: 27: EU: 54.73: 6.68: 0.0: GI:\n    GI,MI;\n"
                                         "France: 14: 27: EU: 46.0: -2.0: 0.0: F:\n    F;\n");
        readCountryFile(countries, context);
        const std::string_view districts("KT,Kent,G,,JO01\nCW,Clwyd,GW,,IO83\nBR,Border,G,GW,IO82\n"
                                         "AM,Antrim,GI,,IO64\nDG,Dumfries and Galloway,GM,,IO85\n");
        // BR names a second country, so it suits both G and GW calls, while CW suits GW alone. The
        // result codes below depend on that difference.
        readDistrictFile(districts, context);
        log.myLocator.loc = "IO91WM";
        log.setHome();
    }

    // The key comes from the size of the list, so contacts stay in the order they were added and
    // log.contacts[i] is the i-th one added. Once rescore has put in the blank entry, that is
    // counted too: the next key skips a block number but is still distinct and sorts before the
    // blank.
    log_contact& add(const std::string& call, const std::string& loc = "", const std::string& qth = "",
                     std::uint16_t flags = 0)
    {
        auto* entry = new log_contact(log, false, false);
        entry->setCall(call);
        entry->locValue.loc = loc;
        entry->qth = qth;
        entry->flags = flags;
        entry->key = keyOfBlock(static_cast<int>(log.contacts.size()) + 1);
        log.contacts.insert(entry);
        return *entry;
    }

    // The full pass, as after opening; the contest ends with its blank entry.
    void rescore()
    {
        // The blank entry goes in only when the last one is not blank already, so a test can
        // change settings and rescore as often as it likes without piling up blanks.
        if (log.contacts.empty() || !log.contacts[log.contacts.size() - 1]->isBlank())
            log.contacts.insert(new log_contact(log, true, false));
        log.rescoreAll();
    }

    // Scores one contact on its own (no duplicate index) and returns the code.
    int check(log_contact& entry, bool count = false)
    {
        // The call is put back to unparsed so that no earlier verdict is carried into this check.
        // Contacts scored this way do not become duplicates of each other, which lets the tables
        // below repeat G4AAA in row after row.
        entry.callParts.valRes = CS_NOT_PARSED;
        return scoreContact(log, entry, count);
    }

    // The context is declared before the contest because members are initialised in this order and
    // the contest is built from it.
    ContestContext context;
    contest log{context};
};

} // namespace

TEST_F(Scoring, LaterContactsWithTheSameBaseCallAreDuplicates)
{
    // One point per contact, with locators not required, makes scoreTotal simply the number of
    // contacts that count, as none here has a locator.
    log.scoring = 1;
    log.includeLoc = false;
    log.setReadOnly(true);
    struct Case {
        const char* call;
        std::uint16_t flags;
        bool duplicate;
    };
    const Case cases[] = {
        {"G4ABC", cfDeleted, false}, // skipped entries make nothing a duplicate
        {"G4ABC-", 0, false},        // nor do unparsable calls
        {"G4ABC/P", 0, false},       // the first that counts
        {"g4abc", 0, true},          {"F/G4ABC", 0, true}, {"F/G4ABC/M", 0, true}, {"G4ABC/P", cfBackpacker, false},
        {"M4ABC", 0, false},         {"G4ABD", 0, false},  {"G40ABC", 0, false},   {"G4ABC", cfNonScoring, false},
    };
    std::vector<log_contact*> entries;
    for (const Case& c : cases)
        entries.push_back(&add(c.call, "", "", c.flags));
    rescore();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(cases[i].call);
        EXPECT_EQ(entries[i]->callParts.valRes == CS_DUPLICATE, cases[i].duplicate);
        // Row 1, G4ABC-, has no flag and is no duplicate, yet it does not count because its call
        // cannot be parsed; hence the exception by index.
        const bool counts = !(cases[i].flags & cfNotScoredMask) && !cases[i].duplicate && i != 1;
        EXPECT_EQ(entries[i]->valid, counts);
    }
    // The five are the first G4ABC/P, the backpacker G4ABC/P, M4ABC, G4ABD and G40ABC.
    EXPECT_EQ(log.scoreTotal, 5);
    EXPECT_EQ(entries[0]->score, -1);

    // A contact saved after the pass is checked against everything scored so far: a read-only
    // contest keeps the index too, since contacts typed into the window reach it.
    ASSERT_NE(log.dups, nullptr);
    log_contact& late = add("G4ABD/P");
    EXPECT_EQ(scoreContact(log, late, true), SCORE_DUPLICATE);
    EXPECT_EQ(late.callParts.valRes, CS_DUPLICATE);
    log_contact& fresh = add("G4XYZ");
    EXPECT_EQ(scoreContact(log, fresh, true), SCORE_VALID);
    EXPECT_EQ(log.scoreTotal, 6);
}

// A district must exist and belong to the contact's country unless it is waived. A waiver accepts
// the contact but does not hide what was found: CW is still stored for a G call, while the unknown
// XX leaves no district. When a contact is both a comment and non-scoring, the comment code wins.
TEST_F(Scoring, ResultCodes)
{
    log.districtMult = true;
    struct Case {
        const char* call;
        const char* qth;
        std::uint16_t flags;
        int code;
        const char* district;
    };
    const Case cases[] = {
        {"G4AAA", "KT", 0, SCORE_VALID, "KT"},
        {"G4AAA", "Kent  \t", 0, SCORE_VALID, "KT"},
        {"G4AAA", "", 0, SCORE_BAD_DISTRICT, nullptr},
        {"G4AAA", "XX", cfDistrictWaived, SCORE_VALID, nullptr},
        {"G4AAA", "CW", 0, SCORE_BAD_DISTRICT, "CW"},
        {"G4AAA", "CW", cfDistrictWaived, SCORE_VALID, "CW"},
        {"G4AAA", "BR", 0, SCORE_VALID, "BR"},
        {"GW4AAA", "BR", 0, SCORE_VALID, "BR"},
        {"GM4AAA", "DG", 0, SCORE_VALID, "DG"},
        {"F6AAA", "", 0, SCORE_VALID, nullptr}, // only UK countries have districts
        {"F6AAA", "KT", 0, SCORE_VALID, nullptr},
        {"F6AAA", "", cfManualCountry, SCORE_BAD_DISTRICT, nullptr}, // manualCountry G below
        {"G4AAA", "KT", cfNonScoring, SCORE_NON_SCORING, nullptr},
        {"G4AAA", "KT", cfLocalComment, SCORE_COMMENT, nullptr},
        {"G4AAA", "KT", cfAdjudicatorComment | cfNonScoring, SCORE_COMMENT, nullptr},
        {"G4", "KT", 0, SCORE_BAD_CALL, nullptr},
        {"", "KT", 0, SCORE_BAD_CALL, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " " + c.qth);
        log_contact& entry = add(c.call, "IO91", c.qth, c.flags);
        entry.manualCountry = "g";
        EXPECT_EQ(check(entry), c.code);
        EXPECT_EQ(entry.valid, c.code == SCORE_VALID && !(c.flags & (cfNonScoring | cfLocalComment)));
        EXPECT_EQ(entry.district ? entry.district->code : "(none)", c.district ? c.district : "(none)");
        // The screen gets a fresh contact, since the full check has already stored its results in
        // the first one.
        log_contact& screened = add(c.call, "IO91", c.qth, c.flags);
        screened.manualCountry = "g";
        EXPECT_EQ(screenContact(log, screened), c.code) << "the screen's code is the full check's";
    }
}

// A QTH that starts with a blank or a tab is a bad location, but an empty one is accepted. In the
// last row both the QTH and the comments start with a blank, and the code returned is the one for
// the district.
TEST_F(Scoring, DescriptiveLocationAndUnknownCountry)
{
    log.descriptiveLocation = true;
    log.countryMult = true;
    struct Case {
        bool districtMult;
        const char* call;
        const char* qth;
        const char* comments;
        int code;
        bool unknownCountry;
    };
    const Case cases[] = {
        {false, "F6AAA", " Paris", "", SCORE_BAD_LOCATION, false},
        {false, "F6AAA", "\tParis", "", SCORE_BAD_LOCATION, false},
        {false, "F6AAA", "Paris", " x", SCORE_VALID, false},
        {false, "F6AAA", "", "", SCORE_VALID, false},
        {false, "Q6AAA", "Somewhere", "", SCORE_VALID, true},
        {true, "Q6AAA", " Somewhere", " x", SCORE_BAD_LOCATION, true}, // no country: comments decide
        {true, "Q6AAA", " Somewhere", "x", SCORE_VALID, true},
        {true, "G6AAA/P", " KT", " x", SCORE_BAD_DISTRICT, false}, // the QTH is trimmed at its end only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.call) + "|" + c.qth + "|" + c.comments);
        log.districtMult = c.districtMult;
        // Each contact starts with the unknown-country flag set, so the F and G rows prove that
        // scoring clears it and the Q rows that it stays.
        log_contact& entry = add(c.call, "", c.qth, cfUnknownCountry);
        entry.comments = c.comments;
        EXPECT_EQ(check(entry), c.code);
        EXPECT_EQ((entry.flags & cfUnknownCountry) != 0, c.unknownCountry);
        log_contact& screened = add(c.call, "", c.qth, cfUnknownCountry);
        screened.comments = c.comments;
        EXPECT_EQ(screenContact(log, screened), c.code) << "the screen's code is the full check's";
    }
}

TEST_F(Scoring, PointsSchemes)
{
    // From IO91WM: JO01AA is 57 km, IO92AA 138 km; the third has no usable locator.
    add("G4AAA", "JO01AA");
    add("F6AAA", "IO92AA");
    add("GW4AAA", "IO92");
    struct Case {
        int scoring;
        bool includeLoc;
        int total;
    };
    // With the locator required the third contact earns nothing: scheme 0 gives 57 + 138 = 195.
    // Dropping the requirement lets it in, worth 1 point under scheme 1 (2 becomes 3) and 5 under
    // scheme 2 (6 becomes 11).
    const Case cases[] = {{0, true, 195}, {0, false, 194}, {1, true, 2}, {1, false, 3}, {2, true, 6}, {2, false, 11}};
    for (const Case& c : cases) {
        log.scoring = static_cast<std::uint8_t>(c.scoring);
        log.includeLoc = c.includeLoc;
        rescore();
        EXPECT_EQ(log.scoreTotal, c.total) << c.scoring << " " << c.includeLoc;
    }
    // The last case ran under scheme 2, yet the contact still holds its distance of 57: points go
    // into the total, not into score. Without a distance both score and bearing are -1.
    EXPECT_EQ(log.contacts[0]->score, 57);
    EXPECT_EQ(log.contacts[0]->bearing, 168);
    EXPECT_EQ(log.contacts[2]->score, -1);
    EXPECT_EQ(log.contacts[2]->bearing, -1);

    // IARU km: 56.80 and 137.86 km between the centres, a point per commenced km, none
    // without a distance whatever "Inclode Loc" says.
    log.scoring = scoringByIaruKm;
    // The contact keeps the whole km while the total takes the commenced one: 56.80 km is stored
    // as 56 and adds 57, and 137.86 km is stored as 137 and adds 138.
    for (bool includeLoc : {true, false}) {
        log.includeLoc = includeLoc;
        rescore();
        EXPECT_EQ(log.contacts[0]->score, 56);
        EXPECT_EQ(log.contacts[1]->score, 137);
        EXPECT_EQ(log.scoreTotal, 57 + 138) << includeLoc;
    }
    // This pass puts 57 back in place of 56, and that is the stored score the check without a home
    // locator expects to find.
    log.scoring = scoringByKm;
    rescore();

    // A hand-entered score is kept; an invalid home locator gives no new distance or bearing.
    log.contacts[1]->flags = cfManualScore;
    log.contacts[1]->score = 500;
    // Five characters do not make a full locator, so home becomes invalid once setHome has run.
    log.myLocator.loc = "IO91W";
    log.setHome();
    rescore();
    EXPECT_EQ(log.contacts[0]->score, 57) << "the stored score stays";
    EXPECT_EQ(log.contacts[0]->bearing, -1);
    EXPECT_EQ(log.contacts[1]->score, 500);
}

// Eight contacts share each district, more than the highest limit of six, so every limit is
// reached. The F contact gives KT as its QTH but adds no district, as France has none.
TEST_F(Scoring, DistrictsCountSixTimesInGiThreeInGmOnceElsewhere)
{
    log.districtMult = true;
    for (int i = 0; i < 8; ++i) {
        add("GI4AA" + std::string(1, char('A' + i)), "", "AM");
        add("GM4AA" + std::string(1, char('A' + i)), "", "DG");
        add("G4AA" + std::string(1, char('A' + i)), "", "KT");
    }
    add("F6AAA", "", "KT");
    rescore();
    EXPECT_EQ(log.districtTotal, 6 + 3 + 1);
    // Countries are totalled even with their multiplier off: GI, GM, G and F.
    EXPECT_EQ(log.countryTotal, 4);
    int newDistricts = 0;
    for (log_contact* entry : log.contacts) {
        if (entry->newDistrict) {
            ++newDistricts;
            EXPECT_EQ(entry->multCount, 1) << entry->callText << ": country multipliers are off";
        }
    }
    EXPECT_EQ(newDistricts, 10);
    // The count for a district goes on past its limit: all eight contacts are in it though only
    // six earned a multiplier.
    EXPECT_EQ(log.districtCounts[static_cast<std::size_t>(context.districts.find("AM")->index)], 8);

    log.districtMult = false;
    log.countryMult = true;
    rescore();
    EXPECT_EQ(log.districtTotal, 0) << "without district multipliers no district is looked up";
    EXPECT_EQ(log.countryTotal, 4);
    EXPECT_TRUE(log.contacts[0]->newCountry);
    EXPECT_FALSE(log.contacts[0]->newDistrict);
}

TEST_F(Scoring, SquaresAreCountedOnceEvenFromInvalidLocators)
{
    log.locatorMult = true;
    const char* locators[] = {"IO91WM", "io91aa", "IO92", "ZZ99", "IO", "", "IO9A", "JO01AA"};
    // The letter taken from the list size gives calls G4AAA to G4AAH, so no contact is lost as a
    // duplicate.
    for (const char* loc : locators)
        add("G4A" + std::string(1, char('A' + log.contacts.size())), loc);
    rescore();
    EXPECT_EQ(log.squareTotal, 4); // IO91, IO92, ZZ99, JO01
    std::vector<bool> marks;
    for (std::size_t i = 0; i < std::size(locators); ++i)
        marks.push_back(log.contacts[i]->newSquare);
    EXPECT_EQ(marks, (std::vector<bool>{true, false, true, true, false, false, false, true}));
    std::vector<std::string> fields;
    for (std::size_t i = 0; i < log.squares.size(); ++i)
        fields.push_back(log.squares[i]->field);
    EXPECT_EQ(fields, (std::vector<std::string>{"", "IO", "JO", "ZZ"}));
    // The two digits of the square are the indexes: IO91 is counts[9][1], reached by both IO91WM
    // and io91aa.
    EXPECT_EQ(log.squares.find("io")->counts[9][1], 2);
}

// The totals are set by hand, so only the final sum is tested: points times the sum of the
// multipliers switched on, as 100 * (3 + 5) = 800. With none switched on the points stand as they
// are instead of becoming zero.
TEST_F(Scoring, OverallScore)
{
    log.scoreTotal = 100;
    log.countryTotal = 2;
    log.districtTotal = 3;
    log.squareTotal = 5;
    struct Case {
        bool country, district, locator;
        int multipliers;
        long long score;
    };
    const Case cases[] = {{false, false, false, 0, 100},
                          {true, false, false, 2, 200},
                          {false, true, true, 8, 800},
                          {true, true, true, 10, 1000}};
    for (const Case& c : cases) {
        log.countryMult = c.country;
        log.districtMult = c.district;
        log.locatorMult = c.locator;
        overall_score overall = overallScore(log);
        EXPECT_EQ(overall.multipliers, c.multipliers);
        EXPECT_EQ(overall.score, c.score);
    }
    // The last case left all three multipliers on, so this is 2,000,000,000 * 10, which does not
    // fit in 32 bits.
    log.scoreTotal = 2000000000;
    EXPECT_EQ(overallScore(log).score, 20000000000LL);
}

namespace {

// The duplicate check as a walk over every scored entry in key order: the first contact with a
// base call counts, every later one (not a backpacker) is a duplicate.
std::vector<bool> duplicatesByWalk(const contest& log)
{
    std::vector<const contest_contact*> index;
    std::vector<bool> marks;
    for (const log_contact* entry : log.contacts) {
        bool duplicate = false;
        if (entry->isScored() && entry->callParts.valRes != CS_NOT_PARSED) {
            std::string text;
            // The call is parsed again from its text because the pass has replaced the stored
            // verdict of a duplicate with CS_DUPLICATE, which would no longer compare equal to
            // CS_OK.
            callsign fresh(entry->callText, text);
            if (fresh.parse(text) == CS_OK) {
                for (const contest_contact* other : index) {
                    if (sameBaseCall(*other, *entry) && !(entry->flags & cfBackpacker))
                        duplicate = true;
                }
                // Backpackers and duplicates are kept as well, so a backpacker is never marked
                // itself but makes a later ordinary contact with its base call a duplicate.
                index.push_back(entry);
            }
        }
        marks.push_back(duplicate);
    }
    return marks;
}

} // namespace

TEST_F(Scoring, DuplicateIndexMarksWhatTheWalkMarks)
{
    // The seed is fixed so that a failing run can be repeated. Three digits and nine letter pairs
    // give 27 endings per prefix, and F/G shares its base calls with G, so 3000 contacts fall on
    // at most 162 base calls and repeat heavily.
    std::mt19937 random(20261215);
    const char* prefixes[] = {"G", "M", "2E", "GW", "F", "F/G", "DL"};
    const char* designators[] = {"", "", "", "/P", "/M", "/QRP"};
    for (int round = 0; round < 3; ++round) {
        // The entries are deleted here and the list emptied straight after, before anything can
        // follow the dead pointers. Keys then start again from block 1.
        for (log_contact* entry : log.contacts)
            delete entry;
        log.contacts.clear();
        for (int i = 0; i < 3000; ++i) {
            std::string call = std::string(prefixes[random() % std::size(prefixes)]) + char('0' + random() % 3) +
                               std::string(1, char('A' + random() % 3)) + std::string(1, char('a' + random() % 3)) +
                               designators[random() % std::size(designators)];
            if (random() % 50 == 0)
                call += "-";
            std::uint16_t flags = 0;
            if (random() % 20 == 0)
                flags |= cfBackpacker;
            if (random() % 30 == 0)
                flags |= cfDeleted;
            add(call, "IO91", "", flags);
        }
        rescore();
        const std::vector<bool> expected = duplicatesByWalk(log);
        std::size_t duplicates = 0;
        for (std::size_t i = 0; i < log.contacts.size(); ++i) {
            const bool marked = log.contacts[i]->callParts.valRes == CS_DUPLICATE;
            ASSERT_EQ(marked, expected[i]) << i << " " << log.contacts[i]->callText;
            duplicates += marked;
        }
        // Guards against the comparison passing merely because hardly anything was marked.
        EXPECT_GT(duplicates, 1000u);
    }
}

// The expected total, 2,199,978,000, is just above the largest signed 32-bit value, 2,147,483,647.
TEST_F(Scoring, PointsAreSummedBeyondThirtyTwoBits)
{
    // 22,000 distinct calls G0AAA, G0AAB, ... each with a hand-entered 99,999 points.
    for (int n = 0; n < 22000; ++n) {
        std::string call = "G" + std::to_string(n / 17576);
        // Writes the rest as three letters in base 26, with k going 676, 26, 1. For n = 17577 the
        // digit is 1 and the rest 1, giving A, A, B and the call G1AAB. The rest must be reduced
        // by the current k before k shrinks.
        for (int k = 17576 / 26, rest = n % 17576; k >= 1; rest %= k, k /= 26)
            call += char('A' + rest / k);
        // The manual-score flag keeps the pass from replacing the 99,999 with the distance to
        // JO01AA.
        add(call, "JO01AA", "", cfManualScore).score = 99999;
    }
    log.scoring = 0;
    rescore();
    EXPECT_EQ(log.scoreTotal, 22000LL * 99999);
}
