// The two readers of the import into a new contest held in a bare context: the RSGB log's
// columns and lines, the ADIF fields as other loggers write them.

#include "base/messages.h"
#include "exchange/adif/adif_details.h"
#include "exchange/adif/adif_import.h"
#include "exchange/import_driver.h"
#include "exchange/import_formats.h"
#include "exchange/rsgb/rsgb_details.h"
#include "exchange/rsgb/rsgb_import.h"
#include "log/contest.h"
#include "support/file_size_limit.h"
#include "support/message_recorder.h"
#include "support/new_contest.h"
#include "support/stored_import.h"
#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// A new contest file in a folder of its own, filled by one of the readers.
class NewContest : public NewContestFile {
public:
    // The contacts in order, the blank entry left out.
    std::vector<log_contact*> contacts() const
    {
        std::vector<log_contact*> all(log.contacts.begin(), log.contacts.end());
        // The blank entry is the last in the list, so one pop removes it. The list must hold at
        // least that entry, since pop_back on an empty vector is undefined. The pointers returned
        // still belong to the contest and are good only while this object lives.
        all.pop_back();
        return all;
    }
    // The records left out, as the driver would list them.
    std::vector<ImportProblem> readLog(const std::string& bytes) { return read(readRsgbLog, bytes); }
    std::vector<ImportProblem> readAdif(const std::string& bytes) { return read(readAdifInto, bytes); }
    // Runs either reader against this contest and hands back what it could not take. The pointer
    // type selects the two-argument form of readRsgbLog; the form with a third argument, used
    // further down, has to be called directly.
    std::vector<ImportProblem> read(void (*reader)(std::string_view, ImportRecords&), const std::string& bytes)
    {
        ImportRecords records(log);
        reader(bytes, records);
        return records.problems();
    }
};

// An RSGB contact line as the export lays it out.
std::string rsgbLine(const std::string& date, const std::string& call, const std::string& points,
                     const std::string& district, const std::string& remark)
{
    // Starts as 93 blanks, so a column not put below reads as blank and the remark appended at the
    // end begins at column 93, whatever the other texts hold.
    std::string line(93, ' ');
    // Overwrites as many characters as the text has, so later columns stay where they are. A text
    // wider than its column runs into the next one: points has room for 6 characters from 59
    // before the operator at 65.
    auto put = [&line](std::size_t at, const std::string& text) { line.replace(at, text.size(), text); };
    put(0, date);
    put(7, "1405");
    put(12, "144");
    put(17, "J3E");
    put(21, call);
    put(37, "59");
    put(41, " 007");
    put(46, "57");
    put(50, " 012");
    put(59, points);
    put(65, "G4XYZ");
    put(72, "IO91VL");
    put(81, district);
    return line + remark;
}

TEST(RsgbLogImport, TakesEachColumnOfAContactLine)
{
    NewContest target;
    // Set to something other than the line's J3E, so that the mode check below can tell the column
    // from the contest's own mode.
    target.log.mode = "A1A";
    target.readLog(rsgbLine("031214", "G4ABC", "  123", "   ", " Bristol Downs") + "\n");
    ASSERT_EQ(target.contacts().size(), 1u);
    const log_contact& c = *target.contacts()[0];
    EXPECT_EQ(c.when.date, "031214");
    EXPECT_EQ(c.when.time, "1405");
    EXPECT_EQ(c.callText, "G4ABC");
    EXPECT_EQ(c.rstSent, "59");
    EXPECT_EQ(c.serialSent, "007");
    EXPECT_EQ(c.rstRcvd, "57");
    EXPECT_EQ(c.serialRcvd, "012");
    EXPECT_EQ(c.op1, "G4XYZ");
    EXPECT_EQ(c.locValue.loc, "IO91VL");
    // The district column is blank here, so the remark becomes the QTH, without its leading blank,
    // and nothing is left for the comments.
    EXPECT_EQ(c.qth, "Bristol Downs");
    EXPECT_EQ(c.comments, "");
    // Masked to the one flag, so other bits in flags do not decide this check.
    EXPECT_EQ(c.flags & cfNonScoring, 0);
    EXPECT_EQ(c.mode, "J3E") << "the mode column, not the contest's";
    EXPECT_EQ(c.blockNo, 1);
    EXPECT_EQ(c.key, 1u << 16);
}

