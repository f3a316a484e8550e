// What a full disk, a careless user and a hostile file do to the commands: output that cannot
// be written fails the command, control bytes never reach the terminal raw, a value cannot add
// a line to a written file, and a flood of failures is a few lines.

#include "cli_run.h"
#include "log/contest.h"
#include "support/contest_workspace.h"
#include "support/file_size_limit.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The bytes below 0x20 (but line feeds, and tabs where allowed) and 0x7F in a text.
std::string rawControlBytes(const std::string& text, bool tabs)
{
    std::string found;
    // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20; the
    // cast keeps them out of the result. CR and form feed do count, so a caller that expects them
    // must strip them first.
    for (char c : text)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\n' && !(tabs && c == '\t')) || c == 0x7F)
            found += c;
    return found;
}

// Counts line feeds, so a last line without one is not included.
long lineCount(const std::string& text)
{
    return std::count(text.begin(), text.end(), '\n');
}

// A folder with a one-contact contest, the application shut down so each command starts it.
class HostileInput : public ::testing::Test {
protected:
    HostileInput()
    {
        Qso contact;
        contact.call = "G4ABC";
        contact.loc = "IO91VL";
        workspace.write("test.qzv", {}, {contact});
        workspace.stop();
    }

    fs::path path(const std::string& name) const { return workspace.dir.path() / name; }

    ContestWorkspace workspace;
};

// On Linux /dev/full opens normally and refuses writes with "No space left on device". The stream
// is buffered, so a short result such as that of convert may fail only when flushed; the command
// has to find that out before it settles its status. runCli is called directly because the test
// supplies the output stream itself.
TEST_F(HostileInput, OutputOnAFullDeviceFailsEveryCommandWithTheReason)
{
    const std::vector<std::vector<std::string>> commands = {
        {"totals", "test.qzv"},
        {"table", "test.qzv"},
        {"check", "test.qzv"},
        {"export", "log", "test.qzv", "-"},
        {"export", "adi", "test.qzv", "-", "-q"},
        {"convert", "loc", "IO91WM"},
        {"distance", "IO91WM", "JO01AA"},
        {"--help"},
        {"--version"},
    };
    for (const std::vector<std::string>& args : commands) {
        SCOPED_TRACE(args.front() + " " + args.back());
        std::ofstream full("/dev/full", std::ios::binary);
        ASSERT_TRUE(full.is_open());
        std::ostringstream err;
        EXPECT_EQ(runCli(args, full, err), 1);
        const std::string messages = err.str();
        // Only the last message is compared, so other notices may come before it. With no message
        // at all, rfind gives npos and substr throws, which also fails the test.
        EXPECT_EQ(messages.substr(messages.rfind("tavrin-cli:")), "tavrin-cli: write error: No space left on device\n");
        // Matters for the log export, which runs without -q: its success notice must not appear
        // when the output was lost.
        EXPECT_EQ(messages.find("wrote standard output"), std::string::npos);
    }
}

TEST_F(HostileInput, AnExportToStandardOutputChecksItsTemporaryFile)
{
    // Declared outside the block because disk, the 300-byte limit, lives only inside it. The
    // export goes through a temporary file, which hits the limit, yet the message speaks of
    // standard output, the target the user named.
    CliRun result;
    {
        FileSizeLimit disk(300);
        result = runTavrinCli({"export", "log", "test.qzv", "-"});
    }
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "tavrin-cli: standard output: Failed to write export file: File too large\n");
}

TEST_F(HostileInput, ControlBytesFromACallAFileNameAndAnArgumentNeverReachTheTerminalRaw)
{
    const std::string source = "esc\x1B[31mred.adi";
    // CALL:10 covers G, 4, ESC, ], 0, ;, P, W, N and BEL. The X is the eleventh byte, lies outside
    // the field and is dropped, so the call ends in the BEL byte.
    workspace.dir.write(source, "<EOH>\n<CALL:10>G4\x1B]0;PWN\x07X<QSO_DATE:8>20031214<TIME_ON:4>1200"
                                "<GRIDSQUARE:6>IO91VL<EOR>\n");
    const CliRun imported = runTavrinCli({"import", source, "--set", "Locator=IO91WM"});
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "esc\\x1B[31mred.QZV: 1 contacts\n");
    // The file on disk keeps the raw ESC in its name; only the printed form has it as the four
    // characters \x1B. The commands below therefore need the raw name.
    const std::string contest = "esc\x1B[31mred.QZV";
    struct Case {
        std::vector<std::string> args;
        bool tabs; // a report whose columns are tabs
    };
    // The first five cases carry the bytes in from the contest and its file name, the others from
    // an argument. Status is not checked, since what matters is that success and failure texts
    // alike are escaped.
    const Case cases[] = {
        {{"check", contest}, true},
        {{"table", contest}, true},
        {{"export", "listing", contest, "-", "-q"}, false},
        {{"export", "prn", contest, "-"}, false},
        {{"export", "log", contest, "-"}, false},
        {{"totals", "missing\x1B[2J.qzv"}, false},
        {{"import", "x\x1B[2J.txt"}, false},
        {{"distance", "IO91\x07", "JO01"}, false},
        {{"export", "log\x1B", contest, "-"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        const CliRun run = runTavrinCli(c.args);
        // The listings end their lines with CR LF and their pages with form feeds.
        std::string out = run.out;
        out.erase(std::remove_if(out.begin(), out.end(), [](char b) { return b == '\r' || b == '\f'; }), out.end());
        EXPECT_EQ(rawControlBytes(out, c.tabs), "") << run.out;
        EXPECT_EQ(rawControlBytes(run.err, false), "") << run.err;
    }
    const std::string table = runTavrinCli({"table", contest}).out;
    EXPECT_NE(table.find("\tG4\\x1B]0;PWN\\x07\t"), std::string::npos) << table;
}

TEST_F(HostileInput, SetRefusesAValueWithAControlByte)
{
    workspace.dir.write("test.adi", "<CALL:5>G4AAA<QSO_DATE:8>20031214<TIME_ON:4>1200<EOR>\n");
    // The first value would put a line shaped like a contact into a written log. Each is refused
    // as a usage error, status 2, before a contest is created.
    for (const char* value : {"X\r\n010101 0000      J3E G9FAKE", "X\n", "X\x1B[2J"}) {
        const CliRun run = runTavrinCli(
            {"import", "test.adi", "--set", "Locator=IO91WM", "--set", std::string("Contest Name=") + value});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "tavrin-cli: --set: the value of \"Contest Name\" holds a control byte\n"
                           "Run with --help for more information.\n");
        EXPECT_FALSE(fs::exists(path("test.QZV")));
    }
}

