// The import driver: sources that cannot be read, records left out while the rest of the file
// is still imported, a source without records, and the contest file's writes under a small
// file-size limit or cut short by another program.

#include "config/trace_log.h"
#include "exchange/adif/adif_import.h"
#include "exchange/import_driver.h"
#include "exchange/import_formats.h"
#include "log/contest.h"
#include "support/message_recorder.h"
#include "support/new_contest.h"

#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A new contest file in a folder of its own.
class NewContest : public NewContestFile {
public:
    // The source's bytes written beside it and imported through the driver.
    ImportOutcome import(int kind, const std::string& name, const std::string& bytes)
    {
        // The driver gets the bytes themselves and the path beside them; the path serves for
        // messages such as "no records found", which begin with it.
        dir.write(name, bytes);
        return importRecords(*importFormatOfKind(kind), bytes, dir.file(name), log);
    }
    // contactTotal() runs one ahead of the contacts stored: after an import of 300 records it
    // gives 301, and in a new contest file 1, so one is taken off.
    int contacts() { return log.contactTotal() - 1; }
};

// Each n from 0 to 17575 (26 * 26 * 26 - 1) gives a different call; beyond that the first letter
// wraps round and calls repeat.
std::string adifRecord(int n)
{
    // The number is written in base 26 with A as zero: n = 27 gives 27 / 676 = 0, 27 / 26 = 1 and
    // 27 % 26 = 1, so G4ABB. The call is five characters for every n, which the fixed length in
    // the CALL tag relies on.
    const std::string call = "G4" + std::string{char('A' + n / 676 % 26), char('A' + n / 26 % 26), char('A' + n % 26)};
    return "<CALL:5>" + call + "<QSO_DATE:8>20240506<TIME_ON:4>1234<EOR>\n";
}

std::string adifRecords(int records)
{
    // The header's end comes first, so that what follows is read as records; record n + 1 of the
    // source is adifRecord(n).
    std::string text = "<EOH>\n";
    for (int n = 0; n < records; ++n)
        text += adifRecord(n);
    return text;
}

// An RSGB contact line as the export lays it out.
std::string rsgbLine(int n)
{
    // The fields sit at fixed offsets in a line of 93 characters, and each replacement is as long
    // as what it replaces, so nothing behind it moves. For the call this holds while n is below
    // 9000: 1000 + n then has four digits, and one more digit would push the later columns along
    // by one.
    std::string line(93, ' ');
    line.replace(0, 11, "240506 1234");
    line.replace(21, 6, "G4" + std::to_string(1000 + n));
    line.replace(59, 5, "   10");
    return line;
}

std::string rsgbLog(int lines, const char* lineEnd)
{
    std::string text = std::string("Cover sheet") + lineEnd;
    for (int n = 0; n < lines; ++n)
        text += rsgbLine(n) + lineEnd;
    return text;
}

TEST(ImportDriver, SourcesThatCannotBeReadAreRefusedAtOnceWithTheReason)
{
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "d.edi");
    // Asserted, since without the FIFO its path would only be another missing file and the case
    // would prove nothing.
    ASSERT_EQ(::mkfifo(dir.file("pipe.adi").c_str(), 0600), 0);
    struct Case {
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        {dir.file("missing.adi"), "Failed to open import file (" + dir.file("missing.adi") + ")"},
        {dir.file("d.edi"),
         "Failed to open import file (" + dir.file("d.edi") + "): " + dir.file("d.edi") + " is not a regular file"},
        // A FIFO without a writer: waited on, the test would hang.
        {dir.file("pipe.adi"), "Failed to open import file (" + dir.file("pipe.adi") + "): " + dir.file("pipe.adi") +
                                   " is not a regular file"},
        {"/dev/zero", "Failed to open import file (/dev/zero): /dev/zero is not a regular file"},
        // A regular file whose first read fails (EIO).
        {"/proc/self/mem", "Failed to open import file (/proc/self/mem): Input/output error"},
    };
    for (const Case& c : cases) {
        // A recorder for each case, made before the call, so that the comparison below also proves
        // that exactly one message was given.
        MessageRecorder recorder;
        std::string bytes = "left over";
        EXPECT_FALSE(readImportSource(c.path, bytes)) << c.path;
        EXPECT_EQ(recorder.messages, std::vector<std::string>{c.message});
    }
}