TEST(RsgbLogImport, LinesAndColumnsAsTheExportWritesThem)
{
    // leftOut has a default, so a case that names no lines expects the reader to report none.
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> calls; // in order
        std::vector<std::string> qths;
        std::vector<int> leftOut = {}; // the lines named as not taken
    };
    // The two lines differ in the district column. For the first the QTH is the code WI and
    // Swindon goes elsewhere, for the second the QTH is the remark Bath; the qths lists below rest
    // on this.
    const std::string a = rsgbLine("031214", "G4AAA", "   10", "WI ", " Swindon");
    const std::string b = rsgbLine("031214", "G4BBB", "   20", "   ", " Bath");
    const Case cases[] = {
        {"cover sheet skipped up to the first line with a digit",
         "Entry for Trophy\nCall G4XYZ\n\n" + a + "\n" + b + "\n",
         {"G4AAA", "G4BBB"},
         {"WI", "Bath"}},
        {"a cover sheet line beginning with a digit starts the contacts",
         "Cover\n2 operators\n" + a + "\n",
         {"", "G4AAA"},
         {"", "WI"}},
        {"blank lines anywhere skipped", "\n\n" + a + "\n   \n\t\r\n\n" + b, {"G4AAA", "G4BBB"}, {"WI", "Bath"}},
        {"CR LF line ends", "Cover\r\n" + a + "\r\n" + b + "\r\n", {"G4AAA", "G4BBB"}, {"WI", "Bath"}},
        {"a line over 254 characters is named and the lines after it read",
         a + "\n" + b + std::string(200, 'x') + "\n" + b + "\n",
         {"G4AAA", "G4BBB"},
         {"WI", "Bath"},
         {2}},
        {"CR line ends", "Cover\r" + a + "\r\r" + b + "\r", {"G4AAA", "G4BBB"}, {"WI", "Bath"}},
        {"254 characters and CR LF are one line",
         b + std::string(254 - b.size(), ' ') + "\r\n" + a,
         {"G4BBB", "G4AAA"},
         {"Bath", "WI"}},
        {"three-letter district codes",
         rsgbLine("031214", "GW4AAA", "   10", "GWT", " Gwent place"),
         {"GW4AAA"},
         {"GWT"}},
        {"one letter at column 81 is no district",
         rsgbLine("031214", "G4CCC", "   10", "W  ", " Here"),
         {"G4CCC"},
         {"Here"}},
        {"a short line reads blank columns", "031214 1405\n", {""}, {""}},
        {"bytes kept as they are",
         rsgbLine("031214", "G4DDD", "   10", "   ", " K\xf6ln \x01"),
         {"G4DDD"},
         {"K\xf6ln"}},
        {"undated lines start the contacts; an indented cover sheet line does not",
         "Entry\nOperators:\n    G4TVR  M0TVR  \n" + rsgbLine("      ", "G4AAA", "   10", "WI ", " ") + "\n" +
             std::string(93, ' ') + "COMMENT Mast down\n",
         {"G4AAA", ""},
         {"WI", ""}},
        {"nothing but a cover sheet", "Entry\nCall\n", {}, {}},
        {"an empty file", "", {}, {}},
    };
    for (const Case& c : cases) {
        NewContest target;
        // Made after the contest, so it hears the reading and not the creation. A line left out is
        // expected in the problems returned and not as a message.
        MessageRecorder recorder;
        std::vector<int> leftOut;
        for (const ImportProblem& problem : target.readLog(c.bytes))
            leftOut.push_back(problem.where);
        EXPECT_EQ(leftOut, c.leftOut) << c.what;
        std::vector<std::string> calls, qths;
        int block = 0;
        for (const log_contact* entry : target.contacts()) {
            calls.push_back(entry->callText);
            qths.push_back(entry->qth);
            EXPECT_EQ(entry->blockNo, ++block) << c.what;
        }
        EXPECT_EQ(calls, c.calls) << c.what;
        EXPECT_EQ(qths, c.qths) << c.what;
        EXPECT_EQ(recorder.messages, std::vector<std::string>{}) << c.what;
    }
}

