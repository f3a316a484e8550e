/*
 * Checks the convert and distance commands, which are run here from their arguments alone, without
 * a contest or a fixture. Tables of cases go through the command line one by one and the printed
 * lines are compared in full. Input that isn't a complete position must leave standard output
 * empty, be named on standard error and exit with 1.
 */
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
    // The field that was given is echoed as typed, except for decimal degrees, and the other two
    // are worked out from it. A six-character locator stands for the centre of its square: IO91WM
    // spans 10 to 5 minutes west, so its longitude is 0 7 30 W. Going back from that point gives
    // IO91WM55, the final 55 marking the middle.
    const Case cases[] = {
        {"loc", "io91wm", "Maidenhead=io91wm\nLat/Long=51 31 15.0000 N 000 07 30.0000 W\nNGR=TQ 30071 81932\n"},
        {"ngr", " tq 301 804", "Maidenhead=IO91WM41\nLat/Long=51 30 25.3755 N 000 07 30.5767 W\nNGR= tq 301 804\n"},
        {"latlong", "0 7 30 W 51 31 15 N", "Maidenhead=IO91WM55\nLat/Long=0 7 30 W 51 31 15 N\nNGR=TQ 30071 81932\n"},
        // Beyond the National Grid: its line stays empty.
        {"loc", "PM95VQ", "Maidenhead=PM95VQ\nLat/Long=35 41 15.0000 N 139 47 30.0000 E\nNGR=\n"},
        // Kinds in any letter case.
        {"LOC", "io91wm", "Maidenhead=io91wm\nLat/Long=51 31 15.0000 N 000 07 30.0000 W\nNGR=TQ 30071 81932\n"},
        {"LatLong", "0 7 30 W 51 31 15 N", "Maidenhead=IO91WM55\nLat/Long=0 7 30 W 51 31 15 N\nNGR=TQ 30071 81932\n"},
        // Decimal degrees are shown in the field's own form.
        {"latlong", "51.520833333 -0.125",
         "Maidenhead=IO91WM55\nLat/Long=51 31 15.0000 N 000 07 30.0000 W\nNGR=TQ 30071 81932\n"},
        {"latlong", "52.5N 1.5W", "Maidenhead=IO92GM00\nLat/Long=52 30 0.0000 N 001 30 0.0000 W\nNGR=SP 33938 89280\n"},
        {"latlong", "52.06 -2.04",
         "Maidenhead=IO82XB54\nLat/Long=52 03 36.0000 N 002 02 24.0000 W\nNGR=SO 97257 40227\n"},
        // Whole degrees with letters read the same in either form.
        {"latlong", "52 N 1 W", "Maidenhead=IO91LX99\nLat/Long=52 N 1 W\nNGR=SP 68643 34025\n"},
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
    // Locators are read in either letter case. The same locator at both ends gives 1 km, not 0.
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
    // JN18 lacks its last pair, a leading blank isn't skipped, and S and X lie beyond R, the last
    // letter a locator may start with.
    for (const auto& [from, to] :
         std::vector<std::pair<std::string, std::string>>{{"IO91WM", "JN18"}, {" IO91WM", "JN18AU"}, {"SS", "XX"}}) {
        const CliRun result = runTavrinCli({"distance", from, to});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("not a complete, valid locator"), std::string::npos) << from << "/" << to;
    }
    // The second locator is checked even when the first is wrong, so both are reported, in
    // argument order.
    EXPECT_EQ(runTavrinCli({"distance", "SS", "XX"}).err, "tavrin-cli: \"SS\" is not a complete, valid locator\n"
                                                          "tavrin-cli: \"XX\" is not a complete, valid locator\n");
}

TEST(ConvertCommand, ATextThatIsNotAPositionPrintsNothingAndFails)
{
    struct Case {
        const char* kind;
        const char* text;
        const char* form;
    };
    // The latitude/longitude cases are a latitude alone, two latitudes and a latitude above 90.
    // The grid references fail on five digits, which can't be split evenly into easting and
    // northing, and on the letter I, which the grid doesn't use.
    const Case cases[] = {
        {"loc", "IO82", "locator"},
        {"loc", "ZZ99ZZ", "locator"},
        {"loc", "", "locator"},
        {"latlong", "52 N", "latitude/longitude"},
        {"latlong", "52.5N 1.5N", "latitude/longitude"},
        {"latlong", "95.5 0", "latitude/longitude"},
        {"ngr", "TQ 30 80 5", "National Grid reference"},
        {"ngr", "IQ 301 804", "National Grid reference"},
    };
    for (const Case& c : cases) {
        const CliRun result = runTavrinCli({"convert", c.kind, c.text});
        EXPECT_EQ(result.status, 1) << c.text;
        EXPECT_EQ(result.out, "") << c.text;
        EXPECT_EQ(result.err, std::string("tavrin-cli: \"") + c.text + "\" is not a complete, valid " + c.form + "\n");
    }
}