TEST(ImportDriver, RecordsThatCannotBeTakenAreNamedAndTheRestImported)
{
    std::string oversized = "<EOH>\n";
    // n == 9 is record 10. Its CALL length reaches far past the end of the source, yet the reader
    // must pick up again at record 11: 2,999 of the 3,000 are stored.
    for (int n = 0; n < 3000; ++n)
        oversized += n == 9 ? "<CALL:999999999>G4XXX<QSO_DATE:8>20240506<EOR>\n" : adifRecord(n);
    std::string longLine = rsgbLog(102, "\r\n");
    const std::size_t eleventh = longLine.find("\r\n" + rsgbLine(10)) + 2;
    // Pads the line at its end from 93 characters to 520 by adding 427, which leaves its columns
    // in place; only the length, above the 254 allowed, can be the reason for leaving it out.
    longLine.insert(eleventh + rsgbLine(10).size(), std::string(520 - rsgbLine(10).size(), 'x'));
    // The second record has ERROR in place of a call. It still counts as a contact, so three are
    // expected and no message.
    std::string edi = "[REG1TEST;1]\nPWWLo=IO81QL\n[QSORecords;3]\n"
                      "240506;1234;G4AAA;1;59;001;59;001;;IO91VL;0;;;\n"
                      "240506;1235;ERROR;1;59;002;59;002;;IO91VL;0;;;\n"
                      "240506;1236;G4BBB;1;59;003;59;003;;IO91VL;0;;;\n";
    struct Case {
        const char* what;
        int kind;
        std::string name, bytes;
        int contacts;
        std::string message; // empty: none
    };
    const Case cases[] = {
        {"an ADIF length past the end in record 10 of 3,000", 7, "big.adi", oversized, 2999,
         "Records not imported: record 10: CALL length 999999999 runs past the end of the file"},
        {"a 520-character line in a .LOG of 102", 2, "long.log", longLine, 101,
         "Records not imported: line 12: line longer than 254 characters"},
        {"a .LOG with CR line ends", 2, "cr.log", rsgbLog(5, "\r"), 5, ""},
        {"an ERROR record of an EDI file: a deleted contact", 9, "deleted.edi", edi, 3, ""},
    };
    for (const Case& c : cases) {
        NewContest target;
        MessageRecorder recorder;
        const ImportOutcome outcome = target.import(c.kind, c.name, c.bytes);
        // The expected outcome follows from the message: a case that names a record left out must
        // end as partly, one without a message as imported.
        EXPECT_EQ(outcome, c.message.empty() ? ImportOutcome::imported : ImportOutcome::partly) << c.what;
        EXPECT_EQ(target.contacts(), c.contacts) << c.what;
        EXPECT_EQ(recorder.messages, c.message.empty() ? std::vector<std::string>{} : std::vector{c.message}) << c.what;
    }
}

TEST(ImportDriver, ManyRecordsLeftOutAreOneMessage)
{
    std::vector<ImportProblem> problems;
    // Only even record numbers, 2 to 46, so that the numbers in the text can be told from a mere
    // count of the problems.
    for (int n = 1; n <= 23; ++n)
        problems.push_back({n * 2, "bad"});
    // The text names the first twenty problems and counts the rest: the twentieth is record 2 * 20
    // = 40, and 23 - 20 leaves "and 3 more".
    const std::string text = leftOutText(problems, "record");
    // A search backwards from position 0 can only match at the very start, so this checks how the
    // text begins.
    EXPECT_EQ(text.rfind("Records not imported: record 2: bad; record 4: bad; ", 0), 0u) << text;
    EXPECT_NE(text.find("; record 40: bad; and 3 more"), std::string::npos) << text;
}

TEST(ImportDriver, ASourceWithoutRecordsIsReported)
{
    // In turn: no bytes at all, an ADIF header with nothing after it, a cover sheet without a
    // contact line, and an EDI file that ends before its records section.
    const std::pair<int, std::string> sources[] = {
        {7, ""}, {7, "Log of G4XYZ\n<ADIF_VER:5>3.1.4<EOH>\n"}, {2, "Cover\r\nsheet\r\n"}, {9, "[REG1TEST;1]\n"}};
    for (const auto& [kind, bytes] : sources) {
        NewContest target;
        MessageRecorder recorder;
        EXPECT_EQ(target.import(kind, "none.src", bytes), ImportOutcome::noRecords) << bytes;
        EXPECT_EQ(recorder.messages, std::vector<std::string>{target.dir.file("none.src") + ": no records found"});
        EXPECT_EQ(target.contacts(), 0);
    }
}

