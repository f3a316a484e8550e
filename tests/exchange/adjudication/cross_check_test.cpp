// Each fault injected once into a contest whose logs otherwise agree: exactly the verdicts it
// should cause, on the contacts it concerns, and the scores that follow.

#include "exchange/adjudication/adjudication.h"
#include "exchange/adjudication/adjudication_rules.h"
#include "support/small_contest.h"

#include <cctype>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One contact that should not be confirmed, identified by the log it stands in and the call
// written there.
struct Expected {
    std::string entry;
    std::string worked; // the contact's call as logged
    Verdict verdict;
};

// A fault as a function that changes the clean logs in place, with the verdicts it must cause. The
// order of the verdicts matters, because the test compares them one by one with what it finds.
struct Injection {
    const char* name;
    std::function<void(std::vector<SmallLog>&)> inject;
    std::vector<Expected> verdicts; // every contact not named here is confirmed
};

// The verdict falls on the log that copied wrongly, not always on the one that was changed. When
// G4AAA's sent serial becomes 9, it is G4BBB's received serial that no longer matches, so G4BBB is
// charged. A time 12 minutes off cannot be pinned on one side, and both contacts fall outside the
// window.
const std::vector<Injection> injections = {
    {"typed call", [](auto& logs) { logs[0].with("G4BBB").call = "G4BXB"; }, {{"G4AAA", "G4BXB", Verdict::bustedCall}}},
    {"serial received wrong",
     [](auto& logs) { logs[0].with("G4BBB").received = 7; },
     {{"G4AAA", "G4BBB", Verdict::bustedSerial}}},
    {"serial sent differs",
     [](auto& logs) { logs[0].with("G4BBB").sent = 9; },
     {{"G4BBB", "G4AAA", Verdict::bustedSerial}}},
    {"locator logged wrong",
     [](auto& logs) { logs[0].with("G4CCC").locator = "JO01AB"; },
     {{"G4AAA", "G4CCC", Verdict::bustedLocator}}},
    {"locator copied wrong the other way",
     [](auto& logs) { logs[2].with("G4AAA").locator = "IO91WN"; },
     {{"G4CCC", "G4AAA", Verdict::bustedLocator}}},
    {"time 12 minutes off",
     [](auto& logs) { logs[1].with("G4DDD").minute += 12; },
     {{"G4BBB", "G4DDD", Verdict::outsideWindow}, {"G4DDD", "G4BBB", Verdict::outsideWindow}}},
    {"contact missing from the other log",
     [](auto& logs) { std::erase_if(logs[3].contacts, [](auto& c) { return c.call == "G4CCC"; }); },
     {{"G4CCC", "G4DDD", Verdict::notInLog}}},
    {"unique call",
     [](auto& logs) {
         // No other log has this call, which makes it unique.
         logs[1].contacts.push_back({130, "G9ZZZ", 4, 1, "IO93AA"});
     },
     {{"G4BBB", "G9ZZZ", Verdict::unique}}},
    {"station without a log",
     [](auto& logs) {
         // Two logs name G8EEE, which sent none itself. With just one of them the call would be
         // unique, as G9ZZZ is above.
         logs[0].contacts.push_back({130, "G8EEE", 4, 1, "IO93AA"});
         logs[1].contacts.push_back({135, "G8EEE", 4, 2, "IO93AA"});
     },
     {{"G4AAA", "G8EEE", Verdict::noLog}, {"G4BBB", "G8EEE", Verdict::noLog}}},
    {"duplicate",
     [](auto& logs) {
         // A second contact with G4DDD in the same log; the added one is the duplicate and the
         // first stays confirmed.
         logs[0].contacts.push_back({130, "G4DDD", 4, 9, "IO80AA"});
     },
     {{"G4AAA", "G4DDD", Verdict::duplicate}}},
};

class CrossCheck : public ::testing::TestWithParam<Injection> {};

