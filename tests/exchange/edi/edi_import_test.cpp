// Reading EDI logs: files in the styles other programs write, and the round trip of our own
// export through the reader into a contest.

#include "exchange/edi/edi_import.h"
#include "exchange/edi/edi_reader.h"
#include "exchange/export_formats.h"
#include "exchange/import_driver.h"
#include "support/memory_contest.h"
#include "support/message_recorder.h"
#include "support/output_file.h"
#include "support/stored_import.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

// The header of the small fixtures, with the line end of the file's style.
std::string header(const char* end, const char* band = "144 MHz", const char* name = "Field Day")
{
    // These are eleven lines, and the line numbers of the problems expected below count on that.
    // The locator is in lower case, and the tests expect it raised to KN12QQ.
    std::string text = std::string("[REG1TEST;1]") + end + "TName=" + name + end + "TDate=20160507;20160507" + end +
                       "PCall=lz9xx" + end + "PWWLo=kn12qq" + end + "PAdr1=Vitosha" + end + "PBand=" + band + end +
                       "RCall=LZ9XX" + end + "MOpe1=LZ9XX;LZ1AB" + end + "SPowe=50" + end + "CExcs=;;;" + end;
    return text;
}

// What an import left behind, flattened to text, so that a case can state its contacts and
// problems in full.
struct Read {
    std::vector<std::string> contacts; // "date time call mode rst serial rst serial exchange locator"
    std::vector<std::string> problems; // "line: text"
};

// Imports into log and reads the contacts back from it by contactAt, so the text shows what was
// stored and in which order. The log has to be empty at the start, because the count returned by
// importEdi is compared with the total of the log.
Read readInto(contest& log, const std::string& bytes)
{
    EdiImport result = importEdi(bytes, log);
    Read read;
    for (int i = 0; i < log.contactTotal(); ++i) {
        const log_contact& c = *log.contactAt(i);
        // An empty field still gives its separator, which is why the contacts below have two
        // blanks where the exchange would stand.
        read.contacts.push_back(c.when.date + " " + c.when.time + " " + c.callText + " " + c.mode + " " + c.rstSent +
                                " " + c.serialSent + " " + c.rstRcvd + " " + c.serialRcvd + " " + c.qth + " " +
                                c.locValue.loc);
    }
    for (const EdiImportProblem& p : result.problems)
        read.problems.push_back(std::to_string(p.line) + ": " + p.text);
    EXPECT_EQ(result.contacts, log.contactTotal());
    return read;
}

// The mode codes of the records come back as emission names, 6 as F3E and 1 as J3E.
const std::string first = "160507 1900 LZ5ZX F3E 599 001 59 002  KN12PP";
const std::string second = "160507 1902 LZ1MW J3E 59 002 59 005  KN12PQ";

} // namespace