TEST(RsgbLogImport, DistrictCodeMovesTheRemarkToTheCommentAndZeroPointsDoNotScore)
{
    NewContest target;
    // Three lines that differ in points: a zero, a blank column and 17. The first two must end up
    // non-scoring, so a blank is treated as no points and not as unknown.
    target.readLog(rsgbLine("031214", "G4AAA", "    0", "WI ", " by the canal") + "\n" +
                   rsgbLine("031214", "G4BBB", "     ", "   ", " Bath") + "\n" +
                   rsgbLine("031214", "G4CCC", "   17", "   ", " Bath") + "\n");
    // The size is asserted before the indexing below, which would otherwise run past the end if a
    // line was not taken.
    auto contacts = target.contacts();
    ASSERT_EQ(contacts.size(), 3u);
    EXPECT_EQ(contacts[0]->qth, "WI");
    EXPECT_EQ(contacts[0]->comments, "by the canal");
    EXPECT_NE(contacts[0]->flags & cfNonScoring, 0) << "points 0";
    EXPECT_NE(contacts[1]->flags & cfNonScoring, 0) << "points blank";
    EXPECT_EQ(contacts[2]->flags & cfNonScoring, 0);
}

TEST(RsgbLogImport, RemarkStatusWordsAndCommentRecordsReadBackAsTheExportMeantThem)
{
    struct Case {
        std::string points, district, remark;
        int flags; // of cfNonScoring, cfBackpacker, cfDistrictWaived, cfAdjudicatorComment
        std::string qth, comments;
    };
    // What the rows settle: a bar splits the remark into QTH and comment; with a district code the
    // QTH is the code, and text without a bar becomes the comment. Leading status words are taken
    // off and turned into flags, two in a row if need be, so "BackPacker No district code  Hill"
    // gives both flags and the QTH Hill. "Duplicate" is taken off too, yet its zero points do not
    // make the contact non-scoring. "Duplicates Lane" is a place and stays whole.
    const Case cases[] = {
        {"   10", "   ", "  Bath", 0, "Bath", ""},
        {"   10", "   ", "  Bath | QSB", 0, "Bath", "QSB"},
        {"   10", "WI ", "  | QSB", 0, "WI", "QSB"},
        {"   10", "WI ", " by the canal", 0, "WI", "by the canal"},
        {"    0", "WI ", "Non Scoring  | Own club station", cfNonScoring, "WI", "Own club station"},
        {"    0", "   ", "Duplicate Gent", 0, "Gent", ""},
        {"   10", "WO ", "BackPacker   | Portable", cfBackpacker, "WO", "Portable"},
        {"   10", "   ", "No district code   | Would not say", cfDistrictWaived, "", "Would not say"},
        {"   10", "   ", "BackPacker No district code  Hill", cfBackpacker | cfDistrictWaived, "Hill", ""},
        {"   10", "   ", " Duplicates Lane", 0, "Duplicates Lane", ""},
    };
    for (const Case& c : cases) {
        NewContest target;
        target.readLog(rsgbLine("031214", "G4AAA", c.points, c.district, c.remark) + "\n");
        ASSERT_EQ(target.contacts().size(), 1u) << c.remark;
        const log_contact& contact = *target.contacts()[0];
        // Compares just the four flags named in the mask. A status word that sets some other bit
        // would pass here unnoticed, so a new flag has to be added to the mask to be checked.
        EXPECT_EQ(contact.flags & (cfNonScoring | cfBackpacker | cfDistrictWaived | cfAdjudicatorComment), c.flags)
            << c.remark;
        EXPECT_EQ(contact.qth, c.qth) << c.remark;
        EXPECT_EQ(contact.comments, c.comments) << c.remark;
    }

    // A comment record: no call, no points, "COMMENT" and its text.
    NewContest target;
    // The text up to the mode is 20 characters, and 73 blanks bring it to 93, so COMMENT stands at
    // the column where other lines have their remark.
    std::string comment = "250503 1709 144  J3E" + std::string(73, ' ') + "COMMENT Generator fault 1810-1840";
    target.readLog(comment + "\n");
    ASSERT_EQ(target.contacts().size(), 1u);
    const log_contact& record = *target.contacts()[0];
    // Compared whole, unlike the masked check above: the blank points column must not add the
    // non-scoring flag to a comment record.
    EXPECT_EQ(record.flags, cfAdjudicatorComment);
    EXPECT_EQ(record.comments, "Generator fault 1810-1840");
    EXPECT_EQ(record.when.time, "1709");
    EXPECT_EQ(record.callText, "");
}

