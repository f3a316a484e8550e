/*
 * Runs ADIF text through TADIFImport and checks the calls it makes on its handler, in their order.
 * Recorder turns the calls into lines of text, which the first tests compare with whole expected
 * lists; RecordView gathers fields into records for the longer samples in the styles of other
 * loggers. The samples are written to a file in a TempDir and read back, and the case table is
 * also passed to Execute as bytes, so both ways in must report the same. A handler steers the
 * reading by what its methods return: false ends it, though OnEndOfFile still follows.
 */
#include "exchange/adif/adif_reader.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes each event as one line of text; can end the reading after a given number of events.
class Recorder : public ADIFImportHandler {
public:
    void OnErrorFileOpen(std::string_view Filename) override { add("error " + std::string(Filename)); }
    bool OnFileOpen(std::string_view Filename) override
    {
        // The names are kept out of events, so that one expected list serves whatever path the
        // text was read from.
        openedName = Filename;
        return add("open");
    }
    bool OnHeader(std::string_view Header) override { return add("header [" + std::string(Header) + "]"); }
    bool OnFieldDecode(std::string_view Fieldname, int FieldLength, std::string_view FieldType,
                       std::string_view FieldContent) override
    {
        // The length is the one the reader passes, not the size of the content, so a wrong value
        // in either shows up in the comparison.
        return add(field(Fieldname, FieldLength, FieldType, FieldContent));
    }
    bool OnEndOfRecord() override { return add("eor"); }
    bool OnFieldPastEnd(std::string_view Fieldname, int FieldLength) override
    {
        return add("past end " + std::string(Fieldname) + " " + std::to_string(FieldLength));
    }
    // Returns nothing, so the result of add is dropped: the end is recorded but can't stop the
    // reading.
    void OnEndOfFile(std::string_view Filename) override
    {
        endedName = Filename;
        add("end");
    }

    // Public and static so that F can build expected lines with the same code. The brackets make
    // an empty content and spaces at either end visible: CALL with length 5 and no type becomes
    // "field CALL 5  [G4ABC]", with two spaces where the type would stand.
    static std::string field(std::string_view name, int length, std::string_view type, std::string_view content)
    {
        return "field " + std::string(name) + " " + std::to_string(length) + " " + std::string(type) + " [" +
               std::string(content) + "]";
    }

    std::vector<std::string> events;
    std::string openedName, endedName;
    // The count of events at which add first returns false. The default is too large to be
    // reached, so a Recorder left alone reads to the end.
    size_t stopAfter = SIZE_MAX;

private:
    // The event is stored before the count is compared, so the one that ends the reading is in the
    // list too: with stopAfter 1, "open" is recorded and its handler returns false.
    bool add(std::string event)
    {
        events.push_back(std::move(event));
        return events.size() < stopAfter;
    }
};

std::string F(std::string_view name, int length, std::string_view type, std::string_view content)
{
    return Recorder::field(name, length, type, content);
}

// Block sizes that put block ends inside every kind of item, and the default.
const size_t readSizes[] = {1, 2, 3, 7, 64 * 1024};

// Writes bytes to log.adi, replacing what an earlier call left there, and returns what a new
// reader with the given block size reports. The dir must outlive the call only; the events are
// copies.
std::vector<std::string> readEvents(const TempDir& dir, const std::string& bytes, size_t readSize)
{
    dir.write("log.adi", bytes);
    TADIFImport reader(readSize);
    reader.Filename = dir.file("log.adi");
    Recorder recorder;
    reader.Execute(recorder);
    return recorder.events;
}

// One input and the events it must give; what names it in a failure message.
struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> events;
};