TEST(ImportDriver, DatesAndTimesThatCannotBeRealAreNamedAndTheContactsKept)
{
    struct Record {
        const char* date;
        const char* time;
    };
    // The first two are real days outside the years accepted, the next two are not dates, and the
    // fifth has an hour of 25. The last, 29 February in a leap year at 23:59, is valid and must
    // not be named. "2024-6-1" is eight characters too, so it fits the length its tag gives.
    const Record records[] = {{"18991231", "1200"}, {"21000101", "1200"}, {"20240230", "1200"},
                              {"2024-6-1", "1200"}, {"20240601", "2599"}, {"20240229", "2359"}};
    std::string adif = "<EOH>\n";
    for (const Record& r : records)
        adif += std::string("<CALL:5>G4ABC<QSO_DATE:8>") + r.date + "<TIME_ON:4>" + r.time + "<EOR>\n";
    const std::string edi = "[REG1TEST;1]\nPWWLo=IO81QL\n[QSORecords;2]\n"
                            "241399;2599;G4AAA;1;59;001;59;001;;IO91VL;0;;;\n"
                            "240506;1234;G4BBB;1;59;002;59;002;;IO91VL;0;;;\n";
    const std::string rsgb =
        "Cover sheet\r\n" + rsgbLine(1) + "\r\n" + rsgbLine(2).replace(0, 11, "240631 0960") + "\r\n";
    struct Case {
        int kind;
        std::string name, bytes;
        int contacts;
        std::string message;
    };
    const std::string heading = "Contacts imported with a date or time that cannot be real: ";
    const Case cases[] = {
        {7, "dates.adi", adif, 6,
         heading + "record 1: date 18991231 is outside the years 1930 to 2029; "
                   "record 2: date 21000101 is outside the years 1930 to 2029; record 3: date 20240230 is not a date; "
                   "record 4: date 2024-6-1 is not a date; record 5: time 2599 is not a time"},
        {9, "dates.edi", edi, 2, heading + "line 4: date 241399 is not a date; time 2599 is not a time"},
        {2, "dates.log", rsgb, 2, heading + "line 3: date 240631 is not a date; time 0960 is not a time"},
    };
    for (const Case& c : cases) {
        NewContest target;
        MessageRecorder recorder;
        // A date or time that cannot be real does not make the outcome partly, because the contact
        // itself is stored.
        EXPECT_EQ(target.import(c.kind, c.name, c.bytes), ImportOutcome::imported) << c.name;
        EXPECT_EQ(target.contacts(), c.contacts) << c.name << ": every contact kept";
        EXPECT_EQ(recorder.messages, std::vector{c.message});
    }
}

TEST(ImportDriver, AFullFileSaysHowManyRecordsItLeftOut)
{
    NewContest target;
    // The last block can be used too, so maxContactBlock - 1 and maxContactBlock take one contact
    // each, and 3 of the 5 records are left over. Moving nextBlock adds nothing to the contact
    // count, which is why 2 is expected below.
    target.log.nextBlock = maxContactBlock - 1; // room for two more
    MessageRecorder recorder;
    EXPECT_EQ(target.import(7, "five.adi", adifRecords(5)), ImportOutcome::partly);
    EXPECT_EQ(target.contacts(), 2);
    EXPECT_EQ(recorder.messages,
              std::vector<std::string>{
                  "Contest file is full: a contest file holds at most 65535 contacts; 3 records left out"});
}

// The saves of an import leave the header to the import's end, which writes it once: read
// back, it announces every contact stored.
TEST(ImportDriver, TheHeaderAnnouncesEveryContactStored)
{
    NewContest target;
    ASSERT_EQ(target.import(7, "many.adi", adifRecords(300)), ImportOutcome::imported);
    ContestContext context;
    // A second contest object with a context of its own opens the file, so the counts come from
    // what was written and not from what target holds in memory.
    contest reread(context);
    ASSERT_TRUE(reread.open(target.dir.file("new.QZV"), false, -1));
    EXPECT_EQ(reread.contactCount, 300);
    EXPECT_EQ(reread.contactTotal() - 1, 300);
}