// A .LOG as another logger writes it: its own cover sheet labels, a mode column of ADIF-style
// names, lines ending in CR LF.
// Lines read on a thread of their own reach the store in batches: the contest and every list
// are those of the lines read and stored in turn, for runs shorter and longer than a batch, with
// lines too long, comments, duplicates claimed and calls repeated among them.
TEST(RsgbLogImport, LinesReadApartAreThoseReadAndStoredInTurn)
{
    // Six kinds, repeated in turn below. The 300 characters are over the line limit, the COMMENT
    // record has neither date nor text, and the last line's date has 99 as its day. Each is a line
    // where reading apart and reading in turn could come to differ.
    const std::string kinds[] = {
        rsgbLine("031214", "G4AAA", "   10", "WI ", " Swindon"),
        rsgbLine("031214", "G4AAA/P", "   10", "   ", " Bath"),
        rsgbLine("031214", "G4BBB", "    0", "   ", " Bath DUPE"),
        std::string(300, 'x'),
        std::string(93, ' ') + "COMMENT",
        rsgbLine("031299", "G4CCC", "    0", "   ", " Frome"),
    };
    // A run of 1 holds just the first kind; 7 is the shortest run here in which a kind comes round
    // again, so that its call repeats. Line ends alternate too, LF after even and CR LF after odd
    // positions.
    for (int count : {1, 7, 511, 512, 1300}) {
        std::string bytes = "Cover sheet\r\n\r\n";
        for (int i = 0; i < count; ++i)
            bytes += kinds[static_cast<std::size_t>(i) % std::size(kinds)] + (i % 2 ? "\r\n" : "\n");
        // The last argument sets how much input it takes before lines are read on their own
        // thread. With 0 even one line is enough; 2 to the power 30 is far above the longest run
        // here, which stays under 400,000 bytes, so that one is read and stored in turn.
        const auto apart = [&](std::size_t least) {
            return storedImport([&](ImportRecords& records) { readRsgbLog(bytes, records, least); });
        };
        // Compared inside EXPECT_TRUE, so a failure reports the number of lines and not the two
        // imports. To find the difference, compare the parts of the stored imports one by one.
        EXPECT_TRUE(apart(0) == apart(std::size_t{1} << 30)) << count << " lines";
    }
}

TEST(RsgbLogImport, AnotherLoggersLogWithAModeColumn)
{
    // Lines of 80 columns, ending before the district at 81 and the remark at 93; the reader has
    // to take both as blank and still accept the contact. An empty mode leaves its column blank.
    const auto line = [](const char* time, const char* mode, const char* call) {
        std::string text(80, ' ');
        auto put = [&text](std::size_t at, std::string_view value) { text.replace(at, value.size(), value); };
        put(0, "240602");
        put(7, time);
        put(12, "432");
        put(17, mode);
        put(21, call);
        put(37, "599");
        put(41, " 001");
        put(46, "579");
        put(50, " 017");
        put(59, "  120");
        put(72, "IO91VL");
        return text + "\r\n";
    };
    NewContest target;
    target.dir.write("other.LOG", "Callsign: G4XYZ/P (portable)\r\nLocator : io81ll\r\nBand: 432 MHz\r\n"
                                  "DX Call: G4QQQ\r\n\r\n" +
                                      line("1402", "CW", "G4AAA") + line("1410", "SSB", "G4BBB") +
                                      line("1415", "FM", "G4CCC") + line("1420", "", "G4DDD"));
    // Emptied so that the values checked below can come only from the cover sheet. The mode is set
    // instead, because it is what a blank mode column falls back on.
    target.log.myCall.clear();
    target.log.myLocator.loc.clear();
    target.log.band.clear();
    target.log.mode = "J3E";
    // The details are taken from the labels alone: "(portable)" and "MHz" are dropped, the locator
    // is put in capitals, and the later "DX Call" line must not replace the contest's own call.
    readRsgbDetails(target.log, target.dir.read("other.LOG"));
    EXPECT_EQ(target.log.myCall, "G4XYZ/P");
    EXPECT_EQ(target.log.myLocator.loc, "IO81LL");
    EXPECT_EQ(target.log.band, "432");

    std::string bytes;
    // Asserted, since with no bytes the reader would store nothing and the mode check would fail
    // without showing why.
    ASSERT_TRUE(readImportSource(target.dir.file("other.LOG"), bytes));
    target.readLog(bytes);
    std::vector<std::string> modes;
    for (const log_contact* c : target.contacts())
        modes.push_back(c->mode);
    EXPECT_EQ(modes, (std::vector<std::string>{"CW", "SSB", "FM", "J3E"})) << "a blank mode column: the contest's";
}

