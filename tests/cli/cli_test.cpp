#include "cli_run.h"

#include <gtest/gtest.h>

TEST(Cli, HelpPrintsUsageOnStdout)
{
    CliRun result = runTavrinCli({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("Usage: tavrin-cli"), std::string::npos);
    EXPECT_TRUE(result.err.empty());
}

TEST(Cli, UnknownCommandOrNoneGivesUsageOnStderrAndStatusTwo)
{
    for (const auto& args : std::vector<std::vector<std::string>>{{}, {"frobnicate"}, {"--help", "x"}}) {
        CliRun result = runTavrinCli(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(result.out.empty());
        EXPECT_NE(result.err.find("Usage: tavrin-cli"), std::string::npos);
    }
}
