// tavrin-cli edit: the contact found by its sent serial changed, saved and rescored; usage
// errors and refused saves write nothing.

#include "base/file_lock.h"
#include "contact_commands_fixture.h"
#include "file_snapshot.h"

#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

TEST_F(ContactCommands, EditPrintsTheRowAndTheTotalsThatTotalsGivesAfterwards)
{
    // Has to be read before the edit, since the command saves into the same file.
    const std::string totalsBefore = totalsOfCommand();
    // The serial is matched as a number, so "1" finds 001. The locator is given in lower case and
    // comes back in upper case. The comment has 28 characters, one more than the field holds, so
    // its last "t" is lost; that gives a notice on standard error but the edit still succeeds with
    // status 0.
    const CliRun run =
        runTavrinCli({"edit", "c.qzv", "1", "--set", "Loc=jo01aa", "--set", "Comments=worked on the second attempt"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "tavrin-cli: c.qzv: Comments cut to 27 characters\n");

    // The output is the heading line, the changed row and the summary. The first two are compared
    // with what the table command reads back from the file afterwards, which shows that the
    // printed row is the saved one.
    const std::vector<std::string> printed = lines(run.out);
    ASSERT_EQ(printed.size(), 3u) << run.out;
    EXPECT_EQ(printed[0], lines(runTavrinCli({"table", "c.qzv"}).out).front());
    EXPECT_EQ(printed[1], tableRow("G4ABC"));
    EXPECT_NE(printed[1].find("\tJO01AA\t"), std::string::npos) << printed[1];
    EXPECT_NE(printed[1].find("\tworked on the second attemp\t"), std::string::npos) << printed[1];
    const std::string totalsAfter = totalsOfCommand();
    EXPECT_NE(totalsAfter, totalsBefore) << "a new square and a longer distance";
    EXPECT_NE(printed[2].find(totalsAfter), std::string::npos) << printed[2] << " / " << totalsAfter;
    EXPECT_TRUE(printed[2].starts_with("4 contacts, ")) << printed[2];
}

TEST_F(ContactCommands, AtPicksAmongContactsThatShareTheSerial)
{
    // F6KXX at 12:05 and PA3XYZ at 12:10 both send 002. Without --at the command must not choose
    // one of them, so the file has to stay as this snapshot holds it.
    const FileSnapshot before(workspace.dir.path() / "c.qzv");
    CliRun run = runTavrinCli({"edit", "c.qzv", "2", "--non-scoring"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "tavrin-cli: c.qzv: 2 contacts send serial 002: pick one with --at 12:05 or 12:10\n");
    EXPECT_EQ(FileSnapshot(workspace.dir.path() / "c.qzv"), before);

    run = runTavrinCli({"edit", "c.qzv", "2", "--at", "12:10", "--non-scoring"});
    ASSERT_EQ(run.status, 0) << run.err;
    // at() throws when the output has too few lines, which fails the test instead of reading past
    // the end.
    EXPECT_NE(lines(run.out).at(1).find("\tPA3XYZ\t"), std::string::npos) << run.out;
    EXPECT_NE(tableRow("PA3XYZ").find("\tN/S\t"), std::string::npos);
    EXPECT_EQ(tableRow("F6KXX").find("\tN/S\t"), std::string::npos) << "the other contact of serial 002";

    // "02" and "1210" are other spellings of 2 and 12:10 and must find the same contact, here to
    // take back the flag set above.
    run = runTavrinCli({"edit", "c.qzv", "02", "--at", "1210", "--scoring"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(tableRow("PA3XYZ").find("\tN/S\t"), std::string::npos);
}

TEST_F(ContactCommands, FlagsSetAndTakenBackLeaveTheContestAsItWas)
{
    // Keeps the full table and the totals, so that the comparison at the end also catches a change
    // in a row or cell that the edits had no business with.
    const std::string table = runTavrinCli({"table", "c.qzv"}).out;
    const std::string totals = totalsOfCommand();

    CliRun run = runTavrinCli({"edit", "c.qzv", "4", "--delete"});
    ASSERT_EQ(run.status, 0) << run.err;
    // A deleted contact keeps its row, marked DELETED, but leaves the count, which falls from 4 to
    // 3. It can still be found by its serial, and --undelete depends on that.
    EXPECT_NE(lines(run.out).at(1).find("\tDELETED\t"), std::string::npos) << run.out;
    EXPECT_TRUE(lines(run.out).at(2).starts_with("3 contacts, ")) << run.out;
    EXPECT_NE(totalsOfCommand(), totals);
    ASSERT_EQ(runTavrinCli({"edit", "c.qzv", "4", "--undelete"}).status, 0);

    run = runTavrinCli({"edit", "c.qzv", "1", "--backpacker"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The space after the word is part of the cell, so the search fails without it.
    EXPECT_NE(lines(run.out).at(1).find("\tBackpacker \t"), std::string::npos) << run.out;
    ASSERT_EQ(runTavrinCli({"edit", "c.qzv", "1", "--no-backpacker"}).status, 0);

    EXPECT_EQ(runTavrinCli({"table", "c.qzv"}).out, table);
    EXPECT_EQ(totalsOfCommand(), totals);
}

TEST_F(ContactCommands, UsageErrorsWriteNothing)
{
    struct Case {
        std::vector<std::string> args;
        const char* message; // a part of what stderr says
    };
    // The fields add requires, all valid, so that in the rows built with the lambda below the
    // extra argument is the only thing wrong.
    const std::string dateTimeCall[] = {"--set", "Date=14/12/03", "--set", "Time=12:30", "--set", "Call=G4NEW"};
    const auto add = [&](std::vector<std::string> more) {
        std::vector<std::string> args = {"add", "c.qzv"};
        args.insert(args.end(), std::begin(dateTimeCall), std::end(dateTimeCall));
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };
    // Messages write the serial with three digits, so 9 is reported as 009. When --at matches
    // nothing, the message offers the times that the serial does have: two for 002, one for 001.
    // The eight-character locator is well formed and is refused only because this contest allows
    // no microwave locators.
    const Case cases[] = {
        {{"edit", "c.qzv", "1"}, "nothing to change"},
        {{"edit", "c.qzv", "1", "--set", "Locator=IO91VL"}, "no field is called \"Locator\""},
        {{"edit", "c.qzv", "1", "--set", "Loc"}, "\"Loc\" is not \"Caption=Value\""},
        {{"edit", "c.qzv", "1", "--set", "Loc=IO9"}, "Loc \"IO9\" is not a locator"},
        {{"edit", "c.qzv", "1", "--set", "Loc=IO91VL12"}, "allows no microwave locators: nothing changed"},
        {{"edit", "c.qzv", "1", "--set", "Date=31/02/24"}, "Date \"31/02/24\" is not a date"},
        {{"edit", "c.qzv", "1", "--set", "Call=G4 ABC"}, "holds a blank"},
        {{"edit", "c.qzv", "1", "--set", "Comments=two\nlines"}, "Comments holds a control byte"},
        {{"edit", "c.qzv", "1", "--delete", "--undelete"}, "--delete excludes --undelete"},
        {{"edit", "c.qzv", "1", "--scoring", "--non-scoring"}, "excludes"},
        {{"edit", "c.qzv", "x1", "--delete"}, "\"x1\" is not a serial number"},
        {{"edit", "c.qzv", "9", "--delete"}, "c.qzv: no contact sends serial 009"},
        {{"edit", "c.qzv", "2", "--at", "25:00", "--delete"}, "Time \"25:00\" is not a time"},
        {{"edit", "c.qzv", "2", "--at", "13:00", "--delete"},
         "no contact sends serial 002 at 13:00: --at 12:05 or 12:10"},
        {{"edit", "c.qzv", "1", "--at", "13:00", "--delete"}, "no contact sends serial 001 at 13:00: --at 12:00"},
        {{"add", "c.qzv", "--set", "Call=G4NEW", "--set", "Time=12:30"}, "--set \"Date=...\" is required"},
        {add({"--delete"}), "--delete"},
        {add({"--set", "Sn Tx=1a"}), "Sn Tx \"1a\" is not a number"},
        {add({"--set", "Loc=IO91VL12"}), "c.qzv: Loc \"IO91VL12\" has 8 characters"},
    };
    const fs::path file = workspace.dir.path() / "c.qzv";
    const FileSnapshot before(file);
    const auto names = [&] {
        std::set<std::string> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(workspace.dir.path()))
            found.insert(entry.path().filename().string());
        return found;
    };
    // Has to come before names() is called: a lock file first made during the loop would look like
    // a file left behind by a refused command.
    runTavrinCli({"totals", "c.qzv"}); // a reader's lock file stays beside it
    const std::set<std::string> files = names();
    // The rows share one contest file, which works only because none of them may change it; if one
    // does, the rows after it fail too, so look at the first failure.
    for (const Case& c : cases) {
        const CliRun run = runTavrinCli(c.args);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(FileSnapshot(file), before) << run.err;
    }
    EXPECT_EQ(names(), files) << "no file made beside it";
}

TEST_F(ContactCommands, ASaveRefusedFailsWithItsMessageAndWritesNothing)
{
    const fs::path file = workspace.dir.path() / "c.qzv";
    fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // Taken after the permissions change, so that only the command itself can make a difference.
    const FileSnapshot before(file);
    CliRun run = runTavrinCli({"edit", "c.qzv", "1", "--delete"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tavrin-cli: c.qzv: File is Read Only\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(FileSnapshot(file), before);

    // Without write permission the next run would be refused as read only again and never get as
    // far as the lock.
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    FileLock other;
    // The command runs in this same process, so the lock has to keep out a second taker within one
    // process too, although the message speaks of another. The variable must stay in scope until
    // the run is over.
    ASSERT_TRUE(other.take(file.string(), LockKind::exclusive));
    const FileSnapshot locked(file);
    run = runTavrinCli({"edit", "c.qzv", "1", "--delete"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("c.qzv is being written by another process"), std::string::npos) << run.err;
    EXPECT_EQ(FileSnapshot(file), locked);
}

TEST_F(ContactCommands, AContestNotReadWholeIsNotChanged)
{
    const fs::path file = workspace.dir.path() / "c.qzv";
    fs::resize_file(file, 256 * 3); // the header and two contacts of four
    const FileSnapshot before(file);
    // Both commands are well formed, and contact 1 is among the two that can still be read, so the
    // refusal comes from the missing contacts and not from the arguments or the search. Saving
    // here could lose the other two for good.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"edit", "c.qzv", "1", "--delete"},
          {"add", "c.qzv", "--set", "Date=14/12/03", "--set", "Time=12:30", "--set", "Call=G4NEW"}}) {
        const CliRun run = runTavrinCli(args);
        EXPECT_EQ(run.status, 1);
        // Only the end is compared, which leaves room for messages from reading the file before
        // it. The 4 is the count the contest was written with, the 2 what the cut left.
        EXPECT_TRUE(run.err.ends_with("tavrin-cli: read 2 of 4 contacts from c.qzv; nothing changed\n")) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(FileSnapshot(file), before);
    }
}

} // namespace
