/*
 * Runs the command line's export, table, totals and init commands and compares exit status, both
 * output streams and the files left behind with exact text. The fixture saves a contest, takes two
 * reference exports while the application still has it open, then stops the application, so the
 * order in its constructor matters. Commands then find the contest by its relative name in the
 * workspace folder. Results go to standard output and notices or errors to standard error, which
 * is why the tests check the two apart. The init test needs an empty folder and so does without
 * the fixture.
 */
#include "cli_run.h"
#include "log/contest.h"
#include "support/contest_workspace.h"
#include "support/temp_dir.h"
#include "support/test_contests.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

CliRun run(const std::vector<std::string>& args)
{
    return runTavrinCli(args);
}

// A folder with a three-contact contest and the application shut down again, so that each
// command starts up in it as the program does.
class ExportCommands : public ::testing::Test {
protected:
    // The deleted contact goes between the two real ones, so a command that counted or exported it
    // would show 3 contacts instead of 2. The references come from the same log in-process: number
    // 1 is compared with the prn output and 7 with the adi output.
    ExportCommands()
    {
        Qso deleted;
        deleted.call = "G0DEL";
        deleted.flags = cfDeleted;
        std::vector<Qso> qsos = twoContacts();
        qsos.insert(qsos.begin() + 1, deleted);
        workspace.write(
            "test.qzv", [](contest& log) { log.locatorMult = true; }, qsos);
        contest& log = workspace.open("test.qzv");
        expectedPrn = ContestWorkspace::exportText(log, 1);
        expectedAdi = ContestWorkspace::exportText(log, 7);
        workspace.stop();
    }

    fs::path path(const std::string& name) const { return workspace.dir.path() / name; }

    ContestWorkspace workspace;
    std::string expectedPrn, expectedAdi;
};

} // namespace

TEST_F(ExportCommands, WritesEveryKind)
{
    struct Case {
        const char* kind;
        const char* begins;
    };
    for (const Case& c : {Case{"prn", "    Contest 144MHz Trophy"}, Case{"log", "Entry for 144MHz Trophy\r\n"},
                          Case{"adi", "Exported by Tavrin"}, Case{"edi", "[REG1TEST;1]\r\nTName=144MHz Trophy\r\n"},
                          Case{"listing", "    Band 144 MHz"}, Case{"summary", " \r\n    SUMMARY OF CONTEST"},
                          Case{"mults", "     Locator Multiplier List"}}) {
        SCOPED_TRACE(c.kind);
        CliRun result = run({"export", c.kind, "test.qzv", "out.txt"});
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out, "");
        // The table test shows the two contacts scoring 167 and 506, together 673. The claimed
        // score is twice that, 1346: locator multipliers are on and the contacts lie in two
        // different squares, IO91 and JN18.
        EXPECT_EQ(result.err, "wrote out.txt: 2 contacts, claimed score 1346\n");
        // rfind with position 0 can match only at the very start, so a result of 0 means the file
        // begins with the text.
        EXPECT_EQ(fileBytes(path("out.txt")).rfind(c.begins, 0), 0u);
    }
    run({"export", "prn", "test.qzv", "out.PRN"});
    EXPECT_EQ(fileBytes(path("out.PRN")), expectedPrn);
    run({"export", "adi", "test.qzv", "out.ADI"});
    EXPECT_EQ(fileBytes(path("out.ADI")), expectedAdi) << "the contest path as given in the header";
}

TEST_F(ExportCommands, FailuresGiveTheMessagesAndStatusOne)
{
    workspace.dir.write("locked.PRN", "keep me");
    // The file exists but has no write permission, so the refusal must come from its mode and not
    // from a missing path.
    fs::permissions(path("locked.PRN"), fs::perms::owner_read | fs::perms::group_read);
    struct Case {
        std::vector<std::string> args;
        const char* err;
    };
    // Each message names the file it concerns.
    const Case cases[] = {
        {{"export", "prn", "missing.qzv", "out.txt"},
         "tavrin-cli: missing.qzv: Failed to open contest file: No such file or directory\n"},
        {{"export", "prn", "test.qzv", "locked.PRN"}, "tavrin-cli: locked.PRN: File is Read Only\n"},
        {{"export", "prn", "test.qzv", "no/such/folder.PRN"},
         "tavrin-cli: no/such/folder.PRN: Failed to create export file no/such/folder.PRN: No such file or "
         "directory\n"},
        {{"export", "prn", "test.qzv", "test.qzv"},
         "tavrin-cli: test.qzv: Cannot export a contest onto its own file\n"},
        {{"export", "prn", "./test.qzv", "test.qzv"},
         "tavrin-cli: test.qzv: Cannot export a contest onto its own file\n"},
        {{"table", "missing.qzv"}, "tavrin-cli: missing.qzv: Failed to open contest file: No such file or directory\n"},
        {{"export", "prn", "-C", "no-such-folder", "test.qzv", "out.txt"},
         "tavrin-cli: no-such-folder: cannot change into the folder: No such file or directory\n"},
    };
    // Taken before the loop, because two cases export the contest onto itself. The second spells
    // the source "./test.qzv", so comparing the names as text would not catch it.
    std::string contestBytes = fileBytes(path("test.qzv"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1] + " " + c.args.back());
        CliRun result = run(c.args);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, c.err);
        EXPECT_FALSE(fs::exists(path("out.txt")));
    }
    EXPECT_EQ(fileBytes(path("locked.PRN")), "keep me");
    EXPECT_EQ(fileBytes(path("test.qzv")), contestBytes);
}

