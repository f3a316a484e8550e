// The results of a small contest with a fault of each kind, written whole and compared byte
// for byte with the files under golden/. scripts/update-golden.sh writes them afresh.

#include "exchange/adjudication/adjudication.h"
#include "exchange/adjudication/adjudication_rules.h"
#include "exchange/adjudication/results_files.h"
#include "support/golden_files.h"
#include "support/small_contest.h"
#include "support/temp_dir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

// Starts from the source directory set at build time, so the tests can run from any working
// directory.
std::string goldenPath(const std::string& name)
{
    return std::string(TAVRIN_SOURCE_DIR) + "/tests/exchange/adjudication/golden/" + name;
}

// In update mode the file is written and nothing is compared, so such a run says nothing about
// whether the results are right.
void expectGolden(const std::string& name, const std::string& actual)
{
    if (updatingGoldenFiles()) {
        // Binary mode keeps line ends as they are, which a comparison byte for byte needs.
        std::ofstream(goldenPath(name), std::ios::binary) << actual;
        return;
    }
    EXPECT_EQ(actual, fileBytes(goldenPath(name))) << name;
}

// Gives a busted call in G4AAA's log, a unique call in G4BBB's, and in G4CCC's both a busted
// locator and a contact missing from G4DDD's log.
Adjudication faultyContest()
{
    std::vector<SmallLog> logs = smallContest();
    logs[0].with("G4BBB").call = "G4BXB";
    logs[2].with("G4AAA").locator = "IO91WN";
    logs[1].contacts.push_back({130, "G9ZZZ", 4, 1, "IO93AA"});
    std::erase_if(logs[3].contacts, [](auto& c) { return c.call == "G4CCC"; });
    return adjudicateEntries(smallEntries(logs), iaruRegion1Rules());
}

TEST(AdjudicationGolden, ResultsAndReportsOfASmallContest)
{
    TempDir dir;
    ASSERT_TRUE(writeResults(faultyContest(), iaruRegion1Rules(), dir.file("out"), ResultsFormat::files));
    for (const char* name : {"results.csv", "results.html", "G4AAA.txt", "G4CCC.txt", "G4DDD.txt"})
        expectGolden(name, dir.read(std::string("out/") + name));
}

// Uses the same contest as the test above, so both formats describe the same results.
TEST(AdjudicationGolden, TheSameAsJson)
{
    TempDir dir;
    ASSERT_TRUE(writeResults(faultyContest(), iaruRegion1Rules(), dir.file("out"), ResultsFormat::json));
    expectGolden("results.json", dir.read("out/results.json"));
}

} // namespace
