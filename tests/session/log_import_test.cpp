// The Import command against a working folder: the new file's name and what happens when it
// exists, the entry details, the failures of the table, and round trips of whole contests
// through the RSGB log and ADIF exports.

#include "base/leading_number.h"
#include "example_contest.h"
#include "exchange/export_formats.h"
#include "exchange/import_driver.h"
#include "exchange/import_formats.h"
#include "exchange/report.h"
#include "exchange/table/qso_table.h"
#include "log/background_runs.h"
#include "log/contest.h"
#include "mults/mult_entries.h"
#include "session/contest_app.h"
#include "session/log_import.h"
#include "support/contest_workspace.h"
#include "support/file_size_limit.h"
#include "support/message_recorder.h"
#include "support/scripted_import_ui.h"
#include "support/test_contests.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Two complete ADIF records after a line of header text. The number in each tag is the length of
// its value, as 5 for G4AAA, and must change with it.
const char* const twoRecords = "Log\n<EOH>\n<CALL:5>G4AAA<QSO_DATE:8>20031214<TIME_ON:4>1200<EOR>\n"
                               "<CALL:5>G4BBB<QSO_DATE:8>20031214<TIME_ON:4>1201<EOR>\n";

// The single contact of the contests that stand at a target before an import. Its call, G4ZZZ, is
// in none of the sources, so an earlier contest cannot pass for an imported one.
Qso makeOneQso()
{
    Qso qso;
    qso.call = "G4ZZZ";
    qso.loc = "IO91VL";
    return qso;
}

const Qso oneQso = makeOneQso();

// The names in a folder that are not the working set's or the test's own: what an import
// left behind.
std::vector<std::string> leftovers(const fs::path& folder)
{
    // A temporary file is known by ".tmp-" anywhere in its name. The order of a directory listing
    // is unspecified, so the tests compare the result only with an empty list.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".tmp-") != std::string::npos)
            names.push_back(entry.path().filename().string());
    return names;
}

// A working folder and a scripted user who answers the entry details with a valid locator. Tests
// that need other answers replace or clear detailsSteps before they import.
class LogImport : public ::testing::Test {
protected:
    LogImport() { ui.detailsSteps.push_back(ScriptedImportUI::locator("IO81QL")); }

    // Empty bytes write nothing, so a test can import a source that is already there or one that
    // is missing. Kind 7 is ADIF, the format of most sources here.
    bool import(const std::string& name, const std::string& bytes, int kind = 7)
    {
        if (!bytes.empty())
            workspace.dir.write(name, bytes);
        ui.source = name;
        return importLog(kind, ui);
    }

    std::vector<std::string> calls() const
    {
        // The last position counted by contactTotal is not read: two records give a total of 3,
        // and the loop stops after index 1. With no contest open the list is empty.
        std::vector<std::string> all;
        contest* log = currentContestLog();
        for (int i = 0; log && i + 1 < log->contactTotal(); ++i)
            all.push_back(log->contactAt(i)->callText);
        return all;
    }

    ContestWorkspace workspace;
    ScriptedImportUI ui;
};

TEST_F(LogImport, MakesTheContestBesideTheSourceAndOpensItAsTheOpenCommandDoes)
{
    // The recorder is made before the import so that the empty list checked at the end covers the
    // whole command.
    MessageRecorder recorder;
    ASSERT_TRUE(import("test.adi", twoRecords));
    contest* log = currentContestLog();
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->fileName, "test.QZV");
    EXPECT_TRUE(fs::exists(workspace.dir.path() / "test.QZV"));
    EXPECT_TRUE(log->readOnly && log->recorded) << "opened for viewing";
    EXPECT_EQ(log->myLocator.loc, "IO81QL");
    EXPECT_EQ(calls(), (std::vector<std::string>{"G4AAA", "G4BBB"}));
    EXPECT_EQ(ui.filters, std::vector<std::string>{"ADIF files (*.adi;*.adif)|*.ADI;*.ADIF|All Files (*.*)|*.*"});
    EXPECT_EQ(ui.detailsShown, 1);
    // Two changes that end in not busy mean that the busy state was set once and cleared once.
    EXPECT_FALSE(ui.busy);
    EXPECT_EQ(ui.busyChanges, 2);
    EXPECT_EQ(recorder.messages, std::vector<std::string>{});
}