TEST(AdifImport, FieldMapping)
{
    // districtMult is passed on to applyAdifField and matters for OPT_EXCH: WI reaches the QTH
    // when it is true and is dropped when it is false.
    struct Case {
        const char* name;
        const char* content;
        const char* field; // which contact field to look at
        const char* expected;
        bool districtMult = false;
    };
    // Long contents are cut to the field: times to 4 characters, calls to 15, reports to 3,
    // serials to 4, locators to 6. An eight-digit date loses its century, 20031225 giving 031225.
    // The call is trimmed but keeps its case, while the operator is put in capitals. Zero points
    // set a flag, seen as 128, and points of 17 between blanks do not. MODE leaves the contact's
    // mode alone in this function, and the application field for points is ignored.
    const Case cases[] = {
        {"QSO_DATE", "20031225", "date", "031225"},  {"QSO_DATE", "031225", "date", "031225"},
        {"TIME_ON", "1234", "time", "1234"},         {"TIME_ON", "123456", "time", "1234"},
        {"CALL", " g4abc/p ", "call", "g4abc/p"},    {"CALL", "VERYLONGCALLSIGN/P/MM", "call", "VERYLONGCALLSIG"},
        {"RST_SENT", "599", "rstSent", "599"},       {"RST_RCVD", "5799", "rstRcvd", "579"},
        {"SRX", "12345", "serialRcvd", "1234"},      {"NO_RCVD", "42", "serialRcvd", "42"},
        {"STX", "007", "serialSent", "007"},         {"NO_SENT", "8", "serialSent", "8"},
        {"GRIDSQUARE", "IO91vl44", "loc", "IO91vl"}, {"QTH", "Bristol", "qth", "Bristol"},
        {"OPT_EXCH", "WI", "qth", "", false},        {"OPT_EXCH", "WI", "qth", "WI", true},
        {"QSO_PTS", "245", "score", "245"},          {"POINTS", "0", "flags", "128"},
        {"QSO_PTS", "  17 ", "flags", "0"},          {"COMMENT", "hello", "comments", "hello"},
        {"OPERATOR", "g4xyz", "op1", "G4XYZ"},       {"MODE", "SSB", "mode", ""},
        {"APP_N1MM_POINTS", "0", "flags", "0"},
    };
    for (const Case& c : cases) {
        // A fresh contact for each case, with the mode, reports and serials emptied. An expected
        // "" then means the field was not written, whatever the contact was constructed with.
        log_contact contact;
        contact.mode.clear();
        contact.rstSent = contact.rstRcvd = contact.serialSent = contact.serialRcvd = "";
        applyAdifField(contact, c.name, c.content, c.districtMult);
        const std::string field = c.field;
        // Picks the member to compare by name. A name without an arm of its own falls through to
        // the mode, so a case for another contact field needs a new arm here. The std::string
        // wrappers give the arms one common type.
        std::string actual = field == "date"         ? std::string(contact.when.date)
                             : field == "time"       ? std::string(contact.when.time)
                             : field == "call"       ? std::string(contact.callText)
                             : field == "rstSent"    ? std::string(contact.rstSent)
                             : field == "rstRcvd"    ? std::string(contact.rstRcvd)
                             : field == "serialRcvd" ? std::string(contact.serialRcvd)
                             : field == "serialSent" ? std::string(contact.serialSent)
                             : field == "loc"        ? std::string(contact.locValue.loc)
                             : field == "qth"        ? std::string(contact.qth)
                             : field == "score"      ? std::to_string(contact.score)
                             : field == "flags"      ? std::to_string(contact.flags)
                             : field == "comments"   ? std::string(contact.comments)
                             : field == "op1"        ? std::string(contact.op1)
                                                     : std::string(contact.mode);
        EXPECT_EQ(actual, c.expected) << c.name << "=" << c.content;
    }
}

