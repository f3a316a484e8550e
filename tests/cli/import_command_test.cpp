// tavrin-cli import in a folder holding the working set.

#include "base/file_lock.h"
#include "cli_run.h"
#include "log/contest.h"
#include "session/contest_app.h"
#include "support/contest_workspace.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Neither record names a band, which the last test with --band relies on. Only the first carries a
// district, in OPT_EXCH.
const char* const records = "<CALL:5>G4AAA<QSO_DATE:8>20031214<TIME_ON:4>1200<OPT_EXCH:2>WI<EOR>\n"
                            "<CALL:5>G4BBB<QSO_DATE:8>20031214<TIME_ON:4>1201<EOR>\n";

class ImportCommand : public ::testing::Test {
protected:
    // The application is stopped first because each command starts its own session in this folder.
    ImportCommand()
    {
        workspace.stop();
        workspace.dir.write("test.adi", records);
    }

    // Starts the application again to look inside a contest that a command wrote. The full path is
    // needed because the file lies in the first workspace's folder, not the new one's. The new
    // workspace is held in a member so that it outlives this call, as the returned reference
    // requires.
    contest& reopen(const std::string& name)
    {
        restarted = std::make_unique<ContestWorkspace>();
        return restarted->open((workspace.dir.path() / name).string());
    }

    ContestWorkspace workspace;
    // Null until reopen() is called. Members are destroyed in reverse order, so this later session
    // ends before the first workspace goes.
    std::unique_ptr<ContestWorkspace> restarted;
};