TEST(EdiImport, FilesInTheStylesOtherProgramsWrite)
{
    struct Case {
        const char* style;
        std::string bytes;
        std::vector<std::string> contacts;
        // Problems carry the line within the file. The header is 11 lines and the section line the
        // twelfth, so the record with the time 19x2, second in its list, is reported at 14.
        std::vector<std::string> problems;
    };
    // The second record has its call and locator in lower case and is expected back in upper case,
    // equal to the constant above.
    const std::string records = "160507;1900;LZ5ZX;6;599;001;59;002;;KN12PP;9;;N;;\r\n"
                                "160507;1902;lz1mw;1;59;002;59;005;;kn12pq;7;;;;\r\n";
    const Case cases[] = {
        {"CR LF with an end line",
         header("\r\n") + "[Remarks]\r\n[QSORecords;2]\r\n" + records + "[END;Other 1.0]\r\n",
         {first, second},
         {}},
        {"LF only, no end line, remarks that look like values",
         header("\n") + "[Remarks]\nnalTName=1;1;1\n[QSORecords;2]\n160507;1900;LZ5ZX;6;599;001;59;002;;KN12PP;9;;N;;\n"
                        "160507;1902;LZ1MW;1;59;002;59;005;;KN12PQ;7;;;;",
         {first, second},
         {}},
        {"4-digit serials",
         header("\r\n") + "[QSORecords;1]\r\n160507;1808;LZ7J;1;59;0001;59;0011;;KN22HB;259;;;;\r\n",
         {"160507 1808 LZ7J J3E 59 0001 59 0011  KN22HB"},
         {}},
        {"empty and missing sub-fields, an exchange, an 8-digit date",
         header("\r\n") + "[QSORecords;2]\r\n20160507;1900;LZ5ZX;;;;;;SO;KN12PP\r\n160507;1902;LZ1MW;1;59;002;59;005;;"
                          "KN12PQ;;;;;\r\n",
         {"160507 1900 LZ5ZX      SO KN12PP", second},
         {}},
        {"malformed records left out with their lines, an ERROR record kept as a deleted contact",
         header("\r\n") + "[QSORecords;5]\r\n" + records.substr(0, records.find('\n') + 1) +
             "160507;19x2;LZ1MW;1;59;002;59;005;;KN12PQ;7;;;;\r\n"
             "160507;1903;ERROR;1;;003;;;;;0;;;;\r\n"
             "rubbish\r\n"
             "160507;1904;;1;59;004;59;005;;KN12PQ;7;;;;\r\n",
         {first, "160507 1903  J3E 5 003 5   "},
         {"14: malformed record (time \"19x2\") left out", "16: malformed record (1 fields) left out",
          "17: malformed record (no call) left out"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        MemoryContest m;
        Read read = readInto(m.log, c.bytes);
        EXPECT_EQ(read.contacts, c.contacts);
        EXPECT_EQ(read.problems, c.problems);
        // The header is checked for every style, so it has to be read the same with either line
        // end; the band is reduced from 144 MHz to the stored form 144.
        EXPECT_EQ(m.log.myCall, "LZ9XX");
        EXPECT_EQ(m.log.band, "144");
    }
}

TEST(EdiImport, HeaderValuesIntoTheContestDetails)
{
    MemoryContest m;
    // The lines added here follow those of the fixture, so XUnknown and PSect are the last two
    // pairs in result.header. A key the contest has no use for is kept there too.
    EdiImport result = importEdi(header("\n", "1,3 GHz", "Tr\xc3\xa4ning \xd0\x94\xd0\xb5\xd0\xbd") +
                                     "XUnknown=whatever\nPSect=SINGLE\n[QSORecords;0]\n",
                                 m.log);
    EXPECT_EQ(m.log.contestName, "Tr\xc3\xa4ning \xd0\x94\xd0\xb5\xd0\xbd") << "UTF-8 kept byte for byte";
    EXPECT_EQ(m.log.band, "1296");
    EXPECT_EQ(m.log.myLocator.loc, "KN12QQ");
    EXPECT_TRUE(m.log.homeValid);
    EXPECT_EQ(m.log.location, "Vitosha");
    EXPECT_EQ(m.log.power, "50");
    // MOpe1 holds both names, and its semicolon divides them between operator1 and operator2.
    EXPECT_EQ(m.log.operator1, "LZ9XX");
    EXPECT_EQ(m.log.operator2, "LZ1AB");
    // Asserted first because size() - 2 would wrap on a shorter list.
    ASSERT_GE(result.header.size(), 2u);
    EXPECT_EQ(result.header[result.header.size() - 2], (std::pair<std::string, std::string>{"XUnknown", "whatever"}));
    EXPECT_EQ(result.header.back(), (std::pair<std::string, std::string>{"PSect", "SINGLE"}));

    // Every form of a band is one band; a text that is no band is refused, named in a message.
    for (const char* form : {"145 MHz", "144 MHz", "2m", "144"}) {
        MemoryContest other;
        importEdi(header("\n", form), other.log);
        EXPECT_EQ(other.log.band, "144") << form;
    }
    // Created after the loop above, so that the one message counted below belongs to this import.
    MessageRecorder recorder;
    MemoryContest other;
    importEdi(header("\n", "Band II"), other.log);
    // A refused band leaves the field empty, although a MemoryContest starts with 144.
    EXPECT_EQ(other.log.band, "");
    ASSERT_EQ(recorder.messages.size(), 1u);
    // A search backwards from position 0 can match at the start alone, so the message is compared
    // by its beginning and the rest of its wording is free.
    EXPECT_EQ(recorder.messages[0].rfind("PBand \"Band II\" is not a band; a band is a frequency", 0), 0u)
        << recorder.messages[0];
}

// From KN12QQ, KN12PP is 8.24 km between the centres (9 IARU points, 8 km by the nearest km) and
// KN32AA 231.32 km (232 points, 231 km): the claimed points tell which rule the entry used.
TEST(EdiImport, ClaimedPointsOfTheIaruRuleSelectIt)
{
    // The last two cases mix the rules, and the rule that fits more records wins: first two
    // records fit the IARU points against three for the nearest km, then three against two.
    // Missing points, or a value such as 1 that fits neither rule, leave scoringByKm.
    struct Case {
        const char* what;
        std::string records;
        int scoring;
    } cases[] = {
        {"IARU points",
         "160507;1900;LZ5ZX;6;599;001;59;002;;KN12PP;9;;;;\n160507;1902;LZ1MW;1;59;002;59;005;;KN32AA;232;;;;\n",
         scoringByIaruKm},
        {"nearest km",
         "160507;1900;LZ5ZX;6;599;001;59;002;;KN12PP;8;;;;\n160507;1902;LZ1MW;1;59;002;59;005;;KN32AA;231;;;;\n",
         scoringByKm},
        {"no points", "160507;1900;LZ5ZX;6;599;001;59;002;;KN12PP;;;;;\n160507;1902;LZ1MW;1;59;002;59;005;;KN32AA\n",
         scoringByKm},
        {"points of a contact each", "160507;1900;LZ5ZX;6;599;001;59;002;;KN12PP;1;;;;\n", scoringByKm},
        {"squares worked again",
         "160507;1900;LZ5ZX;6;599;001;59;002;;KN12PP;9;;;;\n160507;1901;LZ5ZY;6;599;002;59;003;;KN12PP;9;;;;\n"
         "160507;1902;LZ1MW;1;59;003;59;005;;KN32AA;231;;;;\n160507;1903;LZ1MX;1;59;004;59;006;; KN32AA ;231;;;;\n"
         "160507;1904;LZ1MY;1;59;005;59;007;;KN32AA;231;;;;\n",
         scoringByKm},
        {"IARU points after a lead by the nearest km",
         "160507;1900;LZ5ZX;6;599;001;59;002;;KN12PP;8;;;;\n160507;1901;LZ5ZY;6;599;002;59;003;;KN12PP;8;;;;\n"
         "160507;1902;LZ1MW;1;59;003;59;005;;KN32AA;232;;;;\n160507;1903;LZ1MX;1;59;004;59;006;;KN32AA;232;;;;\n"
         "160507;1904;LZ1MY;1;59;005;59;007;;KN12PP;9;;;;\n",
         scoringByIaruKm},
    };
    for (const Case& c : cases) {
        MemoryContest m;
        // The section line says 2 for each case, though the cases hold from one to five records.
        // The last case needs all five to be read, since its first two alone would point to the
        // nearest km.
        importEdi(header("\n") + "[QSORecords;2]\n" + c.records, m.log);
        EXPECT_EQ(m.log.scoring, c.scoring) << c.what;
    }
}

// Exports one contest, imports the file into a second and compares them contact by contact. The
// contacts include a deleted one, a local comment, a duplicate, a non-scoring one and one without
// a mode, since the format treats these differently from a plain contact.
TEST(EdiImport, AnExportReadsBackAsTheSameContactsInOrder)
{
    MemoryContest m;
    m.log.districtMult = true;
    auto add = [&m](const char* call, const char* time, const char* mode, const char* loc, const char* district) {
        log_contact& c = m.add();
        c.setCall(call);
        // Set after setCall, so that setting the call can't replace this result.
        c.callParts.valRes = CS_OK;
        c.when.setTime(time, true);
        c.mode = mode;
        c.locValue.loc = loc;
        // The file carries the district code in place of the place, so qth is given the same code
        // and nothing is lost on the way.
        c.qth = district;
        c.district = &m.district(district, "G");
        // The contact has already been added, so the total includes it: the first one sends 1 and
        // receives 41.
        c.serialSent = std::to_string(m.log.contactTotal());
        c.serialRcvd = std::to_string(40 + m.log.contactTotal());
        // Returning c itself would copy the contact, as auto drops the reference. The wrapper lets
        // the calls below change the stored contact through get().
        return std::ref(c);
    };
    add("G4ABC", "12:00", "J3E", "IO91VL", "WI");
    add("F6KXX", "12:05", "A1A", "JN18AB", "").get().rstSent = "599";
    add("G0DEL", "12:07", "J3E", "IO91AA", "BS").get().flags = cfDeleted;
    add("G3NOT", "12:08", "J3E", "IO91AA", "BS").get().flags = cfLocalComment;
    add("G4ABC/P", "12:10", "F3E", "IO91VL", "WI").get().callParts.valRes = CS_DUPLICATE;
    add("G8NS", "12:15", "A3E", "IO90AA", "SO").get().flags = cfNonScoring;
    add("ON4ZZ", "12:20", "", "JO20AA", "");
    OutputFile file;
    ASSERT_EQ(exportLog(m.log, file.handle(), ekEdi), 0);

    // The copy is made without the MemoryContest fixture, so the details compared below have to
    // come from the file.
    ContestContext context;
    contest copy(context);
    EdiImport result = importEdi(file.contents(), copy);
    // Rescored before the comparison, so the duplicate results checked below are those that stand
    // once the whole log has been scored.
    copy.rescoreAll();
    EXPECT_TRUE(result.problems.empty()) << "the deleted contact is an ERROR record, read back as one";
    EXPECT_EQ(copy.contestName, m.log.contestName);
    EXPECT_EQ(copy.myCall, m.log.myCall);
    EXPECT_EQ(copy.myLocator.loc, m.log.myLocator.loc);
    EXPECT_EQ(copy.band, m.log.band);
    EXPECT_EQ(copy.location, m.log.location);
    EXPECT_EQ(copy.power, m.log.power);
    // The contacts that should be in the file: six of the seven, as the local comment isn't
    // exported while the deleted contact is.
    std::vector<const log_contact*> sent;
    for (log_contact* c : m.log.contacts)
        if (!c->isComment())
            sent.push_back(c);
    // Asserted, as the loop below takes a contact of the copy for each index of sent.
    ASSERT_EQ(copy.contactTotal(), int(sent.size()));
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const log_contact& a = *sent[i];
        const log_contact& b = *copy.contactAt(int(i));
        SCOPED_TRACE(a.callText);
        EXPECT_EQ(b.flags & cfDeleted, a.flags & cfDeleted);
        // The record of a deleted contact has ERROR for its call and empty reports and locator, so
        // the flag and the serial are what can be compared.
        if (a.flags & cfDeleted) {
            EXPECT_EQ(std::stoi(b.serialSent), std::stoi(a.serialSent)) << "its place in the serial flow";
            continue;
        }
        EXPECT_EQ(b.callText, a.callText);
        EXPECT_EQ(b.when.date, a.when.date);
        EXPECT_EQ(b.when.time, a.when.time);
        EXPECT_EQ(b.mode, a.mode);
        EXPECT_EQ(b.rstSent, a.rstSent);
        // Compared as numbers because the serial 1 was written as 001 and is read back with its
        // zeros.
        EXPECT_EQ(std::stoi(b.serialSent), std::stoi(a.serialSent)) << "written with leading zeros";
        EXPECT_EQ(b.rstRcvd, a.rstRcvd);
        EXPECT_EQ(std::stoi(b.serialRcvd), std::stoi(a.serialRcvd));
        EXPECT_EQ(b.locValue.loc, a.locValue.loc);
        // The exchange field comes back as plain text in qth, so it is matched with the code of
        // the district that was exported.
        EXPECT_EQ(b.qth, a.district ? a.district->code : "");
        EXPECT_EQ(b.callParts.valRes == CS_DUPLICATE, a.callParts.valRes == CS_DUPLICATE);
    }
}

TEST(EdiReader, FilesThatCannotBeRead)
{
    // Accepts the events of the reader and drops them, since these cases turn on what readEdiFile
    // returns.
    struct Nothing : EdiHandler {
        void onSection(std::string_view, std::string_view, int) override {}
        void onHeaderValue(std::string_view, std::string_view, int) override {}
        void onRemark(std::string_view, int) override {}
        void onRecord(const std::vector<std::string_view>&, int) override {}
    } nothing;
    TempDir dir;
    EXPECT_FALSE(readEdiFile(dir.file("missing.edi"), nothing));
    // A directory exists but can't be read as a file, so it fails like the missing one. The empty
    // file below is read successfully: having no lines isn't an error.
    EXPECT_FALSE(readEdiFile(dir.path().string(), nothing));
    dir.write("empty.edi", "");
    EXPECT_TRUE(readEdiFile(dir.file("empty.edi"), nothing));
}

TEST(EdiImport, AnEntryKeepsItsStationDetailsMultipliersAndEveryRecord)
{
    // The notes expected at the end name lines of this text, so a line added to the header moves
    // the 19 and the 21.
    const std::string entry = "[REG1TEST;1]\r\n"
                              "TName=Sommer-Test\r\n"
                              "TDate=20250705;20250706\r\n"
                              "PCall=OE3XYZ\r\n"
                              "PWWLo=JN88EE\r\n"
                              "PSect=6-SINGLE\r\n"
                              "PBand=432 MHz\r\n"
                              "PClub=Wienerwald Club\r\n"
                              "RName=Anna Beispiel\r\n"
                              "RHBBS=anna@oe3.invalid\r\n"
                              "SAnte=2x 21el\r\n"
                              "CWWLs=3;0;1\r\n"
                              "CExcs=0;0;1\r\n"
                              "[Remarks]\r\n"
                              "[QSORecords;6]\r\n"                                     // line 15
                              "250705;1402;OK1KZ;1;59;001;59;017;;JO70FD;280;;N;;\r\n" // 16
                              "250705;1405;S51A;2;599;002;599;044;;JN76TO;190;;N;N;\r\n"
                              "250705;1410;ERROR;1;;003;;;;;0;;;;\r\n"
                              "250705;1412;HA5LV;1;59;004;59;020 JN97KR;;;234;;N;;\r\n" // 19
                              "250705;1420;OE1XYZ;1;59;005;59;008;;JN88EF;0;;;;\r\n"
                              "250705;1421;OK1ABCDEFGHIJKLMNOP;1;59;006;59;001;;JN79AA;300;;;;\r\n" // 21
                              "[END;Other 2.1]\r\n";
    MemoryContest m;
    EdiImport result = importEdi(entry, m.log);

    EXPECT_EQ(m.log.station.section, "6-SINGLE");
    EXPECT_EQ(m.log.station.club, "Wienerwald Club");
    EXPECT_EQ(m.log.station.entrant, "Anna Beispiel");
    EXPECT_EQ(m.log.station.email, "anna@oe3.invalid");
    EXPECT_EQ(m.log.station.antenna, "2x 21el");
    EXPECT_EQ(m.log.station.contestDates, "20250705;20250706");
    // Multipliers are found in two places: CWWLs claims squares in the header, and the record of
    // S51A has an N in its last field but one, for a new country. CExcs claims 0 and no record
    // marks a new exchange, so districtMult is off.
    EXPECT_TRUE(m.log.locatorMult) << "claimed squares";
    EXPECT_TRUE(m.log.countryMult) << "a record marks a new country";
    EXPECT_FALSE(m.log.districtMult);

    ASSERT_EQ(m.log.contactTotal(), 6);
    // The ERROR record is stored in its place, third of six, so the contacts after it keep the
    // index of their record.
    const log_contact& deleted = *m.log.contactAt(2);
    EXPECT_TRUE(deleted.flags & cfDeleted);
    EXPECT_EQ(deleted.serialSent, "003");
    const log_contact& split = *m.log.contactAt(3);
    EXPECT_EQ(split.serialRcvd, "020");
    EXPECT_EQ(split.locValue.loc, "JN97KR");
    EXPECT_TRUE(m.log.contactAt(4)->flags & cfNonScoring) << "0 points with a complete locator";
    EXPECT_FALSE(m.log.contactAt(0)->flags & cfNonScoring);
    // OK1 and the twelve letters A to L make the 15 characters that are kept.
    EXPECT_EQ(m.log.contactAt(5)->callText, "OK1ABCDEFGHIJKL");

    // Notes tell of records that were stored with a change, problems of records left out. Both
    // changed records are stored here, so problems stays empty.
    std::vector<std::string> notes;
    for (const EdiImportProblem& n : result.notes)
        notes.push_back(std::to_string(n.line) + ": " + n.text);
    EXPECT_EQ(notes, (std::vector<std::string>{"19: serial and locator \"020 JN97KR\" split",
                                               "21: call \"OK1ABCDEFGHIJKLMNOP\" cut to 15 characters"}));
    EXPECT_TRUE(result.problems.empty());
}

// Some loggers list the squares worked (CWWLs=12;0;1) and mark new ones in the records, though
// the contest multiplies by nothing: their claimed total is the QSO points.
TEST(EdiImport, AnEntryWhoseTotalIsItsQsoPointsClaimsNoMultiplier)
{
    // CQSOP and CToSc are both 280, so the claimed total was multiplied by nothing, and that
    // outweighs the squares and countries claimed in the header and the N marks in the record. The
    // entry of the test above has neither key, and there the claims count.
    const std::string entry = "[REG1TEST;1]\r\nPCall=YO9XYZ\r\nPWWLo=KN35AA\r\nPBand=144 MHz\r\n"
                              "CQSOP=280\r\nCWWLs=1;0;1\r\nCDXCs=1;0;1\r\nCToSc=280\r\n"
                              "[QSORecords;1]\r\n"
                              "250705;1402;OK1KZ;1;59;001;59;017;;JO70FD;280;;N;N;\r\n"
                              "[END;Other 2.1]\r\n";
    MemoryContest m;
    importEdi(entry, m.log);
    EXPECT_FALSE(m.log.locatorMult);
    EXPECT_FALSE(m.log.countryMult);
    EXPECT_EQ(m.log.contactTotal(), 1);
}

namespace {

// Records of every kind, one after the other: taken, cut, split, left out, marked.
std::string ediRecords(int count)
{
    const char* const kinds[] = {
        "160507;1900;LZ5ZX;6;599;001;59;002;;KN12PP;9;;N;;",
        "160507;1902;lz1mw;1;59;002;59;005 KN12PQ;;;7;;;;",
        "160507;1903;LZ5ZX;1;59;003;59;006;;KN12PP;9;;;;D",
        "160507;1904;ERROR;1;59;004;59;007;;KN12PP;0;;;;",
        "160507;190;LZ1AA;1;59;005;59;008;;KN12PP;5;;;;",
        "1605;1906;LZ1AB;1;59;006;59;009;;KN12PP;5;;;;",
        "160507;1907;;1;59;007;59;010;;KN12PP;5;;;;",
        "160507;1908;LZ1AC",
        "160532;2561;LZ1ABCDEFGHIJKLMNOP;1;59;008;59;011;;KN12PP;0;;;;",
        "160507;1909;LZ5ZX/P;1;59;009;59;012;;KN12PR;5;;;;",
    };
    std::string bytes = header("\r\n") + "[QSORecords;" + std::to_string(count) + "]\r\n";
    for (int i = 0; i < count; ++i)
        bytes += std::string(kinds[static_cast<std::size_t>(i) % std::size(kinds)]) + "\r\n";
    return bytes + "[END;Other 1.0]\r\n";
}

} // namespace

// Records read on a thread of their own reach the store in batches: the contest and every list
// are those of the records read and stored in turn, for runs shorter and longer than a batch.
TEST(EdiImport, RecordsReadApartAreThoseReadAndStoredInTurn)
{
    // The runs go from no record to 1300, with 511, 512 and 513 to catch a record lost, doubled or
    // out of order where one batch ends and the next begins.
    for (int count : {0, 1, 9, 511, 512, 513, 1300}) {
        const std::string bytes = ediRecords(count);
        // The two values of least choose the way the same bytes are read: 0 is reached by any
        // input, and 1 shifted by 30 is far above anything built here.
        const auto apart = [&](std::size_t least) {
            return storedImport([&](ImportRecords& records) { importEdiRecords(bytes, records, least); });
        };
        // The two results are compared with each other and not with fixed text, so a kind of
        // record can be added above without a new expectation here.
        EXPECT_TRUE(apart(0) == apart(std::size_t{1} << 30)) << count << " records";
    }
}
