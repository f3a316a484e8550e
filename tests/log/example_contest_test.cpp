#include "example_contest.h"
#include "log/contest.h"
#include "support/contest_workspace.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

TEST(ExampleContest, TheShippedFileIsWhatTheGeneratorWrites)
{
    ContestWorkspace workspace(true);
    ASSERT_TRUE(writeExampleContest("example.qzv"));
    EXPECT_EQ(fileBytes("example.qzv"), fileBytes(std::string(TAVRIN_SOURCE_DIR) + "/examples/144-trophy.qzv"))
        << "run tavrin-example to write examples/144-trophy.qzv afresh";

    contest& log = workspace.open("example.qzv");
    int duplicates = 0, comments = 0;
    for (int i = 0; i < log.contactTotal(); ++i) {
        duplicates += log.contactAt(i)->callParts.valRes == CS_DUPLICATE;
        comments += log.contactAt(i)->isComment();
    }
    EXPECT_EQ(log.contactTotal(), 105);
    EXPECT_GE(duplicates, 5);
    EXPECT_EQ(comments, 2);
    EXPECT_GT(log.squareTotal, 5);
    EXPECT_GT(log.scoreTotal, 10000);
}

// Scored by IARU Region 1 km, the example claims a point per commenced km of each located contact
// (18,925 by the nearest km), and the best DX by its whole km: 571 where the nearest km says 572.
TEST(ExampleContest, ScoredByIaruKmAsTheRobotsScoreIt)
{
    ContestWorkspace workspace(true);
    ASSERT_TRUE(writeExampleContest("example.qzv"));
    contest& log = workspace.open("example.qzv");
    const long long byKm = log.scoreTotal;
    log.scoring = scoringByIaruKm;
    log.rescoreAll();
    EXPECT_NE(log.scoreTotal, byKm);
    EXPECT_EQ(log.scoreTotal, 18971) << byKm;
    ASSERT_NE(log.bestDxContact(), nullptr);
    EXPECT_EQ(log.bestDxContact()->score, 571);
}