TEST_F(LogImport, DetailsAreAskedAgainUntilTheLocatorIsValid)
{
    MessageRecorder recorder;
    // The first two answers are refused, one for being only four characters and one for not being
    // a locator, and each gives a message. The third is accepted, which makes three showings and
    // two messages.
    ui.detailsSteps = {ScriptedImportUI::locator("IO81"), ScriptedImportUI::locator("nonsense"),
                       [](EntryDetails& items) {
                           setDetail(items, "Locator", "JO01AB");
                           setDetail(items, "Contest Name", "Trophy");
                       }};
    ASSERT_TRUE(import("test.adi", twoRecords));
    EXPECT_EQ(ui.detailsShown, 3);
    EXPECT_EQ(recorder.messages, std::vector<std::string>(2, "Invalid locator"));
    EXPECT_EQ(currentContestLog()->contestName, "Trophy");
}

TEST_F(LogImport, DetailsReachTheFileWithTheCompleteRecords)
{
    // The second record has no <EOR>, so it is incomplete and only G4AAA comes through. The
    // details are checked in the opened contest, where the scoring chosen by its caption is held
    // as 1.
    ui.detailsSteps = {[](EntryDetails& items) {
        setDetail(items, "Locator", "IO81QL");
        setDetail(items, "Callsign", "G4XYZ");
        setDetail(items, "Scoring", "Points/QSO");
    }};
    ASSERT_TRUE(import("test.adi", "<EOH><CALL:5>G4AAA<EOR><CALL:5>G4BBB"));
    EXPECT_EQ(calls(), std::vector<std::string>{"G4AAA"});
    EXPECT_EQ(currentContestLog()->myCall, "G4XYZ");
    EXPECT_EQ(currentContestLog()->scoring, 1);
}

TEST_F(LogImport, AnEntrysStationDetailsAreKeptBesideTheContestAndExportedFirst)
{
    // RName in the entry becomes Entrant in the .QZD file beside the contest, and RName again on
    // export. The source has no PSect line, so that value has to come from elsewhere.
    ASSERT_TRUE(import("entry.edi",
                       "[REG1TEST;1]\nPCall=OE3XYZ\nPWWLo=JN88EE\nRName=Anna Beispiel\nPClub=Wienerwald Club\n"
                       "[QSORecords;1]\n250705;1402;OK1KZ;1;59;001;59;017;;JO70FD;280;;;;\n",
                       9));
    EXPECT_NE(workspace.dir.read("entry.QZD").find("Entrant=Anna Beispiel\r\n"), std::string::npos);
    contest& log = *currentContestLog();
    EXPECT_EQ(log.station.club, "Wienerwald Club") << "read back with the contest";
    const std::string edi = ContestWorkspace::exportText(log, ekEdi);
    EXPECT_NE(edi.find("\r\nRName=Anna Beispiel\r\n"), std::string::npos) << "the entry's own";
    EXPECT_NE(edi.find("\r\nPSect=Open\r\n"), std::string::npos) << "Contest.ini's, the entry giving none";
}

TEST_F(LogImport, AFileWithoutHeaderTextImportsEveryRecord)
{
    // There is no <EOH> here, so text before the first tag cannot be told by looking for one;
    // skipping up to it would lose both records.
    ASSERT_TRUE(import("bare.adi", "<CALL:5>G4AAA<EOR><CALL:5>G4BBB<EOR>"));
    EXPECT_EQ(calls(), (std::vector<std::string>{"G4AAA", "G4BBB"}));
}

