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