// Under a file-size limit far above what a small import writes, the import neither reserves
// its way past the limit nor is stopped by the signal that would follow.
TEST(ImportDriver, ASmallImportWorksUnderASmallFileSizeLimit)
{
    NewContest target;
    // The statement runs in a child process, so the signal setting and the limit do not reach the
    // other tests. With the default action restored, a write past 900 * 1024 = 921600 bytes would
    // kill the child by SIGXFSZ, which is not an exit with code 0. _Exit skips destructors and
    // exit handlers, leaving the folder to the parent.
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 900 * 1024;
            setrlimit(RLIMIT_FSIZE, &limit);
            const ImportOutcome outcome = target.import(7, "small.adi", adifRecords(5));
            std::_Exit(outcome == ImportOutcome::imported && target.contacts() == 5 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// The contest file cut to nothing by another program part-way through an import.
std::string cutPath;

// Stands in for a format's reader and has that signature, so the path to cut reaches it through
// cutPath, which must be set before the import starts.
void cutHalfWay(std::string_view bytes, ImportRecords& records)
{
    // The cut falls on the first CALL tag at or after the middle, so that no record is split
    // between the two reads. The source must have a record in its second half, or there is nothing
    // to find.
    const std::size_t half = bytes.find("<CALL", bytes.size() / 2);
    readAdifInto(bytes.substr(0, half), records);
    EXPECT_EQ(::truncate(cutPath.c_str(), 0), 0);
    readAdifInto(bytes.substr(half), records);
}

TEST(ImportDriver, AContestFileCutShortDuringTheImportIsNoCrash)
{
    NewContest target;
    cutPath = target.dir.file("new.QZV");
    // The driver calls the reader held in the format, so this one makes it run cutHalfWay in the
    // middle of an otherwise ordinary import.
    const ImportFormat cutting{7, "ADI", nullptr, "", "record", cutHalfWay, nullptr};
    const std::string bytes = adifRecords(2000);
    target.dir.write("cut.adi", bytes);
    // The outcome of the import is left open here. What counts is that the child reaches _Exit(0)
    // and is not ended by a signal on the way.
    EXPECT_EXIT(
        {
            importRecords(cutting, bytes, target.dir.file("cut.adi"), target.log);
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace

TEST(ImportDriver, TheBandsOfASourceAndTheRecordsOfOne)
{
    const std::string rsgbLine144 = "240506 1200 144  J3E G4AAA           59   001 59   001     5";
    const std::string rsgbLine432 = "240506 1210 432  J3E G4BBB           59   002 59   002     5";
    // The records give, in turn: 70cm, so 432; 144.300, so 144; 2M, which wins over the 432.200
    // beside it, so 144 again; and no band.
    const std::string adif = "<EOH>\n<CALL:5>G4AAA<BAND:4>70cm<EOR>\n<CALL:5>G4BBB<FREQ:7>144.300<EOR>\n"
                             "<CALL:5>G4CCC<BAND:2>2M<FREQ:7>432.200<EOR>\n<CALL:5>G4DDD<EOR>\n";
    struct Case {
        int kind;
        std::string bytes;
        std::vector<std::string> bands;
    };
    // Bands come in the order they are first met, each once: the third .LOG line repeats 144 and
    // adds nothing. For the EDI source the list is empty although its header has a PBand line.
    const Case cases[] = {
        {7, adif, {"432", "144"}}, // BAND before FREQ, any case; a record without either names none
        {2, rsgbLine144 + "\n" + rsgbLine432 + "\n" + rsgbLine144 + "\n", {"144", "432"}},
        {9, "[REG1TEST;1]\nPBand=144 MHz\n[QSORecords;1]\n240506;1200;G4AAA;1;59;001;59;001;;IO91VL;5;;N;N;\n", {}},
    };
    for (const Case& c : cases) {
        MessageRecorder recorder;
        EXPECT_EQ(sourceBands(*importFormatOfKind(c.kind), c.bytes), c.bands) << c.kind;
        EXPECT_EQ(recorder.messages, std::vector<std::string>{}) << "a survey says nothing";
    }

    // One band taken: the others passed over, a record without a band named as left out.
    NewContest target;
    MessageRecorder recorder;
    // G4AAA on 432 is passed over without a word, while G4DDD, which names no band, is reported
    // and makes the outcome partly. It is record 4, so records passed over are counted in the
    // numbering.
    EXPECT_EQ(importRecords(*importFormatOfKind(7), adif, "two.adi", target.log, "144"), ImportOutcome::partly);
    std::vector<std::string> calls;
    for (int i = 0; i < target.contacts(); ++i)
        calls.push_back(target.log.contactAt(i)->callText);
    EXPECT_EQ(calls, (std::vector<std::string>{"G4BBB", "G4CCC"}));
    EXPECT_EQ(recorder.messages, std::vector<std::string>{"Records not imported: record 4: no band"});
}

// A survey makes no contacts, yet names the bands of exactly the records an import takes: not
// those of a record with neither call nor comment, cut short by a field's length, or too long a line.
TEST(ImportDriver, ASurveyNamesTheBandsOfTheRecordsAnImportTakes)
{
    // The line has a band in its band column but is 393 characters long, above the 254 allowed, so
    // 50 must not appear among the bands.
    const std::string longLine = rsgbLine(3).replace(12, 2, "50") + std::string(300, 'x');
    struct Case {
        int kind;
        std::string bytes;
        std::vector<std::string> bands;
    };
    // In the ADIF source the second record has only a space for call and comment, so its 70cm is
    // not named; the third has a comment and no call, which is enough for 6m to count as 50. The
    // last is cut short by COMMENT:99, so its 13cm is not named either.
    const Case cases[] = {
        {7,
         "<EOH><CALL:5>G4AAA<BAND:2>2m<EOR><CALL:1> <COMMENT:1> <BAND:4>70cm<EOR><COMMENT:4>note<BAND:2>6m<EOR>"
         "<call:5>G4BBB<freq:6>1296.2<eor><CALL:5>G4CCC<BAND:3>13cm<COMMENT:99>cut",
         {"144", "50", "1296"}},
        {2,
         "Cover sheet\n" + rsgbLine(1).replace(12, 3, "144") + "\n" + longLine + "\n" +
             rsgbLine(2).replace(12, 3, "432"),
         {"144", "432"}},
    };
    for (const Case& c : cases) {
        const ImportFormat& format = *importFormatOfKind(c.kind);
        NewContest target;
        MessageRecorder recorder;
        // Here the reader fills the records of a real contest, as an import does; sourceBands
        // below surveys the same bytes without one. Both must give the same list.
        ImportRecords records(target.log);
        format.read(c.bytes, records);
        EXPECT_EQ(records.bands(), c.bands) << c.kind;
        EXPECT_EQ(sourceBands(format, c.bytes), c.bands) << c.kind;
    }
}

// What a survey of an ADIF source keeps is imported as the bytes themselves are, to the byte of
// the contest file and the word of each message, odd files and one band taken among them.
TEST(ImportDriver, AnImportOfWhatTheSurveyKeptIsTheImportOfTheBytes)
{
    struct Case {
        std::string bytes;
        // Empty takes the records of every band.
        std::string band;
        bool districtMult = false;
    };
    // Far apart and long, as a logbook's notes make them.
    const std::string notes(70000, 'n'), comment(20000, 'c');
    const Case cases[] = {
        {adifRecords(30), ""},
        {"Log\n<eoh><call:5>G4AAA<qso_date:8:d>20240506<time_on:4>1234<band:2>2m<mode:3>SSB<submode:3>USB"
         "<qso_pts:2>10<gridsquare:6>io91wm<eor><CALL:5>G4BBB<FREQ:7:N>432.200<EOR>",
         ""},
        {"<CALL:5>G4AAA<BAND:2>2m<EOR><CALL:5>G4BBB<BAND:4>70cm<EOR><CALL:5>G4CCC<EOR>"
         "<CALL:5>G4DDD<FREQ:7>144.300<STX_STRING:10>001 IO91WM<SRX_STRING:10>002 jo01aa<EOR>",
         "144"},
        {"<EOH><CALL:5>G4AAA<BAND:4>70cm<EOR><CALL:5>G4BBB<BAND:2>2m<EOR>", "432"},
        {std::string("<EOH><CALL:5>G4\0\x01A<COMMENT:4>a\tb\r<OPT_EXCH:6>Surrey<OPERATOR:3>g4x<EOR>", 60), "", true},
        {"<EOH><CALL:5>G4AAA<RST_SENT:2>59<EOR><CALL:1> <COMMENT:1> <EOR><COMMENT:4>note<EOR><EOR>"
         "<CALL:5>G4BBB<QSO_DATE:8>20240230<TIME_ON:4>2561<EOR>",
         ""},
        {"<EOH><CALL:x5>G4AAA<SRX:99999999999>1<EOR><CALL:5>G4BBB<STX:-3>1<POINTS:3:N>abc<EOR>"
         "<CALL:5>G4CCC<COMMENT:99>cut<EOR><CALL:5>G4DDD<NOTES:999>x<EOR>",
         ""},
        {"<EOH><CALL:5>G4AAA<EOR><CALL:5>G4BBB<CALL:5>G4CCC", ""}, // the last record without its end
        {"<EOH><CALL:5>G4AAA<EOR><CALL:5>G4BBB<COMMENT:50>x<N A ME:40>y<EOR><CALL:5>G4CCC<EOR><CALL:9>", ""},
        {"Log of G4XYZ\n<ADIF_VER:5>3.1.4<EOH>\n", ""},
        {"Log of G4XYZ with no tag", ""},
        {"", ""},
        {"<EOH><CALL:5>G4AAA<NOTES:70000>" + notes + "<COMMENT:20000>" + comment + "<EOR><CALL:5>G4BBB<EOR>", ""},
    };
    for (const Case& c : cases) {
        const ImportFormat& adif = *importFormatOfKind(7);
        ContestContext bare;
        contest details(bare);
        std::unique_ptr<SurveyedRecords> kept;
        // Survey first: it hands over what it kept through the last argument. Even a source with
        // no bytes must yield an object, as the assertion below demands.
        sourceBandsWithDetails(adif, c.bytes, details, &kept);
        ASSERT_NE(kept, nullptr) << c.bytes.substr(0, 80);

        NewContest read, replayed;
        // Both contests get the same setting before their imports, since their files are compared
        // byte for byte.
        read.log.districtMult = replayed.log.districtMult = c.districtMult;
        MessageRecorder readMessages;
        const ImportOutcome readOutcome = importRecords(adif, c.bytes, "odd.adi", read.log, c.band);
        // Made only after the first import, so it holds the messages of the second alone.
        MessageRecorder replayedMessages;
        // The same call as before except for the kept records, so a difference in outcome,
        // messages or file can only come from them.
        const ImportOutcome replayedOutcome = importRecords(adif, c.bytes, "odd.adi", replayed.log, c.band, kept.get());
        EXPECT_EQ(replayedOutcome, readOutcome) << c.bytes.substr(0, 80);
        EXPECT_EQ(replayedMessages.messages, readMessages.messages) << c.bytes.substr(0, 80);
        // Both files are closed before they are read back, so that the comparison sees them as the
        // imports finally leave them.
        read.log.closeFile();
        replayed.log.closeFile();
        // Compared as a plain truth value, so that a failure prints the start of the source and
        // not two whole contest files.
        EXPECT_TRUE(replayed.dir.read("new.QZV") == read.dir.read("new.QZV")) << c.bytes.substr(0, 80);
    }
}

// A trace shows every field as read, those the import passes over too: what a survey kept is
// then not enough, and the bytes are read again for it.
TEST(ImportDriver, ATracedImportOfWhatTheSurveyKeptTracesEveryField)
{
    const ImportFormat& adif = *importFormatOfKind(7);
    const std::string bytes = "<EOH><CALL:5>G4AAA<APP_X:3:S>abc<EOR>";
    ContestContext bare;
    contest details(bare);
    std::unique_ptr<SurveyedRecords> kept;
    sourceBandsWithDetails(adif, bytes, details, &kept);
    ASSERT_NE(kept, nullptr);
    NewContest target;
    std::ostringstream trace;
    // Attached after the survey, so that a field found in the trace was written during the import.
    // The stream is a local variable and must be detached before it goes out of scope.
    traceLog().attach(&trace);
    importRecords(adif, bytes, "traced.adi", target.log, {}, kept.get());
    traceLog().attach(nullptr);
    // The field was given as APP_X with length 3 and type S; its content appears in the trace
    // although the import has no use for it.
    EXPECT_NE(trace.str().find("Fieldname APP_X length 3 type S content abc"), std::string::npos) << trace.str();
    EXPECT_EQ(target.contacts(), 1);
}