TEST_F(LogImport, AnExistingTargetIsReplacedOnlyAfterTheEnquiry)
{
    // Three answers to the enquiry follow in turn: refused, another name given, and the name left
    // empty. The file at test.QZV must stay the same through the first two.
    workspace.write("test.QZV", {}, {oneQso});
    const std::string earlier = workspace.dir.read("test.QZV");
    MessageRecorder recorder;
    EXPECT_FALSE(import("test.adi", twoRecords));
    EXPECT_EQ(ui.prompts, std::vector<std::string>{"File test.QZV already exists; Replace?"});
    EXPECT_EQ(workspace.dir.read("test.QZV"), earlier);
    EXPECT_EQ(ui.detailsShown, 0);

    // The empty bytes below import the test.adi written by the first call.
    ui.enquiryOk = true;
    ui.enquiryValue = "other.QZV";
    ASSERT_TRUE(import("test.adi", ""));
    EXPECT_EQ(currentContestLog()->fileName, "other.QZV");
    EXPECT_EQ(workspace.dir.read("test.QZV"), earlier);

    // An empty name in the enquiry stands for the name it asked about, so this time test.QZV
    // itself is replaced and holds the two imported contacts.
    theApp->closeCurrent();
    ui.enquiryValue.clear();
    ASSERT_TRUE(import("test.adi", ""));
    EXPECT_EQ(currentContestLog()->fileName, "test.QZV");
    EXPECT_EQ(calls().size(), 2u);
    EXPECT_EQ(recorder.messages, std::vector<std::string>{});
}

TEST_F(LogImport, CancelInTheDetailsLeavesEveryFileAsItWas)
{
    MessageRecorder recorder;
    // With no step scripted, the details dialog is shown once and counts as cancelled.
    ui.detailsSteps.clear();
    EXPECT_FALSE(import("test.adi", twoRecords));
    EXPECT_EQ(ui.detailsShown, 1);
    EXPECT_FALSE(fs::exists(workspace.dir.path() / "test.QZV"));

    // The same cancel with a contest at the target and the enquiry accepted: agreeing to replace
    // must not touch the file by itself.
    workspace.write("test.QZV", {}, {oneQso});
    const std::string earlier = workspace.dir.read("test.QZV");
    ui.enquiryOk = true;
    EXPECT_FALSE(import("test.adi", ""));
    EXPECT_EQ(workspace.dir.read("test.QZV"), earlier) << "replaced only once the details are given";
    EXPECT_EQ(currentContest, nullptr);
    EXPECT_EQ(recorder.messages, std::vector<std::string>{});
}

TEST_F(LogImport, FailuresOfTheTable)
{
    MessageRecorder recorder;
    // An empty source is a cancelled file dialog, and the command then ends before the busy state
    // is ever set.
    ui.source.clear();
    EXPECT_FALSE(importLog(7, ui)) << "dialog cancelled";
    EXPECT_EQ(ui.busyChanges, 0);

    EXPECT_FALSE(import("missing.log", "", 2));
    EXPECT_EQ(recorder.messages, std::vector<std::string>{"Failed to open import file (missing.log)"});
    EXPECT_FALSE(fs::exists(workspace.dir.path() / "missing.QZV"));

    // One recorder serves the whole test, so the earlier message is cleared before the next
    // failure is checked.
    recorder.messages.clear();
    workspace.dir.write("locked.QZV", "old");
    ::chmod(workspace.dir.file("locked.QZV").c_str(), 0444);
    // A read-only target is refused before the enquiry, so the list of prompts stays empty.
    EXPECT_FALSE(import("locked.adi", twoRecords));
    EXPECT_EQ(recorder.messages, std::vector<std::string>{"File locked.QZV is Read Only"});
    EXPECT_EQ(ui.prompts, std::vector<std::string>{});
    EXPECT_EQ(currentContest, nullptr);
}