// The header is the text before the first <. If there is some, the first tag is dropped with it,
// whatever its name: after "Log\n" the ADIF_VER tag goes, its 3.1.4 is skipped as bytes between
// tags, and a later <EOH> comes as a field of length 0. If the text starts with <, the header is
// empty and the first tag is a field. Lengths reach 2147483647; one more counts as 0. A field past
// the end yields no content, and reading resumes just after its tag, so <CALL:999999999>G4ABC<EOR>
// still gives "eor".
const std::vector<Case> cases = {
    {"no header: the empty header comes before the first field",
     "<CALL:5>G4ABC<EOR>",
     {"open", "header []", F("CALL", 5, "", "G4ABC"), "eor", "end"}},
    {"header text is reported whole and <EOH> is dropped",
     "Written by hand\r\nfor a test\r\n<EOH>\r\n<CALL:5>G4ABC<EOR>\r\n",
     {"open", "header [Written by hand\r\nfor a test\r\n]", F("CALL", 5, "", "G4ABC"), "eor", "end"}},
    {"header with tags loses only its first tag",
     "Log\n<ADIF_VER:5>3.1.4<PROGRAMID:6>Tavrin<EOH>\n<CALL:5>G4ABC<EOR>",
     {"open", "header [Log\n]", F("PROGRAMID", 6, "", "Tavrin"), F("EOH", 0, "", ""), F("CALL", 5, "", "G4ABC"), "eor",
      "end"}},
    {"spaces inside tags are ignored, names and types upper-cased",
     "< call : 5 >G4ABC< qso_date : 8 : d >20031225",
     {"open", "header []", F("CALL", 5, "", "G4ABC"), F("QSO_DATE", 8, "D", "20031225"), "end"}},
    {"the end of record in any case",
     "<eor><Eor>< e O r ><EOR:0>",
     {"open", "header []", "eor", "eor", "eor", "eor", "end"}},
    {"a field without length has no content",
     "<QSL_VIA>G4ABC<EOR>",
     {"open", "header []", F("QSL_VIA", 0, "", ""), "eor", "end"}},
    {"a length that is not a number of digits counts as 0",
     "<CALL:five>G4ABC<CALL:5x>G4ABC<CALL:-5>G4ABC<CALL:>X<CALL:2147483648>X<CALL:0005>G4ABC",
     {"open", "header []", F("CALL", 0, "", ""), F("CALL", 0, "", ""), F("CALL", 0, "", ""), F("CALL", 0, "", ""),
      F("CALL", 0, "", ""), F("CALL", 5, "", "G4ABC"), "end"}},
    {"content is taken byte for byte, tag marks and line ends included",
     "<COMMENT:12>a<b>\r\nc:d e\n<EOR>",
     {"open", "header []", F("COMMENT", 12, "", "a<b>\r\nc:d e\n"), "eor", "end"}},
    {"a content ending in < opens no tag",
     "<NOTES:1><<CALL:5>G4ABC",
     {"open", "header []", F("NOTES", 1, "", "<"), F("CALL", 5, "", "G4ABC"), "end"}},
    {"bytes between tags are skipped",
     "<CALL:3>G4ABC junk > : <EOR>\r\n\r\n",
     {"open", "header []", F("CALL", 3, "", "G4A"), "eor", "end"}},
    {"a type may hold colons", "<X:1:a:b>1", {"open", "header []", F("X", 1, "A:B", "1"), "end"}},
    {"each spelling of a name is reported as its own, however often the names recur",
     "<call:1>A<Call:1>B<c all:1>C<qso_pts:1>1<qth_pts:1>2<app_tavrin_rather_long_name:1:string_type_long_one>E"
     " bytes before the next tag <eor>"
     "<call:1>A<Call:1>B<c all:1>C<qso_pts:1>1<qth_pts:1>2<app_tavrin_rather_long_name:1:string_type_long_one>E"
     " bytes before the next tag <eor>",
     {"open", "header []", F("CALL", 1, "", "A"), F("CALL", 1, "", "B"), F("CALL", 1, "", "C"),
      F("QSO_PTS", 1, "", "1"), F("QTH_PTS", 1, "", "2"),
      F("APP_TAVRIN_RATHER_LONG_NAME", 1, "STRING_TYPE_LONG_ONE", "E"), "eor", F("CALL", 1, "", "A"),
      F("CALL", 1, "", "B"), F("CALL", 1, "", "C"), F("QSO_PTS", 1, "", "1"), F("QTH_PTS", 1, "", "2"),
      F("APP_TAVRIN_RATHER_LONG_NAME", 1, "STRING_TYPE_LONG_ONE", "E"), "eor", "end"}},
    {"letters beyond ASCII keep their case", "<n\xe9:1>\xe9", {"open", "header []", F("N\xe9", 1, "", "\xe9"), "end"}},
    {"an empty file", "", {"open", "end"}},
    {"end of file inside the header text", "Header without tags\r\n", {"open", "end"}},
    {"end of file inside the first tag", "Header\r\n<EOH", {"open", "end"}},
    {"end of file just after the first tag", "Header\r\n<EOH>", {"open", "header [Header\r\n]", "end"}},
    {"end of file inside a tag", "<CALL:5>G4ABC<QSO_DA", {"open", "header []", F("CALL", 5, "", "G4ABC"), "end"}},
    {"end of file inside a content",
     "<CALL:5>G4ABC<EOR><CALL:5>G4A",
     {"open", "header []", F("CALL", 5, "", "G4ABC"), "eor", "past end CALL 5", "end"}},
    {"a huge declared length is past the end",
     "<NOTES:2147483647>short",
     {"open", "header []", "past end NOTES 2147483647", "end"}},
    {"the tags after a length past the end are read",
     "<CALL:999999999>G4ABC<EOR><CALL:5>G4DEF<EOR>",
     {"open", "header []", "past end CALL 999999999", "eor", F("CALL", 5, "", "G4DEF"), "eor", "end"}},
    {"a lone <", "<", {"open", "header []", "end"}},
};

