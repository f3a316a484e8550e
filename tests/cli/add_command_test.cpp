// tavrin-cli add: a new contact with the contest's defaults and the next sent serial.

#include "contact_commands_fixture.h"

namespace {

// The cells of a tab-separated line.
std::vector<std::string> cells(const std::string& line)
{
    std::vector<std::string> found;
    std::size_t from = 0;
    for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
        found.push_back(line.substr(from, tab - from));
    found.push_back(line.substr(from));
    return found;
}

TEST_F(ContactCommands, AddTakesTheNextSerialAndTheContestsDefaults)
{
    const CliRun run = runTavrinCli({"add", "c.qzv", "--set", "date=14/12/03", "--set", "TIME=1230", "--set",
                                     "Call=on4xyz", "--set", "Loc=JO20AA"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> printed = lines(run.out);
    ASSERT_EQ(printed.size(), 3u) << run.out;
    EXPECT_EQ(printed[1], tableRow("ON4XYZ"));
    const std::vector<std::string> row = cells(printed[1]);
    ASSERT_EQ(row.size(), 20u);
    EXPECT_EQ(row[0], "14/12/03");
    EXPECT_EQ(row[1], "12:30");
    EXPECT_EQ(row[4], "J3E");    // the contest's mode
    EXPECT_EQ(row[8], "59");     // the default report sent
    EXPECT_EQ(row[9], "005");    // after the highest serial sent, 004
    EXPECT_EQ(row[18], "G4XYZ"); // the contest's operator
    EXPECT_TRUE(printed[2].starts_with("5 contacts, ")) << printed[2];
    EXPECT_NE(printed[2].find(totalsOfCommand()), std::string::npos) << printed[2];

    const CliRun next =
        runTavrinCli({"add", "c.qzv", "--set", "Date=141203", "--set", "Time=12:31", "--set", "Call=G4NEW"});
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(cells(lines(next.out).at(1)).at(9), "006");
}

} // namespace
