/*
 * Runs the map command on a contest of two contacts and checks the SVG, the report on standard
 * error and the refusals. The fixture saves the contest and stops the application; the tests then
 * use bare file names, so the workspace folder has to be the working directory. Successful output
 * is compared between a file and standard output.
 */
#include "cli_run.h"
#include "support/contest_workspace.h"
#include "support/temp_dir.h"
#include "support/test_contests.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// A folder with a two-contact contest, the application shut down so the command starts it.
class MapCommand : public ::testing::Test {
protected:
    MapCommand()
    {
        workspace.write("test.qzv", {}, twoContacts());
        workspace.stop();
    }

    ContestWorkspace workspace;
};

TEST_F(MapCommand, WritesTheFileOrStandardOutput)
{
    const CliRun toFile = runTavrinCli({"map", "test.qzv", "test.svg", "--width", "640"});
    EXPECT_EQ(toFile.status, 0) << toFile.err;
    EXPECT_EQ(toFile.err, "wrote test.svg: 2 squares, 2 stations\n");
    const std::string svg = fileBytes("test.svg");
    EXPECT_TRUE(svg.starts_with("<?xml")) << svg.substr(0, 80);
    EXPECT_NE(svg.find("width=\"640\""), std::string::npos);
    EXPECT_NE(svg.find("<title>JN18: 1 contact</title>"), std::string::npos);

    // -q drops the report line and the output name - selects standard output. With the same width
    // the bytes must equal those of the file.
    const CliRun toStdout = runTavrinCli({"map", "-q", "test.qzv", "-", "--width", "640"});
    EXPECT_EQ(toStdout.status, 0) << toStdout.err;
    EXPECT_EQ(toStdout.err, "");
    EXPECT_EQ(toStdout.out, svg);
}

TEST_F(MapCommand, RefusesWhatItCannotWrite)
{
    std::ofstream("kept.svg") << "kept";
    ::chmod("kept.svg", 0444);
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* err;
    };
    // A width out of range exits with 2, a file that can't be read or written with 1. err is
    // searched for as a part of the message.
    const Case cases[] = {
        {{"map", "test.qzv", "kept.svg"}, 1, "tavrin-cli: kept.svg: File is Read Only\n"},
        {{"map", "test.qzv", "test.qzv"}, 1, "tavrin-cli: test.qzv: Cannot export a contest onto its own file\n"},
        {{"map", "test.qzv", "no-such-dir/m.svg"}, 1, "tavrin-cli: no-such-dir/m.svg: Failed to write"},
        {{"map", "test.qzv", "m.svg", "--width", "10"}, 2, "--width"},
        {{"map", "missing.qzv", "m.svg"}, 1, "missing.qzv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[2]);
        const CliRun result = runTavrinCli(c.args);
        EXPECT_EQ(result.status, c.status);
        EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
    }
    EXPECT_EQ(fileBytes("kept.svg"), "kept");
    // The rejected width and the missing contest both name m.svg as output, so neither may leave
    // it behind.
    EXPECT_FALSE(fs::exists("m.svg"));
}

} // namespace