// Read from the file in blocks of every size, and from its bytes given whole, as the import reads them.
TEST(AdifReader, ReportsEachCaseTheSameWhateverTheBlockSize)
{
    TempDir dir;
    for (const Case& c : cases) {
        // A block of 1 byte ends inside each tag, length and content, while 64 KiB holds a whole
        // case, so an item carried wrongly from one block to the next makes the lists differ.
        for (size_t readSize : readSizes)
            EXPECT_EQ(readEvents(dir, c.bytes, readSize), c.events) << c.what << ", blocks of " << readSize;
        Recorder whole;
        // No Filename is set here, yet "open" and "end" are still expected, as from a file.
        TADIFImport().Execute(c.bytes, whole);
        EXPECT_EQ(whole.events, c.events) << c.what << ", given whole";
    }
}

TEST(AdifReader, MissingFileReportsOnlyTheOpenFailure)
{
    TempDir dir;
    // A name that doesn't exist, a directory and an empty name. Some systems let a program open a
    // directory and fail only when it reads, so this must not pass for an empty file, which would
    // give "open" and "end".
    for (const std::string& name : {dir.file("absent.adi"), dir.path().string(), std::string()}) {
        TADIFImport reader;
        reader.Filename = name;
        Recorder recorder;
        reader.Execute(recorder);
        EXPECT_EQ(recorder.events, std::vector<std::string>{"error " + name});
    }
}

TEST(AdifReader, OpenAndEndCarryTheFilename)
{
    TempDir dir;
    dir.write("log.adi", "<EOR>");
    TADIFImport reader;
    reader.Filename = dir.file("log.adi");
    Recorder recorder;
    reader.Execute(recorder);
    // Recorder leaves the names out of its events, so they are checked here on their own.
    EXPECT_EQ(recorder.openedName, reader.Filename);
    EXPECT_EQ(recorder.endedName, reader.Filename);
}

// Stops at each event in turn and expects the events up to that one, followed by "end".
TEST(AdifReader, HandlerEndsTheReadingAndStillGetsTheEnd)
{
    TempDir dir;
    dir.write("log.adi", "Header<EOH><CALL:5>G4ABC<EOR><CALL:5>G4XYZ<EOR>");
    const std::vector<std::string> all = {
        "open", "header [Header]", F("CALL", 5, "", "G4ABC"), "eor", F("CALL", 5, "", "G4XYZ"), "eor", "end"};
    // The bound leaves out the last entry, "end", which has no result to stop with. The 7 entries
    // give stops after 1 to 6 events: after 3 the list is "open", the header, the first CALL and
    // then "end"; after 6 it equals the full list.
    for (size_t stopAfter = 1; stopAfter < all.size(); ++stopAfter) {
        TADIFImport reader;
        reader.Filename = dir.file("log.adi");
        Recorder recorder;
        recorder.stopAfter = stopAfter;
        reader.Execute(recorder);
        // Cuts the full list after the event whose handler returned false; the "end" pushed next
        // is the one call allowed after that.
        std::vector<std::string> expected(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(stopAfter));
        expected.push_back("end");
        EXPECT_EQ(recorder.events, expected) << "stopping after " << stopAfter;
    }
}