TEST(AdifImport, ReadsEveryRecordAsOtherLoggersWriteThem)
{
    struct Case {
        const char* style;
        std::string bytes;
    };
    // The styles describe the same two contacts, so one set of checks serves them. A new style has
    // to carry the same calls, times, serials and locators. In the third, the length 9 of the
    // comment counts the line break: "two" is 3, the break 1 and "lines" 5, so the value must be
    // read by length and not by line.
    const Case cases[] = {
        {"ADIF 3 header, typed and lower-case fields, <eor>, CR LF",
         "Log of G4XYZ\r\n<ADIF_VER:5>3.1.4<PROGRAMID:6>Logger<PROGRAMVERSION:3>1.2\r\n<eoh>\r\n"
         "<call:5>G4AAA<qso_date:8:d>20240506<time_on:6>123456<band:2>2m<freq:7:N>144.300<mode:3>SSB"
         "<rst_sent:2>59<stx:3>001<rst_rcvd:2>57<srx:3>011<gridsquare:6>IO91VL<qso_pts:3>123<eor>\r\n"
         "<call:5>G4BBB<qso_date:8:d>20240506<time_on:4>1240<rst_sent:2>59<stx:3>002<rst_rcvd:2>55"
         "<srx:3>012<gridsquare:4>IO80<qso_pts:2>99<eor>\r\n"},
        {"no header text, LF, upper case",
         "<CALL:5>G4AAA<QSO_DATE:8>20240506<TIME_ON:4>1234<RST_SENT:2>59<STX:3>001<RST_RCVD:2>57<SRX:3>011"
         "<GRIDSQUARE:6>IO91VL<QSO_PTS:3>123<EOR>\n"
         "<CALL:5>G4BBB<QSO_DATE:8>20240506<TIME_ON:4>1240<RST_SENT:2>59<STX:3>002<RST_RCVD:2>55<SRX:3>012"
         "<GRIDSQUARE:4>IO80<QSO_PTS:2>99<EOR>\n"},
        {"records split over lines, unmapped and application fields, spaces in tags",
         "Contest log\n<adif_ver:5>3.0.4\n<programid:4>Test <EOH>\n"
         "<CALL:5>G4AAA\n<QSO_DATE:8:D>20240506\n<TIME_ON:4>1234\n<RST_SENT:2>59\n<STX:3>001\n"
         "<RST_RCVD:2>57\n<SRX:3>011\n<GRIDSQUARE:6>IO91VL\n<APP_N1MM_CONTINENT:2>EU\n<OPERATOR:5>G4XYZ\n"
         "<QSO_PTS:3>123\n<COMMENT:9>two\nlines\n<EoR>\n\n"
         "< call : 5 >G4BBB < qso_date : 8 : d >20240506<time_on:4>1240<rst_sent:2>59<stx:3>002\n"
         "<rst_rcvd:2>55<srx:3>012<gridsquare:4>IO80<APP_LOGGER_X:S:1>y<qso_pts:2>99<Eor>\n"},
    };
    for (const Case& c : cases) {
        NewContest target;
        MessageRecorder recorder;
        // The list of problems is not looked at here; the checks are the two contacts and the
        // absence of messages.
        target.readAdif(c.bytes);
        auto contacts = target.contacts();
        // An assertion, because the indexing below needs both contacts. It ends the whole test, so
        // the styles after a failing one are not tried.
        ASSERT_EQ(contacts.size(), 2u) << c.style;
        EXPECT_EQ(contacts[0]->callText, "G4AAA") << c.style;
        EXPECT_EQ(contacts[0]->when.date, "240506") << c.style;
        EXPECT_EQ(contacts[0]->when.time, "1234") << c.style;
        EXPECT_EQ(contacts[0]->serialSent, "001") << c.style;
        EXPECT_EQ(contacts[0]->serialRcvd, "011") << c.style;
        EXPECT_EQ(contacts[0]->locValue.loc, "IO91VL") << c.style;
        EXPECT_EQ(contacts[1]->callText, "G4BBB") << c.style;
        EXPECT_EQ(contacts[1]->rstRcvd, "55") << c.style;
        EXPECT_EQ(contacts[1]->locValue.loc, "IO80") << c.style;
        EXPECT_EQ(contacts[1]->blockNo, 2) << c.style;
        EXPECT_EQ(recorder.messages, std::vector<std::string>{}) << c.style;
    }
}

