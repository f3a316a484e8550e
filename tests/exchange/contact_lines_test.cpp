/*
 * Checks the text that one contact gives in the RSGB entry line, the plain listing, the row of
 * display cells and the ADIF record, and the points claimed for it. The tests are mostly tables: a
 * case holds a Change, which edits a fresh MemoryContest and the contact just added to it, and the
 * output expected after that edit. A loop builds the contest, applies the Change, calls the writer
 * and compares. The expectations rest on the defaults MemoryContest gives a contact, which the
 * plain cases spell out. The last test ties two forms together by building the expected listing
 * from the cells of displayRow.
 */
#include "base/text.h"
#include "exchange/adif/adif_export.h"
#include "exchange/export_formats.h"
#include "exchange/listing/listing.h"
#include "exchange/report.h"
#include "exchange/rsgb/rsgb_export.h"
#include "exchange/table/qso_table.h"
#include "support/memory_contest.h"
#include "support/output_file.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Change = std::function<void(MemoryContest&, log_contact&)>;

// Expected text at a column of a line.
struct At {
    // Counted from 0, as substr counts: in the RSGB line the report sent starts at 37 and the
    // serial sent at 42.
    std::size_t column;
    // Compared over its whole length, so blanks at its ends are part of the expectation and pin
    // down the empty columns next to a value.
    std::string text;
};

// Columns that expected doesn't name go unchecked, apart from the total length, so a case lists
// just the fields its change should affect.
struct LineCase {
    const char* name;
    Change change;
    std::vector<At> expected;
};

// The length is asserted before the text is cut out, because substr throws when the column lies
// past the end of the line. ASSERT_LE returns from this helper alone: the remaining pieces of that
// line are skipped and the caller's loop goes on with its next case.
void expectColumns(const std::string& line, const std::vector<At>& expected)
{
    for (const At& at : expected) {
        ASSERT_LE(at.column + at.text.size(), line.size()) << "column " << at.column;
        EXPECT_EQ(line.substr(at.column, at.text.size()), at.text) << "column " << at.column;
    }
}

const Change asIs = [](MemoryContest&, log_contact&) {};

// Needs a text no longer than width: the subtraction is unsigned, so a longer text would wrap to a
// huge count and the string constructor would throw.
std::string padded(const std::string& text, std::size_t width)
{
    return text + std::string(width - text.size(), ' ');
}

} // namespace