TEST_F(LogImport, OnlyAContestFileOrANewNameIsWritten)
{
    // Two of the files that the cases below name: a real contest made read-only, and a file that
    // is no contest at all.
    workspace.write("held.QZV", {}, {oneQso});
    workspace.dir.write("notes.txt", "notes");
    ::chmod(workspace.dir.file("held.QZV").c_str(), 0444);
    struct Case {
        std::string answer; // the name left in the enquiry about test.QZV
        std::string message;
    };
    const Case cases[] = {
        {"", "Cannot replace test.QZV: not a contest file"},
        {"notes.txt", "Cannot replace notes.txt: not a contest file"},
        {"Contest.ini", "Cannot write a contest onto a file the program reads: Contest.ini"},
        {"cty.dat", "Cannot write a contest onto a file the program reads: cty.dat"},
        {"held.QZV", "File held.QZV is Read Only"},
    };
    workspace.write("test.QZV", {}, {oneQso}); // a contest, so that the enquiry is made
    const std::string contestBytes = workspace.dir.read("test.QZV");
    for (const Case& c : cases) {
        // In the case with an empty answer the target itself is not a contest. In the others it is
        // a real one again, so the refusal can only come from the name given in the answer.
        workspace.dir.write("test.QZV", c.answer.empty() ? "not a contest" : contestBytes);
        // Read before the import, so that the file named in the answer can be shown to be
        // unchanged after the refusal.
        const std::string before = c.answer.empty() ? "" : workspace.dir.read(c.answer);
        MessageRecorder recorder;
        ui.enquiryOk = true;
        ui.enquiryValue = c.answer;
        EXPECT_FALSE(import("test.adi", twoRecords)) << c.answer;
        EXPECT_EQ(recorder.messages, std::vector<std::string>{c.message}) << c.answer;
        if (!c.answer.empty()) {
            EXPECT_EQ(workspace.dir.read(c.answer), before);
        }
        EXPECT_EQ(ui.detailsShown, 0) << "refused before any question about the details";
    }
    EXPECT_EQ(workspace.dir.read("notes.txt"), "notes");
}

TEST_F(LogImport, AWriteFailurePartWayLeavesTheEarlierContestAndNoTemporaryFile)
{
    workspace.write("test.QZV", {}, {oneQso});
    const std::string earlier = workspace.dir.read("test.QZV");
    // Each record is 54 bytes, so the source is 21,600 bytes. That is more than the 10,240 allowed
    // below, so it has to be written before the limit is set.
    std::string many;
    for (int i = 0; i < 400; ++i)
        many += "<CALL:5>G4AAA<QSO_DATE:8>20031214<TIME_ON:4>1200<EOR>\n";
    workspace.dir.write("test.adi", many);
    MessageRecorder recorder;
    ui.enquiryOk = true;
    {
        // The limit lives in a block of its own, so it is gone before the checks. A write past it
        // fails with EFBIG, whose text the message must carry.
        FileSizeLimit fullDisk(40 * 256); // room for the header and a few contacts only
        EXPECT_FALSE(import("test.adi", ""));
    }
    ASSERT_FALSE(recorder.messages.empty());
    // Only the last message is compared, so others may come before it.
    EXPECT_EQ(recorder.messages.back(), "Failed to write test.QZV: " + std::string(std::strerror(EFBIG)));
    EXPECT_EQ(workspace.dir.read("test.QZV"), earlier);
    EXPECT_EQ(leftovers(workspace.dir.path()), std::vector<std::string>{});
    EXPECT_EQ(currentContest, nullptr);
}

// Runs of blocks the saves write on a thread of their own: after the first callsLeft calls,
// each fails as a device that went away does.
std::atomic<int> callsLeft{0};
// Takes the arguments of pwrite and sets errno as it does, since the reported message is built
// from that error. fetch_sub returns the count before taking one off: starting from 2, the calls
// that see 2 and 1 write, and those that see 0 or less fail. The counter is atomic because the
// calls come from another thread.
ssize_t failingRunWrite(int handle, const void* bytes, std::size_t size, off_t offset)
{
    if (callsLeft.fetch_sub(1) > 0)
        return ::pwrite(handle, bytes, size, offset);
    errno = EIO;
    return -1;
}

// Enough records for the saves to hand runs of blocks to their writing thread.
std::string manyRecords(int count)
{
    std::string many;
    // Adding 10000 and dropping two digits leaves three with their zeros: 7 gives 10007, then 007,
    // and the call G4A007 fills its six characters. Calls repeat after every 1000 records. An i
    // above 89999 would leave four digits and no longer match the length in the tag.
    for (int i = 0; i < count; ++i)
        many += "<CALL:6>G4A" + std::to_string(10000 + i).substr(2) + "<QSO_DATE:8>20031214<TIME_ON:4>1200<EOR>\n";
    return many;
}

