/*
 * Reads rules files with readAdjudicationRules and checks both outcomes: a usable file gives rules
 * in which unnamed settings keep their defaults, and a bad value or a missing file gives no rules
 * and a message. MessageRecorder must exist before the reading, since it collects what is reported
 * meanwhile.
 */
#include "exchange/adjudication/adjudication_rules.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

TEST(AdjudicationRules, AFileChangesWhatItNamesAndKeepsTheRest)
{
    TempDir dir;
    dir.write("rules.ini", "; a local contest\n[Matching]\nWindowMinutes=5\nUnique=zero\n[Scoring]\nScheme=contact\n"
                           "[Kept]\nBustedLocator=50\n[Penalty]\nNotInLog=100\n[Sections]\nfixed=Fixed stations\n"
                           "P=Portable\n");
    MessageRecorder messages;
    const std::optional<AdjudicationRules> rules = readAdjudicationRules(dir.file("rules.ini"));
    ASSERT_TRUE(rules);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(rules->windowMinutes, 5);
    EXPECT_EQ(rules->scheme, PointsScheme::perContact);
    // Unique=zero in the file ends up as a kept share of 0 percent.
    EXPECT_EQ(rules->of(Verdict::unique).keptPercent, 0);
    EXPECT_EQ(rules->of(Verdict::bustedLocator).keptPercent, 50);
    EXPECT_EQ(rules->of(Verdict::notInLog).penaltyPercent, 100);
    // Neither this verdict nor confirmed is named in the file, so both show defaults.
    EXPECT_EQ(rules->of(Verdict::bustedCall).keptPercent, 0);
    EXPECT_EQ(rules->of(Verdict::confirmed).keptPercent, 100);
    // The file spells the key "fixed", so the lookup ignores case. A section without a name of its
    // own is shown as its code.
    EXPECT_EQ(rules->sectionName("FIXED"), "Fixed stations");
    EXPECT_EQ(rules->sectionName("SINGLE"), "SINGLE");
    EXPECT_EQ(rules->sectionName(""), "No section");
}

TEST(AdjudicationRules, AValueThatMakesNoSenseIsNamed)
{
    const std::pair<const char*, const char*> cases[] = {
        {"[Matching]\nWindowMinutes=ten\n", "[Matching] WindowMinutes=ten is not 0 to 1440"},
        {"[Matching]\nUnique=maybe\n", "[Matching] Unique=maybe is not count or zero"},
        {"[Scoring]\nScheme=km\n", "[Scoring] Scheme=km is not iaru, contact or claimed"},
        {"[Kept]\nDuplicate=150\n", "[Kept] Duplicate=150 is not 0 to 100"},
    };
    TempDir dir;
    for (const auto& [text, message] : cases) {
        dir.write("rules.ini", text);
        // A new recorder for each case, so the count of one message covers this reading alone.
        MessageRecorder messages;
        EXPECT_FALSE(readAdjudicationRules(dir.file("rules.ini")));
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0], dir.file("rules.ini") + ": " + message);
    }
    MessageRecorder messages;
    EXPECT_FALSE(readAdjudicationRules(dir.file("none.ini")));
    EXPECT_EQ(messages.messages.at(0), dir.file("none.ini") + ": no such rules file");
}

} // namespace
