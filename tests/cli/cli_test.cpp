/*
 * Runs the command line in-process through runTavrinCli and checks exit status, standard output
 * and standard error together. A usage error gives status 2 and one line with the hint, a
 * well-formed command that fails gives status 1 and its message alone, and help and version give 0
 * with nothing on standard error. The texts are compared closely, so a changed wording, option or
 * command has to be changed here too.
 */
#include "base/version.h"
#include "cli_run.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Follows a usage error only; the failure to enter a folder, below, is expected without it.
constexpr const char* hint = "Run with --help for more information.\n";

} // namespace

TEST(Cli, UsageErrorsAreOneLineWithTheHintAndStatusTwo)
{
    struct Case {
        std::vector<std::string> args;
        std::string line;
    };
    // Must name the commands in the order the program prints them, as three rows compare it whole.
    const std::string commands =
        "convert, distance, totals, export, map, check, table, edit, add, import, init or adjudicate";
    // The contest and output names are only words here: the arguments are refused before a missing
    // file could be reported. Likewise "-C somewhere" without a command is told of the missing
    // command, not of the folder.
    const Case cases[] = {
        {{}, "a command is required: " + commands},
        {{"-C", "somewhere"}, "a command is required: " + commands},
        {{"frobnicate"}, "\"frobnicate\" is not a command: " + commands},
        {{"--frobnicate"}, "unknown option \"--frobnicate\""},
        {{"-C"}, "--dir: 1 required DIR missing"},
        {{"convert", "utm", "30U 699375 5710164"}, "KIND: \"utm\" is not loc, latlong or ngr"},
        {{"convert", "loc"}, "TEXT is required"},
        {{"convert", "loc", "IO91WM", "x"}, "The following argument was not expected: x"},
        {{"distance", "IO91WM"}, "LOC2 is required"},
        {{"export", "pdf", "test.qzv", "out.txt"},
         "KIND: \"pdf\" is not prn, log, adi, edi, listing, summary or mults"},
        {{"export", "prn", "test.qzv"}, "OUTPUT is required"},
        {{"export", "prn", "test.qzv", "out.txt", "--loud"}, "The following argument was not expected: --loud"},
        {{"totals"}, "CONTEST is required"},
        {{"check", "a.qzv", "b.qzv"}, "The following argument was not expected: b.qzv"},
        {{"import"}, "SOURCE is required"},
        {{"init", "here"}, "The following argument was not expected: here"},
    };
    for (const Case& c : cases) {
        const CliRun result = runTavrinCli(c.args);
        EXPECT_EQ(result.status, 2) << c.line;
        EXPECT_EQ(result.out, "");
        // Compares the whole of standard error, so a second message or a missing hint fails as
        // well.
        EXPECT_EQ(result.err, "tavrin-cli: " + c.line + "\n" + hint);
    }
}

TEST(Cli, HelpForTheProgramAndForEachCommand)
{
    const CliRun program = runTavrinCli({"--help"});
    EXPECT_EQ(program.status, 0);
    EXPECT_EQ(program.err, "");
    EXPECT_NE(program.out.find("Usage: tavrin-cli [OPTIONS] COMMAND"), std::string::npos);
    EXPECT_NE(program.out.find("-C,--dir DIR"), std::string::npos);

    struct Case {
        const char* command;
        const char* usage;
        const char* mentions; // something only this command's help says
    };
    const Case cases[] = {
        {"convert", "Usage: tavrin-cli convert [OPTIONS] KIND TEXT", "decimal degrees"},
        {"distance", "Usage: tavrin-cli distance [OPTIONS] LOC1 LOC2", "LOC2"},
        {"totals", "Usage: tavrin-cli totals [OPTIONS] CONTEST", "score totals"},
        {"export", "Usage: tavrin-cli export [OPTIONS] KIND CONTEST OUTPUT",
         "prn, log, adi, edi, listing, summary or mults"},
        {"check", "Usage: tavrin-cli check [OPTIONS] CONTEST", "adjudicator"},
        {"table", "Usage: tavrin-cli table [OPTIONS] CONTEST", "tab-separated"},
        {"import", "Usage: tavrin-cli import [OPTIONS] SOURCE", "--set"},
        {"init", "Usage: tavrin-cli init [OPTIONS]", "default working set"},
    };
    for (const Case& c : cases) {
        // The two spaces before the name and the one after it match an entry of the command list
        // rather than the same word within a sentence.
        EXPECT_NE(program.out.find(std::string("  ") + c.command + " "), std::string::npos) << c.command;
        for (const char* help : {"--help", "-h"}) {
            const CliRun result = runTavrinCli({c.command, help});
            EXPECT_EQ(result.status, 0) << c.command;
            EXPECT_EQ(result.err, "");
            EXPECT_NE(result.out.find(c.usage), std::string::npos) << result.out;
            EXPECT_NE(result.out.find(c.mentions), std::string::npos) << result.out;
            EXPECT_EQ(result.out.find("Exit status"), std::string::npos) << "the program's help instead";
        }
    }
}

TEST(Cli, VersionIsTheProgramsVersion)
{
    const CliRun result = runTavrinCli({"--version"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, std::string("tavrin-cli ") + tavrinVersion + "\n");
    EXPECT_EQ(result.err, "");
    // The file version is the program's version with one more part, so 1.2.3 would need 1.2.3.0.
    EXPECT_EQ(std::string(tavrinFileVersion), std::string(tavrinVersion) + ".0");
}

TEST(Cli, AFolderThatCannotBeEnteredFailsNamingIt)
{
    // The command runs inside the test process, so -C acts on the folder of the tests themselves;
    // a failed change must leave it as it was for the tests that follow.
    const auto before = std::filesystem::current_path();
    const CliRun result = runTavrinCli({"-C", "no/such/folder", "init"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    // The end of the line is the system's own text for the error, so this expects its English
    // wording.
    EXPECT_EQ(result.err, "tavrin-cli: no/such/folder: cannot change into the folder: No such file or directory\n");
    EXPECT_EQ(std::filesystem::current_path(), before);
}