TEST_F(ImportCommand, ImportsWithTheDetailsSetAndPrintsTheNewFile)
{
    // The settings probe the parsing: a caption in lower case is accepted, only the first equals
    // sign splits caption from value, so the name keeps "Trophy = Cup", and "1,3 GHz" with a
    // decimal comma becomes band 1296.
    CliRun run = runTavrinCli({"import", "test.adi", "--set", "Locator=IO91WM", "--set", "Scoring=points/qso", "--set",
                               "district mult=True", "--set", "Contest Name=Trophy = Cup", "--set", "Band=1,3 GHz"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "test.QZV: 2 contacts\n");
    EXPECT_EQ(run.err, "");
    contest& log = reopen("test.QZV");
    EXPECT_EQ(log.myLocator.loc, "IO91WM");
    EXPECT_EQ(log.scoring, 1);
    EXPECT_TRUE(log.districtMult);
    EXPECT_EQ(log.contestName, "Trophy = Cup");
    EXPECT_EQ(log.band, "1296") << "the band in the contest's own form";
    EXPECT_EQ(log.contactAt(0)->qth, "WI") << "OPT_EXCH carries the district";
}

TEST_F(ImportCommand, UsageErrorsAndAnInvalidLocatorCreateNothing)
{
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    // Goes with status 2, where the command line itself is wrong. An invalid locator gives status
    // 1 and its own advice without this hint.
    const std::string hint = "\nRun with --help for more information.\n";
    const std::string invalidLocator =
        "tavrin-cli: Invalid locator: give the station's with --set \"Locator=IO91WM\"\n";
    // The test.txt case is refused for its ending, although no such file was written. The last two
    // cases show that a locator is required for this source and that four characters, IO91, are
    // too few.
    const Case cases[] = {
        {{"import", "test.adi", "--set", "Colour=Red"},
         2,
         "tavrin-cli: --set: no entry detail is called \"Colour\"" + hint},
        {{"import", "test.adi", "--set", "Read Only=maybe"},
         2,
         "tavrin-cli: --set: \"maybe\" is not a value of \"Read Only\"" + hint},
        {{"import", "test.adi", "--set", "Band=2 metres"},
         2,
         "tavrin-cli: --set: \"2 metres\" is not a band; a band is a frequency in MHz or GHz or a wavelength, "
         "such as 144, 145 MHz, 432MHz, 1296, 1,3 GHz, 1.3 GHz, 10GHz, 2m or 23cm" +
             hint},
        {{"import", "test.adi", "--set", "Locator"},
         2,
         "tavrin-cli: --set: \"Locator\" is not \"Caption=Value\"" + hint},
        {{"import", "test.adi", "--set"}, 2, "tavrin-cli: --set: 1 required \"Caption=Value\" missing" + hint},
        {{"import", "test.txt", "--set", "Locator=IO91WM"},
         2,
         "tavrin-cli: SOURCE: \"test.txt\" does not end in .LOG, .ADI or .EDI" + hint},
        {{"import", "test.adi", "--force"}, 2, "tavrin-cli: The following argument was not expected: --force" + hint},
        {{"import", "test.adi"}, 1, invalidLocator},
        {{"import", "test.adi", "--set", "Locator=IO91"}, 1, invalidLocator},
    };
    for (const Case& c : cases) {
        CliRun run = runTavrinCli(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.back();
        EXPECT_EQ(run.err, c.err) << c.args.back();
        EXPECT_FALSE(fs::exists(workspace.dir.path() / "test.QZV")) << c.args.back();
    }
}

TEST_F(ImportCommand, DirTakesTheSourceAndTheWorkingSetFromThatFolder)
{
    TempDir elsewhere;
    // The caller stands in an empty folder, so the source can be found only through -C, and
    // anything written to the wrong place shows up here.
    ScopedWorkingDir cwd(elsewhere.path());
    CliRun run = runTavrinCli({"-C", workspace.dir.path().string(), "import", "test.adi", "--set", "Locator=IO91WM"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "test.QZV: 2 contacts\n");
    EXPECT_TRUE(fs::exists(workspace.dir.path() / "test.QZV"));
    EXPECT_TRUE(fs::is_empty(elsewhere.path()));
}

TEST_F(ImportCommand, AnExistingTargetNeedsReplace)
{
    // Makes a genuine contest with other contents to stand as the target. It must be a real one,
    // since --replace refuses other files, and its single contact tells it apart from the two of
    // test.adi.
    workspace.dir.write("one.adi", "<CALL:5>G4ZZZ<EOR>\n");
    ASSERT_EQ(runTavrinCli({"import", "one.adi", "--set", "Locator=IO91WM"}).status, 0);
    fs::rename(workspace.dir.path() / "one.QZV", workspace.dir.path() / "test.QZV");
    const std::string earlier = workspace.dir.read("test.QZV");
    CliRun run = runTavrinCli({"import", "test.adi", "--set", "Locator=IO91WM"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tavrin-cli: test.QZV: already exists; --replace replaces it\n");
    EXPECT_EQ(workspace.dir.read("test.QZV"), earlier);

    run = runTavrinCli({"import", "test.adi", "--replace", "--set", "Locator=IO91WM"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "test.QZV: 2 contacts\n");

    ::chmod(workspace.dir.file("test.QZV").c_str(), 0444);
    // The target now has mode 0444. --replace gives leave to overwrite a contest but does not
    // override its read-only mode.
    run = runTavrinCli({"import", "test.adi", "--replace", "--set", "Locator=IO91WM"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tavrin-cli: test.adi: File test.QZV is Read Only\n");
}

TEST_F(ImportCommand, ReplaceRefusesAFileThatIsNotAContest)
{
    // The name has the contest ending but the contents do not, so the refusal must rest on reading
    // the file.
    workspace.dir.write("test.QZV", "my notes\n");
    CliRun run = runTavrinCli({"import", "test.adi", "--replace", "--set", "Locator=IO91WM"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tavrin-cli: test.adi: Cannot replace test.QZV: not a contest file\n");
    EXPECT_EQ(workspace.dir.read("test.QZV"), "my notes\n");
}

TEST_F(ImportCommand, AnotherWriterOfTheTargetIsWaitedForThenRefused)
{
    FileLock other;
    // The lock is taken on a target that does not exist yet, and the check below that test.QZV is
    // still absent shows that taking it does not create the file.
    ASSERT_TRUE(other.take(workspace.dir.file("test.QZV"), LockKind::exclusive));
    CliRun run = runTavrinCli({"import", "test.adi", "--set", "Locator=IO91WM"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tavrin-cli: test.adi: test.QZV is being written by another process\n");
    EXPECT_FALSE(fs::exists(workspace.dir.path() / "test.QZV"));

    // Released so that the import can create the contest, then taken again to show that a command
    // that only reads, totals, is also refused while a writer holds the file.
    other.release();
    ASSERT_EQ(runTavrinCli({"import", "test.adi", "--set", "Locator=IO91WM"}).status, 0);
    ASSERT_TRUE(other.take(workspace.dir.file("test.QZV"), LockKind::exclusive));
    run = runTavrinCli({"totals", "test.QZV"});
    EXPECT_EQ(run.status, 1) << "a contest being written is not read";
    EXPECT_NE(run.err.find("test.QZV is being written by another process"), std::string::npos) << run.err;
}

TEST_F(ImportCommand, AnRsgbLogAndAFailureMessageExitOne)
{
    // Only the second line has the form of a contact; the cover sheet text before it is passed
    // over, hence 1 contact.
    workspace.dir.write("entry.LOG", "Cover sheet\n031214 1200 144  J3E  G4AAA\n");
    CliRun run = runTavrinCli({"import", "entry.LOG", "--set", "Locator=IO91WM"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "entry.QZV: 1 contacts\n");

    // The ending is accepted in lower case, so this gets past the usage check and fails on opening
    // the file, with status 1 and not 2.
    run = runTavrinCli({"import", "missing.log", "--set", "Locator=IO91WM"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tavrin-cli: missing.log: Failed to open import file (missing.log)\n");
}

TEST_F(ImportCommand, SourcesThatCannotBeImportedExitOneWithoutAContest)
{
    // Linux lets a directory be opened for reading, so opening alone would not reveal it; the
    // message has to come from a check for a regular file. none.adi can be read but ends after its
    // header.
    fs::create_directory(workspace.dir.path() / "d.edi");
    fs::create_directory(workspace.dir.path() / "d.log");
    workspace.dir.write("none.adi", "Log of G4XYZ\n<EOH>\n");
    struct Case {
        std::string source, err;
    };
    const Case cases[] = {
        {"d.edi", "tavrin-cli: d.edi: Failed to open import file (d.edi): d.edi is not a regular file\n"},
        {"d.log", "tavrin-cli: d.log: Failed to open import file (d.log): d.log is not a regular file\n"},
        {"none.adi", "tavrin-cli: none.adi: no records found\n"},
    };
    for (const Case& c : cases) {
        CliRun run = runTavrinCli({"import", c.source, "--set", "Locator=IO91WM"});
        EXPECT_EQ(run.status, 1) << c.source;
        EXPECT_EQ(run.out, "") << c.source;
        EXPECT_EQ(run.err, c.err) << c.source;
        EXPECT_FALSE(fs::exists(workspace.dir.path() / (c.source.substr(0, c.source.find('.')) + ".QZV"))) << c.source;
    }
}

TEST_F(ImportCommand, ARecordLeftOutIsNamedAndTheRestImported)
{
    // Two good records, one whose length runs past the end of the file, then the same two again.
    // The 4 contacts show that reading resumes at the next record and is not thrown off by the
    // false length.
    workspace.dir.write("big.adi", std::string("<EOH>") + records + "<CALL:999999999>G4CCC<EOR>\n" + records);
    CliRun run = runTavrinCli({"import", "big.adi", "--set", "Locator=IO91WM"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "big.QZV: 4 contacts\n");
    EXPECT_EQ(run.err, "tavrin-cli: big.adi: Records not imported: record 3: CALL length 999999999 runs past the "
                       "end of the file\n");
}

// An EDI entry as another logger writes it: LF line ends, a "145 MHz" band, no [END].
const char* const ediHeader = "[REG1TEST;1]\nTName=May Contest\nPCall=G4XYZ\nPWWLo=IO91WM\nPBand=145 MHz\n"
                              "PSect=SO\n[QSORecords;4]\n";
const char* const ediRecords = "160507;1201;G4AAA;1;59;001;59;012;;IO81QL;120;;N;N;\n"
                               "160507;1203;ERROR;1;59;002;;;;;0;;;;\n"
                               "160507;12x5;G4CCC;1;59;003;59;004;;IO92;;;;;\n"
                               "160507;1207;G4DDD;1;59;004;59;005;;JO01;;;;;\n";

TEST_F(ImportCommand, AnEdiEntryGivesItsDetailsAndReportsTheRecordsLeftOut)
{
    workspace.dir.write("clean.EDI", std::string(ediHeader) + "160507;1201;G4AAA;1;59;001;59;012;;IO81QL;;;;;\n");
    // No locator is set here, as PWWLo in the header supplies it. The header announces 4 records
    // and only one follows, which is not treated as an error.
    CliRun run = runTavrinCli({"import", "clean.EDI"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "clean.QZV: 1 contacts\n");

    workspace.dir.write("entry.edi", std::string(ediHeader) + ediRecords);
    run = runTavrinCli({"import", "entry.edi", "--set", "Contest Name=Renamed"});
    EXPECT_EQ(run.status, 1) << "records were left out";
    // The deleted ERROR record is included in these 3, unlike the count an export prints, which
    // leaves deleted contacts out.
    EXPECT_EQ(run.out, "entry.QZV: 3 contacts\n");
    EXPECT_EQ(run.err, "tavrin-cli: entry.edi: Records not imported: line 10: malformed record (time \"12x5\") left "
                       "out\n");
    contest& log = reopen("entry.QZV");
    EXPECT_EQ(log.contestName, "Renamed") << "a setting goes over the header";
    EXPECT_EQ(log.myCall, "G4XYZ");
    EXPECT_EQ(log.myLocator.loc, "IO91WM");
    EXPECT_EQ(log.band, "144");
    // One more than the 3 contacts printed; these are at indexes 0 to 2. The malformed record
    // leaves no gap, so G4DDD follows the ERROR record directly.
    ASSERT_EQ(log.contactTotal(), 4);
    EXPECT_EQ(log.contactAt(0)->callText, "G4AAA");
    EXPECT_EQ(log.contactAt(0)->serialRcvd, "012");
    EXPECT_TRUE(log.contactAt(1)->flags & cfDeleted) << "the ERROR record";
    EXPECT_EQ(log.contactAt(2)->callText, "G4DDD");
    EXPECT_EQ(log.contactAt(2)->locValue.loc, "JO01");
}

} // namespace

// A WSJT-X log of 2 m and 70 cm.
TEST_F(ImportCommand, ASourceOfSeveralBandsMakesAContestPerBandOrTheOneOfBand)
{
    // The 70 cm contact stands between the two on 2 m, so the split has to sort by band and keep
    // the order within each: G4CCC becomes the second contact of two-144.QZV.
    workspace.dir.write("two.adi", "<ADIF_VER:5>3.1.0<EOH>\n"
                                   "<CALL:5>G4AAA<BAND:2>2m<FREQ:10>144.174000<MODE:3>FT8<EOR>\n"
                                   "<CALL:5>G4BBB<BAND:4>70cm<FREQ:10>432.174000<MODE:3>FT8<EOR>\n"
                                   "<CALL:5>G4CCC<BAND:2>2m<FREQ:10>144.174000<MODE:3>FT8<EOR>\n");
    CliRun run = runTavrinCli({"import", "two.adi", "--set", "Locator=IO91WM"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "two-144.QZV: 2 contacts\ntwo-432.QZV: 1 contacts\n");
    EXPECT_FALSE(fs::exists(workspace.dir.path() / "two.QZV"));
    contest& vhf = reopen("two-144.QZV");
    EXPECT_EQ(vhf.band, "144");
    EXPECT_EQ(vhf.contactAt(1)->callText, "G4CCC");
    // Opened in the session already running. Another reopen() would build a new workspace while
    // the old one still existed.
    contest& uhf = restarted->open((workspace.dir.path() / "two-432.QZV").string());
    EXPECT_EQ(uhf.band, "432");
    EXPECT_EQ(uhf.contactAt(0)->callText, "G4BBB");
    restarted.reset(); // the command runs its own session

    // --band takes a wavelength although the file is named by frequency. --replace is needed
    // because the first import already made two-432.QZV.
    run = runTavrinCli({"import", "two.adi", "--band", "70cm", "--replace", "--set", "Locator=IO91WM"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "two-432.QZV: 1 contacts\n");

    // Kept to show that a band not in the source changes nothing, even with --replace given.
    const std::string before = workspace.dir.read("two-432.QZV");
    run = runTavrinCli({"import", "two.adi", "--band", "23cm", "--replace", "--set", "Locator=IO91WM"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tavrin-cli: two.adi: no contacts on band 23cm: --band 144 or 432\n");
    EXPECT_EQ(workspace.dir.read("two-432.QZV"), before);

    // A source of one band keeps its plain name, --band or not.
    run = runTavrinCli({"import", "test.adi", "--band", "144", "--set", "Locator=IO91WM"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tavrin-cli: test.adi: no contacts on band 144: the source names no band\n");
}