// A write that fails on the saves' thread is reported when the import ends, naming the file,
// and leaves the target as it was (or absent); with no failure the file replaced leaves no
// second name behind.
TEST_F(LogImport, AFailedBackgroundWriteIsReportedAndLeavesTheTargetAsItWas)
{
    struct Case {
        bool earlier;   // a contest is at the target already
        int writesLeft; // the writes that succeed before every later one fails; -1 for none failing
    };
    // Zero fails the very first write, while 2 and 3 fail after part of the file has been written.
    // Both kinds are tried with and without an earlier contest; the last case is the one that
    // succeeds.
    const Case cases[] = {{true, 0}, {false, 0}, {true, 2}, {false, 3}, {true, -1}};
    workspace.dir.write("test.adi", manyRecords(20000));
    ui.enquiryOk = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.earlier) + " " + std::to_string(c.writesLeft));
        // Clears what the case before left, so that only c.earlier decides whether a target
        // exists. Nothing happens if the file is already absent.
        fs::remove(workspace.dir.file("test.QZV"));
        if (c.earlier)
            workspace.write("test.QZV", {}, {oneQso});
        const std::string earlier = c.earlier ? workspace.dir.read("test.QZV") : "";
        MessageRecorder recorder;
        // 1 << 30 is over a thousand million calls, far more than the import makes, so in that
        // case no write fails.
        callsLeft = c.writesLeft < 0 ? 1 << 30 : c.writesLeft;
        // The replacement is in place only during the import and is taken out before any check, so
        // the next case can set up its files without it.
        setRunWrite(failingRunWrite);
        const bool imported = import("test.adi", "");
        setRunWrite(nullptr);
        EXPECT_EQ(leftovers(workspace.dir.path()), std::vector<std::string>{});
        if (c.writesLeft < 0) {
            EXPECT_TRUE(imported);
            EXPECT_EQ(recorder.messages, std::vector<std::string>{});
            // The 20,000 records hold only 1000 different calls, 20 times each; duplicates must
            // still all be kept.
            EXPECT_EQ(calls().size(), 20000u);
            theApp->closeCurrent();
            continue;
        }
        EXPECT_FALSE(imported);
        ASSERT_FALSE(recorder.messages.empty());
        EXPECT_EQ(recorder.messages.back(), "Failed to write test.QZV: " + std::string(std::strerror(EIO)));
        // A failed import must neither remove an earlier contest nor leave a new one where there
        // was none.
        EXPECT_EQ(fs::exists(workspace.dir.file("test.QZV")), c.earlier);
        if (c.earlier) {
            EXPECT_EQ(workspace.dir.read("test.QZV"), earlier);
        }
        EXPECT_EQ(currentContest, nullptr);
    }
}

// The survey reads an ADIF source's bands and details in one pass: they are what the separate
// readings give, whether the details come first, last, in part or not at all.
TEST(ImportSurvey, OnePassGivesWhatTheSeparateReadingsGive)
{
    const ImportFormat& adif = *importFormatOfKind(7);
    // The sources vary where the values stand: none at all, before the first call, in later
    // records, a callsign of one space followed by a real one, a frequency in place of a band, an
    // unknown band, and an empty file.
    const char* const sources[] = {
        twoRecords,
        "<STATION_CALLSIGN:6>g4xyz <MY_GRIDSQUARE:6>io91wm<BAND:2>2m<CALL:5>G4AAA<EOR><BAND:4>70cm<CALL:5>G4BBB<EOR>",
        "<CALL:5>G4AAA<FREQ:7>432.200<EOR><CALL:5>G4BBB<BAND:2>2m<MY_GRIDSQUARE:6>JO01AA<EOR><CALL:0><BAND:3>6cm<EOR>",
        "<CALL:5>G4AAA<STATION_CALLSIGN:1> <BAND:2>xx<EOR><CALL:5>G4BBB<STATION_CALLSIGN:5>M0ABC<EOR>",
        "",
    };
    for (const char* bytes : sources) {
        const ImportSource survey = surveyImportSource(adif, std::string_view(bytes));
        EXPECT_EQ(survey.bands, sourceBands(adif, bytes)) << bytes;
        EXPECT_NE(survey.surveyed, nullptr) << "the records are kept for the import: " << bytes;
        ASSERT_TRUE(survey.details) << bytes;
        // The separate reading is the yardstick, so the test states no expected values of its own
        // and would not notice a mistake that both readings share.
        const EntryDetails apart = sourceStartDetails(&adif, bytes);
        ASSERT_EQ(survey.details->size(), apart.size());
        for (std::size_t i = 0; i < apart.size(); ++i)
            EXPECT_TRUE((*survey.details)[i].text == apart[i].text && (*survey.details)[i].flag == apart[i].flag)
                << bytes << ": " << apart[i].caption;
    }
}