// The plain case covers the line from end to end: the place fills 80 columns from 93, and the 77
// blanks from 173 reach the full width of 250.
TEST(RsgbLine, ColumnsOfAContactLine)
{
    const LineCase cases[] = {
        {"plain",
         asIs,
         {{0, "031214 1205 144  J3E G4ABC           59   007 57   012       123 G4XYZ  IO91VL    "},
          {80, "         G   "},
          {93, padded(" Bristol", 80)},
          {173, std::string(77, ' ')}}},
        {"received serial only with include serial",
         [](MemoryContest& m, log_contact&) { m.log.includeSerial = false; },
         {{41, " 007 57       "}}},
        {"new multipliers",
         [](MemoryContest& m, log_contact& c) {
             // With a district, the code BS stands in its own columns and the 80 columns from 93
             // stay blank, where the place would have been. multCount is written at column 57, and
             // the three M marks follow the locator, the district and the country.
             c.multCount = 3;
             c.newSquare = c.newCountry = c.newDistrict = true;
             c.district = &m.district("BS", "G");
         },
         {{55, "  3   123 G4XYZ  IO91VL M BS  M   G M "}, {93, padded(" ", 80)}}},
        {"eight-character locator",
         [](MemoryContest& m, log_contact& c) {
             m.log.allowMicrowaveLocs = true;
             c.locValue.loc = "IO91VL12";
         },
         {{72, "IO91VL12 "}}},
        {"square mark replaces the last locator character",
         [](MemoryContest& m, log_contact& c) {
             m.log.allowMicrowaveLocs = true;
             c.locValue.loc = "IO91VL12";
             // The square mark has the fixed column 79. A six-character locator ends at 77 and
             // leaves it free, but an eight-character one reaches it, so IO91VL12 with a new
             // square is written IO91VL1M.
             c.newSquare = true;
         },
         {{72, "IO91VL1M "}}},
        {"non-scoring",
         [](MemoryContest&, log_contact& c) { c.flags = cfNonScoring; },
         {{59, "    0"}, {93, "Non Scoring Bristol "}}},
        {"duplicate",
         [](MemoryContest&, log_contact& c) { c.callParts.valRes = CS_DUPLICATE; },
         {{59, "    0"}, {93, "Duplicate Bristol "}}},
        {"backpacker without district",
         [](MemoryContest&, log_contact& c) { c.flags = cfBackpacker | cfDistrictWaived; },
         {{59, "  123"}, {93, "BackPacker No district code  Bristol "}}},
        {"comment after the place",
         [](MemoryContest&, log_contact& c) {
             // A place followed by a comment is cut to 20 characters, here after the n of Mendip,
             // and the comment loses its outer blanks before it is joined on with a bar.
             c.qth = "Somewhere on the Mendip Hills above";
             c.comments = "  good signal  ";
         },
         {{93, " Somewhere on the Men | good signal "}}},
        {"place alone up to 42 characters",
         [](MemoryContest&, log_contact& c) { c.qth = std::string(40, 'q'); },
         {{93, " " + std::string(27, 'q') + " "}}},
        {"points a contact", [](MemoryContest& m, log_contact&) { m.log.scoring = 1; }, {{59, "    1"}}},
        {"five for the UK", [](MemoryContest& m, log_contact&) { m.log.scoring = 2; }, {{59, "    5"}}},
        {"one elsewhere",
         [](MemoryContest& m, log_contact& c) {
             // Under scoring 2 the country decides: the default G earns 5 in the case above and F
             // earns 1 here, while the stored score of 123 plays no part.
             m.log.scoring = 2;
             c.country = &m.country("F");
         },
         {{59, "    1"}, {87, "  F"}}},
        {"no score", [](MemoryContest&, log_contact& c) { c.score = -1; }, {{59, "    0"}}},
        {"long serial cut to the front of its field",
         [](MemoryContest&, log_contact& c) { c.serialSent = "12345"; },
         {{41, "1234"}}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new contest for each case keeps the settings and flags changed by one from reaching
        // the next.
        MemoryContest m;
        log_contact& contact = m.add();
        c.change(m, contact);
        std::string line;
        // 250 is the width asked for, and a contact line is padded out to exactly that.
        EXPECT_TRUE(appendRsgbLine(contact, line, 250));
        EXPECT_EQ(line.size(), 250u);
        expectColumns(line, c.expected);
    }
}

// A comment record keeps the date, time, band and mode, then has 73 blanks after those 20
// characters so that COMMENT starts at column 93, where a contact has its place. The text is
// padded to 60, so the line ends at 93 + 8 + 60 = 161 and not at the 250 passed in.
TEST(RsgbLine, CommentRecordsDeletedContactsAndLocalComments)
{
    MemoryContest m;
    log_contact& comment = m.add();
    comment.flags = cfAdjudicatorComment;
    comment.comments = "Rotator failed at 14:00";
    std::string line;
    EXPECT_TRUE(appendRsgbLine(comment, line, 250));
    EXPECT_EQ(line, "031214 1205 144  J3E" + std::string(73, ' ') + "COMMENT " + padded("Rotator failed at 14:00", 60));

    // Deleted contacts and local comments give no line, and cfDeleted wins over
    // cfAdjudicatorComment when both are set. The casts give the braced list one element type, as
    // the or of two 16-bit values is an int.
    for (std::uint16_t flags :
         {std::uint16_t(cfDeleted), std::uint16_t(cfLocalComment), std::uint16_t(cfDeleted | cfAdjudicatorComment)}) {
        comment.flags = flags;
        // Starting from a text that isn't empty shows that a refused contact leaves the output
        // untouched, neither cleared nor added to.
        line = "kept";
        EXPECT_FALSE(appendRsgbLine(comment, line, 250));
        EXPECT_EQ(line, "kept") << flags;
    }
}

// appendListingLine writes the line and returns the points it claims, and a case checks both
// results. The lines are given in full, unlike the RSGB cases, so a shift of one column anywhere
// fails.
TEST(ListingLine, ColumnsAndClaimedPoints)
{
    struct Case {
        const char* name;
        Change change;
        std::string line;
        // The return value, which agrees with the score at the end of a line that shows one.
        int points;
    };
    const std::string plain = "    12:05 G4ABC      59  007 57  012 IO91VL  Bristol  ";
    const Case cases[] = {
        {"plain", asIs, padded(plain, 75) + "  123", 123},
        {"new multipliers",
         [](MemoryContest& m, log_contact& c) {
             // multCount has to be set for the marks to appear: the next case sets newSquare alone
             // and gets the plain line. The marks come in the order country, district, square, and
             // the square is shown by its first four characters.
             c.multCount = 3;
             c.newSquare = c.newCountry = c.newDistrict = true;
             c.district = &m.district("BSX", "G");
         },
         padded("    12:05 G4ABC      59  007 57  012 IO91VL  BSX *G* *BSX* *IO91* ", 75) + "  123", 123},
        {"marks only with a multiplier count", [](MemoryContest&, log_contact& c) { c.newSquare = true; },
         padded(plain, 75) + "  123", 123},
        {"eight-character locator",
         [](MemoryContest& m, log_contact& c) {
             m.log.allowMicrowaveLocs = true;
             c.locValue.loc = "IO91VL12";
             // The text before the score is cut at 76 characters. The fields, the place and the
             // bar take 57, so 19 of the comment remain, ending at the r of runs, and the score
             // has the last four columns.
             c.comments = "long comment that runs past the score";
         },
         "    12:05 G4ABC      59  007 57  012 IO91VL12  Bristol | long comment that r 123", 123},
        {"non-scoring", [](MemoryContest&, log_contact& c) { c.flags = cfNonScoring; },
         padded("    12:05 G4ABC      59  007 57  012 IO91VL No Score Claimed  Bristol ", 75) + "    0", 0},
        {"duplicate", [](MemoryContest&, log_contact& c) { c.callParts.valRes = CS_DUPLICATE; },
         padded("    12:05 G4ABC      59  007 57  012 IO91VL Duplicate  Bristol ", 75) + "    0", 0},
        {"points a contact, no received serial",
         [](MemoryContest& m, log_contact& c) {
             m.log.scoring = 1;
             m.log.includeSerial = false;
             // The stored score is 0 and the contact still claims a point, because this scoring
             // counts contacts. A score below 0, as in the next case, is what takes the point
             // away.
             c.score = 0;
         },
         padded("    12:05 G4ABC      59  007 57      IO91VL  Bristol  ", 75) + "    1", 1},
        {"a negative score claims nothing",
         [](MemoryContest& m, log_contact& c) {
             m.log.scoring = 1;
             c.score = -1;
         },
         padded(plain, 75) + "    0", 0},
        {"comment record",
         [](MemoryContest&, log_contact& c) {
             // A comment record prints no score, not even a 0: blanks run to the end of the line.
             c.flags = cfAdjudicatorComment;
             c.comments = "Rotator failed at 14:00";
         },
         "    12:05            COMMENT Rotator failed at 14:00" + std::string(28, ' '), 0},
        {"deleted", [](MemoryContest&, log_contact& c) { c.flags = cfDeleted; }, "", 0},
        {"local comment", [](MemoryContest&, log_contact& c) { c.flags = cfLocalComment; }, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryContest m;
        log_contact& contact = m.add();
        c.change(m, contact);
        std::string line;
        EXPECT_EQ(appendListingLine(contact, line, 80), c.points);
        EXPECT_EQ(line, c.line);
    }
}

// The plain case lists the twenty cells from 0 to 19 and so fixes their order, which the listing
// test at the end relies on by index.
TEST(DisplayRow, Cells)
{
    struct Case {
        const char* name;
        Change change;
        // Pairs of cell index and expected text. Cells that a case doesn't name are not compared.
        std::vector<std::pair<int, std::string>> cells;
    };
    const Case cases[] = {
        {"plain", asIs, {{0, "14/12/03"}, {1, "12:05"},    {2, "144"},     {3, "100"},    {4, "J3E"},
                         {5, " "},        {6, "G4ABC"},    {7, "(G)"},     {8, "59"},     {9, "007"},
                         {10, "57"},      {11, "012"},     {12, "IO91VL"}, {13, "87"},    {14, "123"},
                         {15, ""},        {16, "Bristol"}, {17, ""},       {18, "G4XYZ"}, {19, ""}}},
        {"deleted local comment",
         [](MemoryContest&, log_contact& c) { c.flags = cfDeleted | cfLocalComment; },
         {{0, "14/12/03"}, {2, ""}, {6, ""}, {17, "DELETED"}}},
        {"comment for the adjudicator",
         [](MemoryContest&, log_contact& c) {
             // Cell 17 names the kind of record in place of the comment text, so the word set
             // below must not turn up there.
             c.flags = cfAdjudicatorComment;
             c.comments = "hidden";
         },
         {{1, "12:05"}, {14, ""}, {17, "COMMENT FOR ADJUDICATOR"}}},
        {"local comment", [](MemoryContest&, log_contact& c) { c.flags = cfLocalComment; }, {{17, "LOCAL COMMENT"}}},
        {"no QTH columns and no received serial",
         [](MemoryContest& m, log_contact& c) {
             // Turning includeQth off blanks both the district code and the place, even with a
             // district set; includeSerial blanks the serial received in cell 11.
             m.log.includeQth = false;
             m.log.includeSerial = false;
             c.district = &m.district("BS", "G");
         },
         {{11, ""}, {15, ""}, {16, ""}}},
        {"district",
         [](MemoryContest& m, log_contact& c) { c.district = &m.district("BS", "G"); },
         {{15, "BS"}, {16, "Bristol"}}},
        {"unknown country",
         [](MemoryContest&, log_contact& c) {
             // Without a country the flag decides the text: (UnC) when cfUnknownCountry is set, an
             // empty cell when it isn't, as the next case shows.
             c.country = nullptr;
             c.flags = cfUnknownCountry;
         },
         {{7, "(UnC) "}}},
        {"no country", [](MemoryContest&, log_contact& c) { c.country = nullptr; }, {{7, ""}}},
        {"manual country", [](MemoryContest&, log_contact& c) { c.flags = cfManualCountry; }, {{7, "*G*"}}},
        {"manual score", [](MemoryContest&, log_contact& c) { c.flags = cfManualScore; }, {{13, "MAN"}}},
        {"bearing not computed", [](MemoryContest&, log_contact& c) { c.bearing = -1; }, {{13, ""}}},
        {"locator not complete", [](MemoryContest&, log_contact& c) { c.locValue.valRes = LOC_PARTIAL; }, {{13, ""}}},
        {"non-scoring", [](MemoryContest&, log_contact& c) { c.flags = cfNonScoring; }, {{14, "N/S"}}},
        {"duplicate", [](MemoryContest&, log_contact& c) { c.callParts.valRes = CS_DUPLICATE; }, {{14, "DUP"}}},
        {"points a contact counts located contacts",
         [](MemoryContest& m, log_contact& c) {
             m.log.scoring = 1;
             c.score = 0;
         },
         {{14, "1"}}},
        {"points a contact without include loc shows the score",
         [](MemoryContest& m, log_contact& c) {
             m.log.scoring = 1;
             // The point for a contact depends on includeLoc in this row: the case above shows 1
             // for a score of 0, and with includeLoc off the stored 0 is shown as it is.
             m.log.includeLoc = false;
             c.score = 0;
         },
         {{14, "0"}}},
        {"five for the UK", [](MemoryContest& m, log_contact&) { m.log.scoring = 2; }, {{14, "5"}}},
        {"one without a country",
         [](MemoryContest& m, log_contact& c) {
             m.log.scoring = 2;
             // A contact without a country is scored like one outside the UK, 1 and not 5.
             c.country = nullptr;
         },
         {{14, "1"}}},
        {"negative score", [](MemoryContest&, log_contact& c) { c.score = -1; }, {{14, "0"}}},
        {"multiplier marks", [](MemoryContest&, log_contact& c) { c.multCount = 1; }, {{5, "-"}}},
        {"two multipliers", [](MemoryContest&, log_contact& c) { c.multCount = 2; }, {{5, "="}}},
        {"six multipliers", [](MemoryContest&, log_contact& c) { c.multCount = 6; }, {{5, "#"}}},
        {"eight-character locator cut without microwaves",
         [](MemoryContest&, log_contact& c) { c.locValue.loc = "IO91VL12"; },
         {{12, "IO91VL"}}},
        {"eight-character locator with microwaves",
         [](MemoryContest& m, log_contact& c) {
             // Cell 12 follows allowMicrowaveLocs: the same locator is cut to IO91VL in the case
             // above, where the setting is left alone.
             m.log.allowMicrowaveLocs = true;
             c.locValue.loc = "IO91VL12";
         },
         {{12, "IO91VL12"}}},
        {"backpacker",
         [](MemoryContest&, log_contact& c) {
             c.flags = cfBackpacker;
             c.comments = "on foot";
         },
         {{17, "Backpacker on foot"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryContest m;
        log_contact& contact = m.add();
        c.change(m, contact);
        // The leftover cell shows that displayRow replaces the contents of the vector: had it
        // appended, there would be 21 cells.
        std::vector<std::string> cells{"stale"};
        displayRow(contact, m.log, cells);
        // Asserted, since the loop below indexes the cells without a bounds check.
        ASSERT_EQ(cells.size(), 20u);
        for (const auto& [index, text] : c.cells)
            EXPECT_EQ(cells[std::size_t(index)], text) << "cell " << index;
    }
}

// Serials are padded to three digits, 7 to 007 and 12 to 012. A received serial of 0 counts as
// none and gives an empty text even when the second argument asks for it.
TEST(FormatSerials, ReceivedOnlyWhenAsked)
{
    MemoryContest m;
    log_contact& contact = m.add();
    contact.serialSent = "7";
    contact.serialRcvd = "0";
    SerialTexts serials = formatSerials(contact, true);
    EXPECT_EQ(serials.sent, "007");
    EXPECT_EQ(serials.received, "");
    contact.serialRcvd = "12";
    EXPECT_EQ(formatSerials(contact, false).received, "");
    EXPECT_EQ(formatSerials(contact, true).received, "012");
}

// An ADIF field gives its name, the length of its value and then the value, so an expected value
// can't change without its count: Bristol goes with QTH:7 and BS with QTH:2.
TEST(AdifRecord, Fields)
{
    struct Case {
        const char* name;
        Change change;
        std::string record;
    };
    // Band and mode are translated on the way out: 144 becomes 2m and J3E becomes SSB.
    const std::string head = "<QSO_DATE:8>20031214<TIME_ON:4>1205<BAND:2>2m<MODE:3>SSB";
    const std::string body = "<CALL:5>G4ABC<RST_SENT:2>59<STX:3>007<RST_RCVD:2>57<SRX:3>012<GRIDSQUARE:6>IO91VL";
    const Case cases[] = {
        {"plain", asIs, head + body + "<QTH:7>Bristol<TX_PWR:3>100<OPERATOR:5>G4XYZ<QSO_PTS:3>123<QSO_COMPL:3>YES"},
        {"last century, another band and mode",
         [](MemoryContest& m, log_contact& c) {
             // The two-digit year is given its century: 99 is written 1999, where the default 03
             // gives 2003. The mode and band below are in lower case and are still recognised, as
             // CW and 3cm.
             c.when.setDate("01/01/99", true);
             c.mode = "a1a";
             m.log.band = "10ghz";
         },
         "<QSO_DATE:8>19990101<TIME_ON:4>1205<BAND:3>3cm<MODE:2>CW" + body +
             "<QTH:7>Bristol<TX_PWR:3>100<OPERATOR:5>G4XYZ<QSO_PTS:3>123<QSO_COMPL:3>YES"},
        {"undated, unknown band, no comment, operator or locator",
         [](MemoryContest& m, log_contact& c) {
             // An undated contact still writes its date and time at full length, as 20 with six
             // blanks and as four blanks. An empty locator or operator drops its field altogether,
             // and a band that isn't recognised is written as stored.
             c.when = dtg(false);
             m.log.band = "Band II";
             c.locValue.loc = "";
             c.op1 = "";
             c.comments = "";
         },
         "<QSO_DATE:8>20      <TIME_ON:4>    <BAND:7>Band II<MODE:3>SSB"
         "<CALL:5>G4ABC<RST_SENT:2>59<STX:3>007<RST_RCVD:2>57<SRX:3>012"
         "<QTH:7>Bristol<TX_PWR:3>100<QSO_PTS:3>123<QSO_COMPL:3>YES"},
        {"no band", [](MemoryContest& m, log_contact&) { m.log.band = ""; },
         "<QSO_DATE:8>20031214<TIME_ON:4>1205<MODE:3>SSB" + body +
             "<QTH:7>Bristol<TX_PWR:3>100<OPERATOR:5>G4XYZ<QSO_PTS:3>123<QSO_COMPL:3>YES"},
        {"district and a comment with brackets",
         [](MemoryContest& m, log_contact& c) {
             c.district = &m.district("BS", "G");
             // The length in front of the value is what lets a comment hold angle brackets: a
             // reader takes the next 5 characters and needs no end mark.
             c.comments = "<QSB>";
         },
         head + body + "<QTH:2>BS<TX_PWR:3>100<COMMENT:5><QSB><OPERATOR:5>G4XYZ<QSO_PTS:3>123<QSO_COMPL:3>YES"},
        {"non-scoring", [](MemoryContest&, log_contact& c) { c.flags = cfNonScoring; },
         head + body + "<QTH:7>Bristol<TX_PWR:3>100<OPERATOR:5>G4XYZ<QSO_PTS:1>0<QSO_COMPL:2>NO"},
        {"duplicate", [](MemoryContest&, log_contact& c) { c.callParts.valRes = CS_DUPLICATE; },
         head + body + "<QTH:7>Bristol<TX_PWR:3>100<OPERATOR:5>G4XYZ<QSO_PTS:1>0<QSO_COMPL:2>NO"},
        {"points a contact", [](MemoryContest& m, log_contact&) { m.log.scoring = 1; },
         head + body + "<QTH:7>Bristol<TX_PWR:3>100<OPERATOR:5>G4XYZ<QSO_PTS:1>1<QSO_COMPL:3>YES"},
        {"comment record",
         [](MemoryContest&, log_contact& c) {
             // A comment record has the date, time, band, mode and comment, with no call, reports
             // or points.
             c.flags = cfAdjudicatorComment;
             c.comments = "Rotator failed";
         },
         head + "<COMMENT:14>Rotator failed"},
        {"deleted", [](MemoryContest&, log_contact& c) { c.flags = cfDeleted; }, ""},
        {"local comment", [](MemoryContest&, log_contact& c) { c.flags = cfLocalComment; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryContest m;
        log_contact& contact = m.add();
        c.change(m, contact);
        // Appended after what the output already holds.
        std::string record = "<EOR>";
        // The return value tells whether a record was added, so an empty expectation stands for
        // false and for an output still equal to its starting text.
        EXPECT_EQ(appendAdifRecord(record, contact), !c.record.empty());
        EXPECT_EQ(record, "<EOR>" + c.record);
    }
}

TEST(AdifRecord, NoneForTheBlankEntry)
{
    MemoryContest m;
    log_contact blank(true);
    std::string record;
    EXPECT_FALSE(appendAdifRecord(record, blank));
    EXPECT_EQ(record, "");
}

// Scoring 0 claims the stored score and scoring 1 claims one point, with a negative score giving 0
// under both. Scoring 2 claims 5 for GM and 1 for F, whatever the score of 10. The non-scoring
// flag and a duplicate call bring the claim to 0, shown with scores of 123 and 5.
TEST(ClaimedPoints, ByScoringMethod)
{
    struct Case {
        int scoring;
        int score;
        // Null stands for a contact without a country, so it is tested before the lookup and again
        // before printing, as streaming a null char pointer is undefined.
        const char* country;
        std::uint16_t flags;
        std::int8_t callResult;
        int points;
    };
    const Case cases[] = {
        {0, 123, "G", 0, CS_OK, 123},    {0, -1, "G", 0, CS_OK, 0},
        {1, 0, "F", 0, CS_OK, 1},        {1, -1, "F", 0, CS_OK, 0},
        {2, 10, "GM", 0, CS_OK, 5},      {2, 10, "F", 0, CS_OK, 1},
        {2, 10, nullptr, 0, CS_OK, 1},   {0, 123, "G", cfNonScoring, CS_OK, 0},
        {1, 5, "G", 0, CS_DUPLICATE, 0},
    };
    for (const Case& c : cases) {
        MemoryContest m;
        log_contact& contact = m.add();
        m.log.scoring = std::uint8_t(c.scoring);
        contact.score = c.score;
        contact.country = c.country ? &m.country(c.country) : nullptr;
        contact.flags = c.flags;
        contact.callParts.valRes = c.callResult;
        EXPECT_EQ(claimedPoints(contact, m.log), c.points)
            << c.scoring << " " << c.score << " " << (c.country ? c.country : "-");
    }
}

// The expected text is made with displayRow, so the listing is held to the cells of the grid and a
// change to one of them alone fails here. The contacts share one contest, and their rows have to
// come out together in the order they were added.
TEST(PlainListing, EachLineJoinsTheShownCellsOfItsRow)
{
    // The grid's cells the listing shows: time, call, serials and reports, locator, QTH, score, bearing.
    const std::size_t shown[] = {1, 6, 9, 8, 11, 10, 12, 16, 14, 13};
    const Change changes[] = {
        asIs,
        [](MemoryContest&, log_contact& c) { c.flags = cfLocalComment; },
        [](MemoryContest&, log_contact& c) {
            c.flags = cfAdjudicatorComment;
            c.comments = "hidden";
        },
        [](MemoryContest&, log_contact& c) { c.flags = cfManualScore; },
        [](MemoryContest&, log_contact& c) { c.callParts.valRes = CS_DUPLICATE; },
        [](MemoryContest&, log_contact& c) { c.flags = cfNonScoring; },
        [](MemoryContest&, log_contact& c) {
            c.qth = std::string(27, 'q'); // the line is cut at 79 characters
            // A carriage return inside the call would break the row in two, so this row has to
            // come out as oneLineText gives it.
            c.setCall("G4ABC/P\r");
            c.bearing = 359;
        },
        [](MemoryContest&, log_contact& c) {
            c.locValue.loc = "IO91VL12";
            c.serialRcvd = "";
            c.rstSent = "5";
        },
    };
    // The second pass turns off received serials, places and long locators together. Those cells
    // go empty while the blanks between cells remain, so the rows then hold runs of blanks.
    for (bool optionsOn : {true, false}) {
        SCOPED_TRACE(optionsOn);
        MemoryContest m;
        m.log.includeSerial = m.log.includeQth = m.log.allowMicrowaveLocs = optionsOn;
        std::string expected;
        std::vector<std::string> cells;
        for (const Change& change : changes) {
            log_contact& contact = m.add();
            change(m, contact);
            displayRow(contact, m.log, cells);
            std::string line;
            for (std::size_t index : shown)
                line += (line.empty() ? "" : " ") + cells[index];
            // The cut to 79 comes before the line end is added, so CR LF isn't counted and can't
            // be cut off.
            expected += oneLineText(line.substr(0, 79)) + "\r\n";
        }
        // A blank entry joins the contacts after the expected rows are built: the export still has
        // to succeed and the rows have to stay unbroken.
        m.log.contacts.insert(new log_contact(m.log, true));
        OutputFile file;
        ASSERT_EQ(exportLog(m.log, file.handle(), ekListing), 0);
        // Searched for and not compared whole, so text that stands before or after the rows
        // doesn't matter here.
        EXPECT_NE(file.contents().find(expected), std::string::npos) << file.contents();
    }
}
