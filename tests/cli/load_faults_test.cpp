/*
 * Checks how the command-line program behaves when a contest or reference file is damaged, missing
 * or not a regular file. The fixture saves a five-contact contest; a test then spoils a file, runs
 * a command and compares the exit status, the error text and the files left behind. A contest file
 * is a 256-byte header block followed by one 256-byte block per contact, which is what lets the
 * helpers cut and patch it by offset.
 */
#include "cli/cli.h"
#include "log/contest.h"
#include "support/contest_workspace.h"
#include "support/log_fixture.h"

#include "cli_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// The contest file with the header's contact count field (the eleventh) replaced by count.
std::string withHeaderCount(const std::string& file, const std::string& count)
{
    // The header is taken apart as 28 NUL-terminated fields and rebuilt, because a count of
    // another length moves the fields after it.
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (int i = 0; i < 28; ++i) {
        const std::size_t end = file.find('\0', start);
        fields.push_back(file.substr(start, end - start));
        start = end + 1;
    }
    fields[10] = count;
    std::string header;
    for (const std::string& field : fields)
        header += field + '\0';
    // Padding or cutting back to 256 bytes keeps the contact blocks at their offsets, whatever the
    // length of count.
    header.resize(256, '\0');
    return header + file.substr(256);
}

// A folder with a five-contact contest and the application shut down, so that each command
// starts up in it as the program does.
class LoadFaults : public ::testing::Test {
protected:
    LoadFaults()
    {
        std::vector<Qso> qsos(5);
        // The calls run from G0ABC to G4ABC, so the output tells how many blocks were read: after
        // a cut to two contacts, G1ABC is the last that may appear.
        for (std::size_t i = 0; i < qsos.size(); ++i) {
            qsos[i].call = "G" + std::to_string(i) + "ABC";
            qsos[i].loc = "IO91VL";
        }
        workspace.write("c.qzv", {}, qsos);
        workspace.stop();
    }

    bool exists(const std::string& name) const { return fs::exists(workspace.dir.path() / name); }
    // Cuts the contest file after its header and the first `contacts` blocks.
    void truncateContest(int contacts) const
    {
        // With contacts = 2 the file keeps 256 * 3 = 768 bytes.
        fs::resize_file(workspace.dir.path() / "c.qzv",
                        std::uintmax_t(256) * static_cast<std::uintmax_t>(1 + contacts));
    }

    ContestWorkspace workspace;
};

} // namespace