TEST(AdifImport, AnUnfinishedRecordIsNotStored)
{
    NewContest target;
    MessageRecorder recorder;
    // The second record has a call but no end-of-record tag. It is dropped quietly: no contact, no
    // problem in the list and no message.
    EXPECT_TRUE(target.readAdif("<EOH><CALL:5>G4AAA<EOR><CALL:5>G4BBB").empty());
    ASSERT_EQ(target.contacts().size(), 1u);
    EXPECT_EQ(target.contacts()[0]->callText, "G4AAA");
    EXPECT_EQ(recorder.messages, std::vector<std::string>{});
}

// An ADIF file of `records` contacts.
std::string adifRecords(int records)
{
    std::string text = "<EOH>";
    // Calls run from G4AAA, the last letter changing fastest: record 27 is G4ABB. After 26 * 26 =
    // 676 records they start again at G4AAA, so longer files hold repeated calls. Calls always
    // have 5 characters, as the fixed length in the tag requires.
    for (int n = 0; n < records; ++n)
        text += "<CALL:5>G4A" + std::string{char('A' + n / 26 % 26), char('A' + n % 26)} + "<QSO_PTS:1>1<EOR>";
    return text;
}

// The contest file as a later open finds it: its contact count, with no message on the way.
int reopenedCount(const std::string& path)
{
    MessageRecorder recorder;
    ContestContext context;
    // A second contest object reads the file while the caller's own may still be open, so the
    // count comes from what reached the file and not from the caller's memory.
    contest log(context);
    // EXPECT and not ASSERT, because the function returns a value and a fatal assertion can be
    // used only where the return type is void. After a failed open the count is still returned.
    EXPECT_TRUE(log.open(path, false, -1));
    EXPECT_TRUE(log.loadedWhole());
    EXPECT_EQ(recorder.messages, std::vector<std::string>{});
    return log.contactCount;
}

// Stops the process as a crash would, straight after the import has stored some contacts.
class DyingImport : public ADIFContestImport {
public:
    // left is the number of records to let through, counting the one that ends the process, and
    // has to be at least 1: the countdown is tested after it is lowered, so 0 would step past the
    // stop.
    DyingImport(ImportRecords& records, int left) : ADIFContestImport(records), left_(left) {}
    bool OnEndOfRecord() override
    {
        // The base class stores the contact first, so the process ends with that contact already
        // handed to the file.
        ADIFContestImport::OnEndOfRecord();
        // _Exit runs no destructors and no exit handlers, so nothing gets the chance to finish the
        // import or close the contest in order.
        if (--left_ == 0)
            std::_Exit(0);
        return true;
    }

private:
    int left_;
};

// The header, which counts the contacts, is written when the import ends: a file left by an
// import that died still opens cleanly, as the contest it was created as.
TEST(AdifImport, AFileLeftByAnImportThatDiedOpensAsTheContestItWasCreatedAs)
{
    NewContest target;
    target.dir.write("in.adi", adifRecords(10));
    // The statement runs in a child process, which leaves after the fourth of ten records. The
    // parent's contest object is untouched, but the file on disk is shared, and that is what the
    // check afterwards opens. Had the import run to its end, the child would not have exited by
    // itself and the test would fail.
    EXPECT_EXIT(
        {
            TADIFImport reader;
            reader.Filename = target.dir.file("in.adi");
            ImportRecords records(target.log);
            DyingImport import(records, 4);
            reader.Execute(import);
        },
        testing::ExitedWithCode(0), "");
    // Zero although four contacts were stored, as the count in the header was still that of the
    // new file.
    EXPECT_EQ(reopenedCount(target.dir.file("new.QZV")), 0);
}