TEST_F(LogImport, SourcesThatCannotBeReadOrHoldNoRecordsMakeNoContest)
{
    fs::create_directory(workspace.dir.path() / "folder.adi");
    // Opening a pipe for reading waits until something opens it for writing, and nothing here
    // does. An import that simply opened it would hang, so it has to be refused by its file type.
    ASSERT_EQ(::mkfifo(workspace.dir.file("pipe.log").c_str(), 0600), 0);
    workspace.dir.write("cover.log", "Entry for the Trophy\r\nCall G4XYZ\r\n");
    workspace.dir.write("unfinished.adi", "<EOH><CALL:5>G4AAA");
    workspace.dir.write("empty.edi", "[REG1TEST;1]\nPWWLo=IO81QL\n[QSORecords;0]\n");
    struct Case {
        const char* source;
        int kind;
        std::string message;
    };
    // The first two are refused for what they are, the other three for holding no complete record:
    // a letter without contacts, a record lacking <EOR>, and an EDI record section that is empty.
    const Case cases[] = {
        {"folder.adi", 7, "Failed to open import file (folder.adi): folder.adi is not a regular file"},
        {"pipe.log", 2, "Failed to open import file (pipe.log): pipe.log is not a regular file"},
        {"cover.log", 2, "cover.log: no records found"},
        {"unfinished.adi", 7, "unfinished.adi: no records found"},
        {"empty.edi", 9, "empty.edi: no records found"},
    };
    for (const Case& c : cases) {
        MessageRecorder recorder;
        // Set again for every case, so that each import has its own valid answer if it gets as far
        // as the details.
        ui.detailsSteps = {ScriptedImportUI::locator("IO81QL")};
        ui.source = c.source;
        EXPECT_FALSE(importLog(c.kind, ui)) << c.source;
        EXPECT_EQ(recorder.messages, std::vector<std::string>{c.message}) << c.source;
        EXPECT_FALSE(fs::exists(workspace.dir.path() / importTargetName(c.source))) << c.source;
        EXPECT_EQ(currentContest, nullptr) << c.source;
    }
}

// What a file format carries of a contact, decided from the original.
struct Carried {
    bool comment; // an adjudicator's comment: call, date and time only
    bool place;   // the district code or QTH
};

Carried carriedOf(const log_contact& c, const contest& log, bool rsgb)
{
    // The RSGB remark column holds the QTH only when it holds nothing else.
    bool remarkIsPlace = claimedPoints(c, log) != 0 && c.comments.empty() &&
                         !(c.flags & (cfBackpacker | cfDistrictWaived | cfNonScoring));
    // ADIF is always expected to carry the place. For RSGB, a contact with a QTH, a comment and no
    // district gives false, because the comment shares the remark column.
    return {(c.flags & cfAdjudicatorComment) != 0, !rsgb || c.district || remarkIsPlace};
}

// The fields a round trip keeps, as one text.
std::string tripFields(const log_contact& c, const contest& log, bool rsgb, Carried carried)
{
    // An adjudicator's comment stops after these three fields; comparing more would demand what
    // the format does not carry.
    std::string text = c.callText + "|" + c.when.date + "|" + c.when.time;
    if (carried.comment)
        return text;
    // Serials compare by their number and not their text, locators by at most six characters, and
    // points only as some or none. The received serial is left out for RSGB when the log passed in
    // does not include it, so both contests must agree on includeSerial.
    text += "|" + c.rstSent + "|" + c.rstRcvd + "|" + std::to_string(leadingNumber(c.serialSent)) + "|" +
            (rsgb && !log.includeSerial ? "" : std::to_string(leadingNumber(c.serialRcvd))) + "|" +
            c.locValue.loc.substr(0, 6) + (claimedPoints(c, log) == 0 ? "|no points" : "|points");
    // The district code stands for the place when there is one; otherwise the first 27 characters
    // of the QTH are compared, so a longer one may come back cut.
    if (carried.place)
        text += "|" + (c.district ? c.district->code : c.qth.substr(0, 27));
    return text;
}