TEST_F(LoadFaults, ATruncatedContestWritesNothingUnlessPartialIsAsked)
{
    truncateContest(2);
    // The cut falls on a block boundary, so contact blocks 1 and 2 are whole and block 3 is the
    // first to fail. The header still counts five.
    const std::string readFaults = "tavrin-cli: c.qzv: Short read\n"
                                   "tavrin-cli: c.qzv: Invalid block number in contact block 3\n";
    CliRun refused = runTavrinCli({"export", "adi", "c.qzv", "out.ADI"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, readFaults + "tavrin-cli: read 2 of 5 contacts from c.qzv; nothing written\n");
    EXPECT_FALSE(exists("out.ADI"));

    // --partial changes what is written, not the verdict: the status is still 1 and the same
    // faults are reported first.
    CliRun partial = runTavrinCli({"export", "--partial", "adi", "c.qzv", "out.ADI"});
    EXPECT_EQ(partial.status, 1);
    EXPECT_EQ(partial.err,
              readFaults + "tavrin-cli: read 2 of 5 contacts from c.qzv; wrote what could be read to out.ADI\n");
    std::string adif = workspace.dir.read("out.ADI");
    EXPECT_NE(adif.find("G1ABC"), std::string::npos);
    EXPECT_EQ(adif.find("G2ABC"), std::string::npos);
}

// The header's contact count is checked against the file's length: a count the file
// contradicts, or no count at all, is reported as a damaged block is.
TEST_F(LoadFaults, AHeaderCountTheFileContradictsIsReported)
{
    const std::string original = workspace.dir.read("c.qzv");
    struct Case {
        std::string count;
        std::string summary;
    };
    // The total in the summary is the larger of the header's count and the number of blocks in the
    // file: 3 against 5 gives 5, 9 against 5 gives 9. With a negative, non-numeric or empty count
    // no contact is read, though the five blocks are intact.
    const Case cases[] = {
        {"3", "read 3 of 5 contacts from c.qzv"},   {"-5", "read 0 of 5 contacts from c.qzv"},
        {"abc", "read 0 of 5 contacts from c.qzv"}, {"", "read 0 of 5 contacts from c.qzv"},
        {"9", "read 5 of 9 contacts from c.qzv"},
    };
    for (const Case& c : cases) {
        workspace.dir.write("c.qzv", withHeaderCount(original, c.count));
        CliRun run = runTavrinCli({"export", "adi", "c.qzv", "out.ADI"});
        EXPECT_EQ(run.status, 1) << c.count;
        const std::string last = "tavrin-cli: " + c.summary + "; nothing written\n";
        EXPECT_TRUE(run.err.ends_with(last)) << c.count << ": " << run.err;
        EXPECT_FALSE(exists("out.ADI")) << c.count;
    }
    // A leading blank is accepted in the count, so this header agrees with the file and the export
    // succeeds.
    workspace.dir.write("c.qzv", withHeaderCount(original, " 5"));
    CliRun agreeing = runTavrinCli({"export", "adi", "c.qzv", "out.ADI"});
    EXPECT_EQ(agreeing.status, 0) << agreeing.err;
}

TEST_F(LoadFaults, TheCommandsThatPrintShowWhatWasReadAndFail)
{
    truncateContest(2);
    struct Case {
        std::vector<std::string> args;
        const char* printed; // a line of what was read
    };
    // The first three commands print what was read without being asked for a partial result;
    // export needs --partial for that.
    const Case cases[] = {
        {{"table", "c.qzv"}, "\tG1ABC\t"},
        {{"totals", "c.qzv"}, "scoreTotal="},
        {{"check", "c.qzv"}, " errors, "},
        {{"export", "--partial", "-q", "prn", "c.qzv", "-"}, "G1ABC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        CliRun run = runTavrinCli(c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.out.find(c.printed), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("G2ABC"), std::string::npos);
        const std::string summary = "tavrin-cli: read 2 of 5 contacts from c.qzv; ";
        // The line end in front shows that at least one fault line precedes the summary; the last
        // check shows that nothing follows it.
        EXPECT_NE(run.err.find("\n" + summary), std::string::npos) << run.err;
        EXPECT_EQ(run.err.back(), '\n');
        EXPECT_EQ(run.err.find('\n', run.err.find(summary)), run.err.size() - 1) << "the summary comes last";
    }
}

TEST_F(LoadFaults, AMissingReferenceListWritesNothing)
{
    fs::remove(workspace.dir.path() / "cty.dat");
    CliRun run = runTavrinCli({"export", "log", "c.qzv", "out.LOG"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tavrin-cli: Failed to open CT9 Country File (cty.dat)\n"
                       "tavrin-cli: could not read cty.dat; nothing written\n");
    EXPECT_FALSE(exists("out.LOG"));
}

TEST_F(LoadFaults, ADirectoryOrAFifoIsRefusedAtOnce)
{
    struct Case {
        const char* name;
        const char* contest;
        const char* err;
    };
    const Case cases[] = {
        {"c.qzv", "c.qzv", "tavrin-cli: c.qzv: Failed to open contest file: c.qzv is not a regular file\n"},
        {"Contest.ini", "c.qzv", "tavrin-cli: Initialisation file \"Contest.ini\" is not a regular file.\n"},
        {"cty.dat", "c.qzv",
         "tavrin-cli: Failed to open CT9 Country File (cty.dat): cty.dat is not a regular file\n"
         "tavrin-cli: could not read cty.dat; nothing written\n"},
    };
    const fs::path folder = workspace.dir.path();
    // The real file is set aside as "saved" and put back after each round, so one thing is wrong
    // at a time. The FIFO is tried as well because opening one to read blocks until a writer
    // comes: a command that opened it before checking its type would hang.
    for (bool fifo : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (fifo ? " as a FIFO" : " as a directory"));
            fs::rename(folder / c.name, folder / "saved");
            if (fifo)
                ASSERT_EQ(::mkfifo((folder / c.name).c_str(), 0600), 0);
            else
                fs::create_directory(folder / c.name);
            CliRun run = runTavrinCli({"export", "adi", c.contest, "out.ADI"});
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err, c.err);
            EXPECT_FALSE(exists("out.ADI"));
            fs::remove(folder / c.name);
            fs::rename(folder / "saved", folder / c.name);
        }
    }
}

TEST_F(LoadFaults, ControlBytesFromAFileReachTheTerminalAsHex)
{
    std::vector<std::string> header = headerFields(0);
    // The second header field becomes an ESC byte followed by printable text. The message must
    // spell the byte out as the four characters \x1B and leave the rest as it is, so that a
    // terminal doesn't act on the sequence.
    header[1] = "\x1B[2J";
    workspace.dir.write("x.qzv", qzvBlock(header));
    CliRun run = runTavrinCli({"export", "adi", "x.qzv", "out.ADI"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tavrin-cli: x.qzv: Invalid contest file format (\\x1B[2J, 0.41 expected)\n");
}