// A setting with a bare CR (an INI line ends at its line feed) would start a line that the
// .LOG's reader takes for a contact.
TEST_F(HostileInput, AValueCannotAddALineToAnRsgbLog)
{
    workspace.dir.write("Contest.ini", "[Multipliers]\nEU=1\n[427]\ntemplate=cover.427\n"
                                       "Section=Open\r010101 0000      J3E G9FAKE\x1B[2J\n[CurrentContests]\n");
    const CliRun exported = runTavrinCli({"export", "log", "test.qzv", "out.LOG"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    const std::string log = workspace.dir.read("out.LOG");
    // The CR and the ESC each become a question mark, so the whole value stays on the one Section
    // line.
    EXPECT_NE(log.find("\r\nSection Open?010101 0000      J3E G9FAKE?[2J\r\n"), std::string::npos) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\r'), lineCount(log)) << "no line ends but CR LF";
    // Reading the log back proves the point: one contact, so the text after the replaced CR was
    // not taken for a second.
    const CliRun imported = runTavrinCli({"import", "out.LOG", "--set", "Locator=IO91WM"});
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "out.QZV: 1 contacts\n");
}

TEST_F(HostileInput, DatesThatCannotBeRealAreReportedKeptAndChecked)
{
    std::string adif = "<EOH>\n";
    // Each date is 8 characters and each time 4, matching the lengths written into the fields, so
    // the records are well formed and only their values are wrong.
    const char* const dates[][2] = {
        {"18991231", "1200"}, {"21000101", "1201"}, {"20240230", "1202"}, {"2024-6-1", "1203"}, {"20240601", "2599"}};
    for (const auto& [date, time] : dates)
        adif += std::string("<CALL:5>G4ABC<QSO_DATE:8>") + date + "<TIME_ON:4>" + time + "<GRIDSQUARE:6>IO91VL<EOR>\n";
    workspace.dir.write("dates.adi", adif);
    const CliRun imported = runTavrinCli({"import", "dates.adi", "--set", "Locator=IO91WM"});
    // Status 1 although all five contacts were imported: a doubtful value is kept and reported,
    // not dropped.
    EXPECT_EQ(imported.status, 1);
    EXPECT_EQ(imported.out, "dates.QZV: 5 contacts\n");
    EXPECT_EQ(imported.err, "tavrin-cli: dates.adi: Contacts imported with a date or time that cannot be real: "
                            "record 1: date 18991231 is outside the years 1930 to 2029; "
                            "record 2: date 21000101 is outside the years 1930 to 2029; "
                            "record 3: date 20240230 is not a date; record 4: date 2024-6-1 is not a date; "
                            "record 5: time 2599 is not a time\n");
    const CliRun checked = runTavrinCli({"check", "dates.QZV"});
    EXPECT_EQ(checked.status, 1);
    // The check prints dates without the century, 240230 for 20240230. The test asks only for the
    // three records whose date or time is wrong in itself, not for the two whose year is out of
    // range.
    for (const char* error :
         {"error: 12:02 G4ABC: date 240230 is not a date\n", "error: 12:03 G4ABC: date 24-6-1 is not a date\n",
          "error: 25:99 G4ABC: time 2599 is not a time\n"})
        EXPECT_NE(checked.out.find(error), std::string::npos) << error << checked.out;
}

TEST_F(HostileInput, ADiskThatFillsDuringALargeImportGivesAFewLines)
{
    std::string adif = "<EOH>\n";
    // 100 + n % 900 runs from 100 to 999, so each call is exactly the 6 characters its field
    // length states. The source is written before the limit is set; only the import meets it.
    for (int n = 0; n < 60000; ++n)
        adif += "<CALL:6>G4A" + std::to_string(100 + n % 900) + "<QSO_DATE:8>20240506<TIME_ON:4>1234<EOR>\n";
    workspace.dir.write("big.adi", adif);
    CliRun run;
    {
        FileSizeLimit disk(64 * 1024);
        run = runTavrinCli({"import", "big.adi", "--set", "Locator=IO91WM"});
    }
    EXPECT_EQ(run.status, 1);
    // With 60000 records, one message per failed write would flood the terminal; five lines is the
    // most allowed.
    EXPECT_LE(lineCount(run.err), 5) << run.err;
    EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(path("big.QZV")));
}

} // namespace
