#include "cli/cli.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

CliRun run(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    int status = runCli(args, out, err);
    return {status, out.str(), err.str()};
}

} // namespace

TEST(Cli, HelpPrintsUsageOnStdout)
{
    CliRun result = run({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("Usage: tavrin-cli"), std::string::npos);
    EXPECT_TRUE(result.err.empty());
}

TEST(Cli, UnknownCommandOrNoneGivesUsageOnStderrAndStatusTwo)
{
    for (const auto& args : std::vector<std::vector<std::string>>{{}, {"frobnicate"}, {"--help", "x"}}) {
        CliRun result = run(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(result.out.empty());
        EXPECT_NE(result.err.find("Usage: tavrin-cli"), std::string::npos);
    }
}