// The content spans more than 73 blocks of 4096 bytes and has to arrive in a single OnFieldDecode
// call.
TEST(AdifReader, ContentLongerThanManyBlocks)
{
    TempDir dir;
    std::string notes(300000, 'x');
    // Tag marks as first and last byte: the < must not open a tag and the > must not close one, as
    // the length alone decides where the content ends.
    notes[0] = '<';
    notes.back() = '>';
    EXPECT_EQ(readEvents(dir, "<NOTES:300000>" + notes + "<EOR>", 4096),
              (std::vector<std::string>{"open", "header []", F("NOTES", 300000, "", notes), "eor", "end"}));
}

// Files in the styles other loggers write, seen as the header and the fields of each record
// ("NAME=content", or "NAME:TYPE=content", joined by "|").
class RecordView : public ADIFImportHandler {
public:
    void OnErrorFileOpen(std::string_view) override { ADD_FAILURE() << "open failure"; }
    bool OnFileOpen(std::string_view) override { return true; }
    bool OnHeader(std::string_view Header) override
    {
        // Copied, because a string_view doesn't own its bytes and the test looks at the header
        // after Execute has returned.
        header = Header;
        return true;
    }
    bool OnFieldDecode(std::string_view Fieldname, int FieldLength, std::string_view FieldType,
                       std::string_view FieldContent) override
    {
        // None of the styles declares more bytes than it has, so the length and the size of the
        // content must agree.
        EXPECT_EQ(static_cast<size_t>(FieldLength), FieldContent.size()) << Fieldname;
        // An empty current marks the first field of a record, which gets no "|" before it. FREQ
        // with type N becomes "FREQ:N=144.300", and a field without content keeps its "=", as in
        // "SIG=".
        current += (current.empty() ? "" : "|") + std::string(Fieldname) +
                   (FieldType.empty() ? "" : ":" + std::string(FieldType)) + "=" + std::string(FieldContent);
        return true;
    }
    // Only an end of record empties current. Header fields after the first tag, and EOH itself,
    // have none of their own, so they stand at the front of the first contact's record.
    bool OnEndOfRecord() override
    {
        records.push_back(current);
        current.clear();
        return true;
    }
    bool OnFieldPastEnd(std::string_view Fieldname, int) override
    {
        ADD_FAILURE() << Fieldname << " past the end";
        return true;
    }
    void OnEndOfFile(std::string_view) override
    {
        // Fields left over at the end belong to a record without its <EOR>; the suffix tells it
        // from a finished one.
        if (!current.empty())
            records.push_back(current + " (no EOR)");
    }

    // Differs from the empty header that some styles expect, so a header that was never reported
    // can't pass for an empty one.
    std::string header = "(none)";
    std::string current;
    std::vector<std::string> records;
};

// A sample file with the header and the records, in RecordView's notation, that it must give.
struct Style {
    const char* what;
    std::string bytes;
    std::string header;
    std::vector<std::string> records;
};