TEST_F(ExportCommands, KindsInAnyCaseQuietAndStandardOutput)
{
    struct Case {
        std::vector<std::string> args;
        const std::string* out; // on standard output; nullptr: none, the file is written
        const char* err;
    };
    // The summary goes to standard error even when the export goes to standard output, so the
    // exported bytes can be compared whole. The quiet option, before or after the other arguments,
    // drops only the summary.
    const Case cases[] = {
        {{"export", "PRN", "test.qzv", "out.PRN"}, nullptr, "wrote out.PRN: 2 contacts, claimed score 1346\n"},
        {{"export", "Prn", "test.qzv", "out.PRN", "--quiet"}, nullptr, ""},
        {{"export", "-q", "prn", "test.qzv", "out.PRN"}, nullptr, ""},
        {{"export", "prn", "test.qzv", "-"}, &expectedPrn, "wrote standard output: 2 contacts, claimed score 1346\n"},
        {{"export", "ADI", "test.qzv", "-", "-q"}, &expectedAdi, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1] + " " + c.args.back());
        // Without this, a file from an earlier case would satisfy the check on a command that
        // wrote nothing.
        fs::remove(path("out.PRN"));
        const CliRun result = run(c.args);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, c.err);
        if (c.out) {
            EXPECT_EQ(result.out, *c.out);
            EXPECT_FALSE(fs::exists(path("-")));
        } else {
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(fileBytes(path("out.PRN")), expectedPrn);
        }
    }
}

TEST_F(ExportCommands, AFailedExportToStandardOutputPrintsNothing)
{
    // The log kind needs this cover sheet file. Standard output must stay empty, so a reader of a
    // pipe never receives the first part of an export that then fails.
    fs::remove(path("cover.427"));
    CliRun result = run({"export", "log", "test.qzv", "-"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "tavrin-cli: standard output: Failed to open RSGB cover sheet defaults file (cover.427)\n");
}

TEST_F(ExportCommands, DirOptionWorksInThatFolder)
{
    TempDir elsewhere;
    ScopedWorkingDir cwd(elsewhere.path());
    for (const char* option : {"-C", "--dir"}) {
        // Removed on each pass so that --dir has to write its own file and cannot pass on the one
        // left by -C.
        fs::remove(path("out.PRN"));
        CliRun result = run({option, workspace.dir.path().string(), "export", "prn", "test.qzv", "out.PRN"});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(fileBytes(path("out.PRN")), expectedPrn);
        EXPECT_EQ(fs::current_path(), elsewhere.path()) << "the caller's folder is restored";
    }
    CliRun totals = run({"totals", "test.qzv", "-C", workspace.dir.path().string()});
    EXPECT_EQ(totals.status, 0) << "after the command too";
    EXPECT_NE(totals.out.find("scoreTotal=673\n"), std::string::npos);
    // Every relative name was resolved in the folder given by the option, so the caller's folder
    // gains nothing.
    EXPECT_TRUE(fs::is_empty(elsewhere.path()));
}

TEST_F(ExportCommands, AFailedExportLeavesNoFile)
{
    fs::remove(path("cover.427"));
    CliRun result = run({"export", "log", "test.qzv", "out.LOG"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "tavrin-cli: out.LOG: Failed to open RSGB cover sheet defaults file (cover.427)\n");
    EXPECT_FALSE(fs::exists(path("out.LOG")));
}

TEST_F(ExportCommands, TableShowsTheGridWithTheBlankEntry)
{
    // A deleted contact keeps its row, with only date, time and DELETED in the Comments column.
    // The last row is the entry still to be filled in: band, power, mode and first operator are
    // already set and its score is 0.
    CliRun result = run({"table", "test.qzv"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out,
              "Date\tTime\tBand\tPower\tMode\tMults\tCall\tCountry\tRST Tx\tSn Tx\tRST Rx\tSn Rx\tLoc\tBrg\tScore\t"
              "District\tQTH\tComments\tOp 1\tOp 2\n"
              "14/12/03\t12:00\t144\t100\tJ3E\t-\tG4ABC\t(G)\t59\t1\t59\t\tIO91VL\t89\t167\t\t\t\tG4XYZ\t\n"
              "14/12/03\t12:00\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\tDELETED\t\t\n"
              "14/12/03\t12:05\t144\t100\tJ3E\t-\tF6KXX\t(F)\t59\t3\t59\t\tJN18AB\t137\t506\t\t\t\tG4XYZ\t\n"
              "  /  /  \t  :  \t144\t100\tJ3E\t \t\t\t\t\t\t\t      \t\t0\t\t\t\tG4XYZ\t\n");
}

TEST(InitCommand, WritesTheDefaultWorkingSetAndKeepsWhatIsThere)
{
    TempDir dir;
    ScopedWorkingDir cwd(dir.path());
    // The order matters: the expected output is built by walking this list, one "wrote" line per
    // name.
    const char* names[] = {"Contest.ini", "cty.dat", "cty.SYN", "district.CTL", "district.SYN", "template.427"};
    CliRun first = run({"init"});
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.err, "");
    std::string wrote;
    for (const char* name : names) {
        wrote += std::string("wrote ") + name + "\n";
        EXPECT_EQ(fileBytes(dir.path() / name), fileBytes(projectDataPath(name))) << name;
    }
    EXPECT_EQ(first.out, wrote);

    // Different contents from the default, so an overwrite by the second init would show.
    dir.write("Contest.ini", "[Multipliers]\nEU=1\n");
    CliRun second = run({"init"});
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(second.out.rfind("kept Contest.ini (already there)\nkept cty.dat", 0), 0u);
    EXPECT_EQ(dir.read("Contest.ini"), "[Multipliers]\nEU=1\n");
}