TEST(AdifImport, ADiskThatFillsKeepsEveryContactWrittenAndTheFileEndsAtItsLastBlock)
{
    const std::uintmax_t newFileSize = 11 * blockSize; // the header and ten blocks of room
    struct Case {
        int records;
        int diskBlocks; // 0: room enough
        int stored;
    };
    // In the second case the limit is 4100 blocks. The header takes one, which leaves 4099 for
    // contacts, so records 4100, 4101 and 4102 cannot be written.
    for (const Case& c : {Case{3, 0, 3}, Case{4102, 4100, 4099}}) {
        NewContest target;
        const std::string path = target.dir.file("new.QZV");
        ASSERT_EQ(std::filesystem::file_size(path), newFileSize);
        MessageRecorder recorder;
        std::vector<ImportProblem> problems;
        {
            // Caps the size of a file in place of a full disk, which is why the error expected
            // below is "File too large". The inner braces end the limit before the file is
            // measured and opened again.
            FileSizeLimit disk(c.diskBlocks ? static_cast<rlim_t>(c.diskBlocks) * blockSize : RLIM_INFINITY);
            problems = target.readAdif(adifRecords(c.records));
        }
        std::vector<std::string> expected, notSaved;
        // One message and one problem for each contact refused. n counts from 0 while problems
        // name records from 1, so n = 4099 is expected as "4100".
        for (int n = c.stored; n < c.records; ++n) {
            expected.push_back("Failed to write " + path + ": File too large");
            notSaved.push_back(std::to_string(n + 1));
        }
        EXPECT_EQ(recorder.messages, expected) << c.records;
        std::vector<std::string> named;
        // The usual text is left out and any other is appended to the number, so a wrong reason
        // shows up as a mismatch in the comparison below.
        for (const ImportProblem& problem : problems)
            named.push_back(std::to_string(problem.where) + (problem.text == "contact not saved" ? "" : problem.text));
        EXPECT_EQ(named, notSaved) << c.records;
        ASSERT_EQ(target.contacts().size(), static_cast<std::size_t>(c.stored));
        EXPECT_EQ(target.contacts().back()->blockNo, c.stored);
        // The file does not shrink below its initial room: 3 contacts need 4 blocks but it stays
        // at 11. With 4099 contacts it is 4100 blocks long, with no part of a refused contact
        // after the last whole block.
        EXPECT_EQ(std::filesystem::file_size(path),
                  std::max<std::uintmax_t>(newFileSize, static_cast<std::uintmax_t>(c.stored + 1) * blockSize));
        EXPECT_EQ(reopenedCount(path), c.stored);
    }
}

TEST(AppendContact, StopsAtTheBlockBeyondTheLastWithOneMessage)
{
    NewContest target;
    MessageRecorder recorder;
    log_contact entry(target.log);
    EXPECT_NE(target.log.appendContact(entry), nullptr);
    // Moves the next block past the last allowed one, which saves storing 65535 contacts to get
    // there. The contact appended before shows that the same entry is accepted while there is
    // room.
    target.log.nextBlock = maxContactBlock + 1;
    EXPECT_EQ(target.log.appendContact(entry), nullptr);
    EXPECT_TRUE(target.log.isFull());
    EXPECT_EQ(target.contacts().size(), 1u);
    // Exactly one message for the refused contact, and the list keeps its single entry.
    EXPECT_EQ(recorder.messages,
              std::vector<std::string>{"Contest file is full: a contest file holds at most 65535 contacts"});
}

TEST(ImportFormats, KindFromTheExtensionInAnyCase)
{
    // The extension counts in any case and only in the file name: the dot in "dir.adi/f" belongs
    // to the folder, so that path has no format.
    for (auto [path, kind] : std::vector<std::pair<std::string, int>>{
             {"a.log", 2}, {"dir.x/b.LOG", 2}, {"c.Adi", 7}, {"d.adi", 7}, {"e.adif", 7}, {"dir.adi/f", 0}, {"g", 0}}) {
        const ImportFormat* format = importFormatOfPath(path);
        // A null format is compared as 0, which works as long as no real format uses 0 for its
        // kind.
        EXPECT_EQ(format ? format->kind : 0, kind) << path;
    }
}

} // namespace