// The first tag is lost only where text stands before it: the fourth sample loses PROGRAMID, while
// the second starts with < and keeps ADIF_VER. Lengths count line ends as bytes: COMMENT:14 is 3
// for "two", 2 for CR LF and 9 for "line note".
const std::vector<Style> styles = {
    {"ADIF 3 header, one field per line, lower-case record tags, CR LF",
     "### Test export\r\n"
     "<ADIF_VER:5>3.1.4\r\n<PROGRAMID:6>Tavrin\r\n<PROGRAMVERSION:5>0.1.0\r\n"
     "<CREATED_TIMESTAMP:15>20240515 003039\r\n<EOH>\r\n\r\n"
     "<call:5>G4ABC\r\n<qso_date:8>20240514\r\n<time_on:6>183000\r\n<freq:7:N>144.300\r\n<gridsquare:6>IO91wm\r\n"
     "<rst_sent:2>59\r\n<rst_rcvd:2>57\r\n<stx:3>001\r\n<srx:3>042\r\n<eor>\r\n\r\n"
     "<call:6>PA3XYZ\r\n<qso_date:8>20240514\r\n<time_on:4>1832\r\n<eor>\r\n",
     "### Test export\r\n",
     {"PROGRAMID=Tavrin|PROGRAMVERSION=0.1.0|CREATED_TIMESTAMP=20240515 003039|EOH=|CALL=G4ABC|"
      "QSO_DATE=20240514|TIME_ON=183000|FREQ:N=144.300|GRIDSQUARE=IO91wm|RST_SENT=59|RST_RCVD=57|STX=001|SRX=042",
      "CALL=PA3XYZ|QSO_DATE=20240514|TIME_ON=1832"}},
    {"no header text, header tags and a whole record on one line, LF",
     "<ADIF_VER:5>3.0.6<PROGRAMID:4>Test<EOH>\n"
     "<BAND:2:E>2M<CALL:7>G4ABC/P<MODE:2:E>FM<QSO_DATE:8:D>20191121<TIME_ON:6:T>130400<EOR>\n",
     "",
     {"ADIF_VER=3.0.6|PROGRAMID=Test|EOH=|BAND:E=2M|CALL=G4ABC/P|MODE:E=FM|QSO_DATE:D=20191121|TIME_ON:T=130400"}},
    {"report header with application fields, typed, lower-case <eoh> and <eor>",
     "Confirmation report\n"
     "Generated for G4ABC\n\n"
     "<ADIFVER:5>3.0.5\n<PROGRAMID:4>Test\n<APP_Test_Owner_Call:5:S>G4ABC\n<APP_Test_Count:1:N>2\n\n<eoh>\n\n"
     "<CALL:6>VA1XYZ\n<QSO_DATE:8>20230216\n<APP_Test_Mode:4:S>DATA\n<eor>\n\n"
     "<CALL:5>K1ABC\n<APP_Test_Mode:2:S>CW\n<eor>\n",
     "Confirmation report\nGenerated for G4ABC\n\n",
     {"PROGRAMID=Test|APP_TEST_OWNER_CALL:S=G4ABC|APP_TEST_COUNT:N=2|EOH=|CALL=VA1XYZ|QSO_DATE=20230216|"
      "APP_TEST_MODE:S=DATA",
      "CALL=K1ABC|APP_TEST_MODE:S=CW"}},
    {"fields separated by spaces, a stray > after a content, a record over several lines",
     "Export\nfrom a logger\n\n<PROGRAMID:4>TEST\n<ADIF_VER:5>3.0.4>\n<EOH>\n\n"
     "<CALL:5>G4ABC <QSO_DATE:8>20201214 <NAME:4>Mark\n<QTH:10>Windermere <COMMENT:14>two\r\nline note\n<EOR>\n",
     "Export\nfrom a logger\n\n",
     {"ADIF_VER=3.0.4|EOH=|CALL=G4ABC|QSO_DATE=20201214|NAME=Mark|QTH=Windermere|COMMENT=two\r\nline note"}},
    {"no header at all, empty fields, the last record without EOR",
     "<station_callsign:4>G4AB\n<call:5>K9XYZ\n<sig:0>\n<notes:0>\n<eor>\n\n<call:4>W1AW\n<sig:0>\n",
     "",
     {"STATION_CALLSIGN=G4AB|CALL=K9XYZ|SIG=|NOTES=", "CALL=W1AW|SIG= (no EOR)"}},
};

TEST(AdifReader, ReadsTheStylesOfOtherLoggers)
{
    TempDir dir;
    for (const Style& style : styles) {
        dir.write("log.adi", style.bytes);
        TADIFImport reader;
        reader.Filename = dir.file("log.adi");
        // A new view for each style, since header, current and records would otherwise carry over
        // to the next.
        RecordView view;
        reader.Execute(view);
        EXPECT_EQ(view.header, style.header) << style.what;
        EXPECT_EQ(view.records, style.records) << style.what;
    }
}

} // namespace
