#include "cli_run.h"

#include <gtest/gtest.h>

namespace {

void expectPrinted(const std::vector<std::string>& args, const std::string& out)
{
    const CliRun result = runTavrinCli(args);
    EXPECT_EQ(result.status, 0) << args[1];
    EXPECT_EQ(result.out, out) << args[1];
    EXPECT_EQ(result.err, "") << args[1];
}

} // namespace

TEST(ConvertCommand, PrintsTheStationsThreeFields)
{
    struct Case {
        const char* kind;
        const char* text;
        const char* out;
    };
    const Case cases[] = {
        {"loc", "io91wm",
         "Maidenhead=io91wm\nLat/Long=51 31 15.0000 N 000 07 30.0000 W\nNGR=TQ 30071 81932\n"},
        {"ngr", " tq 301 804",
         "Maidenhead=IO91WM41\nLat/Long=51 30 25.3755 N 000 07 30.5767 W\nNGR= tq 301 804\n"},
        {"latlong", "0 7 30 W 51 31 15 N",
         "Maidenhead=IO91WM55\nLat/Long=0 7 30 W 51 31 15 N\nNGR=TQ 30071 81932\n"},
        // A failed conversion leaves its line empty.
        {"latlong", "52 N", "Maidenhead=\nLat/Long=52 N\nNGR=\n"},
        {"loc", "PM95VQ", "Maidenhead=PM95VQ\nLat/Long=35 41 15.0000 N 139 47 30.0000 E\nNGR=\n"},
    };
    for (const Case& c : cases)
        expectPrinted({"convert", c.kind, c.text}, c.out);
}

TEST(DistanceCommand, PrintsWhatCalcShows)
{
    struct Case {
        const char* from;
        const char* to;
        const char* out;
    };
    const Case cases[] = {
        {"IO91WM", "JN18AU", "Dist 334 km 152 degrees\n"},
        {"io91wm", "kn00aa", "Dist 2009 km 122 degrees\n"},
        {"IO91WM", "IO91WM", "Dist 1 km 0 degrees\n"},
    };
    for (const Case& c : cases)
        expectPrinted({"distance", c.from, c.to}, c.out);
}

TEST(DistanceCommand, IncompleteOrInvalidLocatorPrintsNothingAndFails)
{
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"IO91WM", "JN18"}, {" IO91WM", "JN18AU"}, {"SS", "XX"}}) {
        const CliRun result = runTavrinCli({"distance", from, to});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("not a complete, valid locator"), std::string::npos) << from << "/" << to;
    }
    EXPECT_EQ(runTavrinCli({"distance", "SS", "XX"}).err,
              "distance: \"SS\" is not a complete, valid locator\n"
              "distance: \"XX\" is not a complete, valid locator\n");
}

TEST(PositionCommands, WrongArgumentsGiveUsage)
{
    const std::vector<std::vector<std::string>> cases = {
        {"convert", "utm", "30U 699375 5710164"}, {"convert", "loc"}, {"convert", "loc", "IO91WM", "x"},
        {"distance", "IO91WM"}, {"distance", "IO91WM", "JN18AU", "JO01AA"},
    };
    for (const auto& args : cases) {
        const CliRun result = runTavrinCli(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("Usage: tavrin-cli"), std::string::npos);
    }
    const std::string usage = runTavrinCli({"--help"}).out;
    EXPECT_NE(usage.find("convert KIND TEXT"), std::string::npos);
    EXPECT_NE(usage.find("distance LOC1 LOC2"), std::string::npos);
}