TEST_P(CrossCheck, TheFaultGivesExactlyItsVerdictsAndScores)
{
    const AdjudicationRules rules = iaruRegion1Rules();
    // The contest without the fault, checked at the end to show that every other verdict comes
    // from the injection.
    const Adjudication clean = adjudicateEntries(smallEntries(smallContest()), rules);
    std::vector<SmallLog> logs = smallContest();
    GetParam().inject(logs);
    const Adjudication done = adjudicateEntries(smallEntries(logs), rules);
    // Stops the test here if the fault split the contest, since the next line takes the first
    // group.
    ASSERT_EQ(done.groups.size(), 1u);
    const AdjudicatedGroup& group = done.groups[0];

    std::vector<Expected> found;
    for (std::size_t m = 0; m < group.results.size(); ++m) {
        // A group holds indexes into done.entries, and its results stand in the same order, so m
        // leads to both the entry and its result.
        const Entry& entry = done.entries[static_cast<std::size_t>(group.group.entries[m])];
        const EntryResult& result = group.results[m];
        long long lost = 0;
        for (std::size_t k = 0; k < entry.contacts.size(); ++k) {
            const Verdict verdict = result.verdicts[k].verdict;
            // Collected by entry and then by contact, which is the order the table has to follow.
            if (verdict != Verdict::confirmed)
                found.push_back({entry.call, entry.contacts[k].call, verdict});
            // Under these rules a contact with a station that sent no log, or with a unique call,
            // still earns its points; the other faults earn none.
            const bool scores =
                verdict == Verdict::confirmed || verdict == Verdict::noLog || verdict == Verdict::unique;
            EXPECT_EQ(result.scores[k].scored, scores ? result.scores[k].points : 0) << entry.call << " " << k;
            // A contact that loses its points must also say why.
            if (!scores) {
                lost += result.scores[k].points;
                EXPECT_FALSE(result.verdicts[k].reason.empty()) << entry.call << " " << k;
            }
        }
        // Nothing but the faulty contacts loses points: the score is the claim less what they claimed.
        EXPECT_EQ(result.adjudicated, result.claimed - lost) << entry.call;
    }
    // The sizes have to agree before the loop below may index both lists.
    ASSERT_EQ(found.size(), GetParam().verdicts.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].entry, GetParam().verdicts[i].entry);
        EXPECT_EQ(found[i].worked, GetParam().verdicts[i].worked);
        // Compared by name, so a failure prints readable words.
        EXPECT_EQ(verdictName(found[i].verdict), verdictName(GetParam().verdicts[i].verdict));
    }
    for (const EntryResult& result : clean.groups[0].results)
        EXPECT_EQ(result.count(Verdict::confirmed), 3);
}

// GoogleTest accepts only letters, digits and underscores in these names, so "typed call" becomes
// "typed_call". Two faults whose names differ just in other characters would collide.
INSTANTIATE_TEST_SUITE_P(OneFault, CrossCheck, ::testing::ValuesIn(injections), [](const auto& param) {
    std::string name = param.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

TEST(CrossCheckRules, PenaltiesAndTheSchemeComeFromTheRules)
{
    std::vector<SmallLog> logs = smallContest();
    logs[0].with("G4BBB").received = 7;
    logs[0].contacts.push_back({130, "G9ZZZ", 4, 1, "IO93AA"});
    AdjudicationRules rules = iaruRegion1Rules();
    // With one point a contact, the expected scores can be counted by hand: 2 confirmed, less 1
    // for the penalty, plus 0 for the unique call, gives 1.
    rules.scheme = PointsScheme::perContact;
    rules.of(Verdict::bustedSerial).penaltyPercent = 100;
    rules.of(Verdict::unique).keptPercent = 0;
    const Adjudication done = adjudicateEntries(smallEntries(logs), rules);
    // Two confirmed, one busted taking a point off, one unique not counted.
    EXPECT_EQ(done.groups[0].results[0].adjudicated, 1);
    // G4BBB's own contacts are untouched by the faults in G4AAA's log and count in full.
    EXPECT_EQ(done.groups[0].results[1].adjudicated, 3);
}

TEST(CrossCheckRules, TheWindowIsTheRules)
{
    std::vector<SmallLog> logs = smallContest();
    // The same shift that gives two outsideWindow verdicts under the standard rules.
    logs[1].with("G4DDD").minute += 12;
    AdjudicationRules rules = iaruRegion1Rules();
    // Wide enough for the 12 minutes, so all contacts are confirmed again.
    rules.windowMinutes = 15;
    const Adjudication done = adjudicateEntries(smallEntries(logs), rules);
    for (const EntryResult& result : done.groups[0].results)
        EXPECT_EQ(result.count(Verdict::confirmed), 3);
}

} // namespace