// The listed contacts of a contest in order.
std::vector<const log_contact*> listed(contest& log)
{
    // Deleted contacts and local comments are left out, and the last position is not read, as in
    // calls() above. The pointers belong to the contest and are of use only while it is open.
    std::vector<const log_contact*> all;
    for (int i = 0; i + 1 < log.contactTotal(); ++i) {
        const log_contact& c = *log.contactAt(i);
        if (!(c.flags & (cfDeleted | cfLocalComment)))
            all.push_back(&c);
    }
    return all;
}

// The original's contacts as they should come back (whatever claims no points, a duplicate or a
// non-scoring contact, claims none again), and the imported contacts as they came back.
void expectSameContacts(contest& original, contest& imported, bool rsgb, const std::string& what)
{
    std::vector<const log_contact*> before = listed(original), after = listed(imported);
    // The loop indexes both lists by the length of the first, so unequal sizes must stop here.
    ASSERT_EQ(after.size(), before.size()) << what;
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Decided from the original for both sides, so a flag or district lost on the way shows as
        // a difference and does not relax the comparison.
        Carried carried = carriedOf(*before[i], original, rsgb);
        EXPECT_EQ(tripFields(*after[i], imported, rsgb, carried), tripFields(*before[i], original, rsgb, carried))
            << what << " contact " << i;
    }
}

// Takes a contest through export and import in the RSGB and ADIF formats and compares contact by
// contact, allowing for what each format can carry.
class RoundTrip : public ::testing::Test {
protected:
    void expectRoundTrips(const std::string& name)
    {
        contest& original = workspace.open(name + ".qzv");
        EntryDetails details = entryDetailItems();
        loadDetails(details, &original);
        for (int kind : {int(ekRsgbLog), int(ekAdif)}) {
            const bool rsgb = kind == ekRsgbLog;
            const std::string source = name + "-trip" + (rsgb ? ".LOG" : ".ADI");
            workspace.dir.write(source, ContestWorkspace::exportText(original, kind));

            ScriptedImportUI ui;
            ui.source = source;
            // The original's details replace all that the import offers, so only the contacts are
            // being tested here, not what the source says about the station.
            ui.detailsSteps = {[&details](EntryDetails& items) { items = details; }};
            MessageRecorder recorder;
            // The original stays open during the import, which makes its own contest the current
            // one. After closeCurrent has closed that one, the saved pointer makes the original
            // current again for the next format.
            ProtoContest* previous = currentContest;
            ASSERT_TRUE(importLog(kind, ui)) << source;
            contest& imported = *currentContestLog();
            expectSameContacts(original, imported, rsgb, source);
            EXPECT_EQ(recorder.messages, std::vector<std::string>{}) << source;
            theApp->closeCurrent();
            currentContest = previous;
            // Both sources share a stem, so mixed-trip.LOG and mixed-trip.ADI both become
            // mixed-trip.QZV. Without this the second import would find its target already there
            // and ask about replacing it.
            fs::remove(workspace.dir.path() / (name + "-trip.QZV"));
        }
    }

    ContestWorkspace workspace{true};
};

TEST_F(RoundTrip, TheExampleContest)
{
    ASSERT_TRUE(writeExampleContest(workspace.dir.file("example.qzv")));
    expectRoundTrips("example");
}

TEST_F(RoundTrip, TheTestContests)
{
    workspace.write("mixed.qzv", mixedSetup, mixedContacts());
    workspace.write("quiet.qzv", quietSetup, quietContacts());
    expectRoundTrips("mixed");
    expectRoundTrips("quiet");
}

} // namespace
