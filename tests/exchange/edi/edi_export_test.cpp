// The EDI entry: the example contest against its golden file, and the shapes of records and
// header values the writer makes from contacts and settings.

#include "config/profile.h"
#include "edi_checks.h"
#include "exchange/edi/edi_entry.h"
#include "exchange/export_formats.h"
#include "log/scoring.h"
#include "support/contest_workspace.h"
#include "support/golden_files.h"
#include "support/memory_contest.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

// The example is copied into the workspace and opened there, exported to text and compared with
// the golden file. The checks after that comparison don't need the golden file: they go by the
// written text and by the totals the contest itself computes.
TEST(EdiExport, TheExampleContestAsItsGoldenEntry)
{
    ContestWorkspace workspace(true);
    std::filesystem::copy_file(std::string(TAVRIN_SOURCE_DIR) + "/examples/144-trophy.qzv",
                               workspace.dir.path() / "144-trophy.qzv");
    contest& log = workspace.open("144-trophy.qzv");
    std::string edi = ContestWorkspace::exportText(log, ekEdi);
    std::string golden = std::string(TAVRIN_SOURCE_DIR) + "/tests/exchange/edi/golden/144-trophy.EDI";
    // When golden files are being updated, the file is written first and then read back for the
    // comparison, which therefore holds; the form and the totals are still checked.
    if (updatingGoldenFiles())
        std::ofstream(golden, std::ios::binary) << edi;
    EXPECT_EQ(ediWithoutVersion(edi), ediWithoutVersion(fileBytes(golden)));
    expectEdiWellFormed(edi);
    expectEdiClaimsMatchRecords(edi);
    EXPECT_EQ(ediHeaderValue(edi, "CToSc"), std::to_string(overallScore(log).score)) << "as the summary claims";
    EXPECT_EQ(ediHeaderValue(edi, "CQSOP"), std::to_string(log.scoreTotal));
    EXPECT_EQ(ediHeaderValue(edi, "RHBBS"), "") << "the shipped settings name nobody";
}

TEST(EdiExport, RecordsOfEachKindOfContact)
{
    using Setter = std::function<void(MemoryContest&, log_contact&)>;
    struct Case {
        const char* what;
        Setter set;
        const char* record; // empty: no record
    };
    // A record has 15 fields. In the plain one the place is cut to six characters, Bristo, the
    // mode J3E is coded 1, and the four marks after the points are empty.
    const Case cases[] = {
        {"a plain contact", [](MemoryContest&, log_contact&) {},
         "031214;1205;G4ABC;1;59;007;57;012;Bristo;IO91VL;123;;;;"},
        {"a district, new multipliers, CW",
         [](MemoryContest& m, log_contact& c) {
             // The district code is written where the place would be, and the three new
             // multipliers give three N marks. A1A is coded 2, here from lower case.
             c.district = &m.district("BS", "G");
             c.newDistrict = c.newSquare = c.newCountry = true;
             c.mode = "a1a";
         },
         "031214;1205;G4ABC;2;59;007;57;012;BS;IO91VL;123;N;N;N;"},
        {"a duplicate", [](MemoryContest&, log_contact& c) { c.callParts.valRes = CS_DUPLICATE; },
         "031214;1205;G4ABC;1;59;007;57;012;Bristo;IO91VL;0;;;;D"},
        {"non-scoring", [](MemoryContest&, log_contact& c) { c.flags = cfNonScoring; },
         "031214;1205;G4ABC;1;59;007;57;012;Bristo;IO91VL;0;;;;"},
        {"deleted: an ERROR record keeping time and serial",
         [](MemoryContest&, log_contact& c) { c.flags = cfDeleted; }, "031214;1205;ERROR;1;;007;;;;;0;;;;"},
        {"a local comment", [](MemoryContest&, log_contact& c) { c.flags = cfLocalComment; }, ""},
        {"a comment for the adjudicator", [](MemoryContest&, log_contact& c) { c.flags = cfAdjudicatorComment; }, ""},
        {"short serials padded, long ones kept, no mode",
         [](MemoryContest&, log_contact& c) {
             // Blanks are trimmed before the serial is padded, so the 7 becomes 007, while 1234 is
             // already over three digits and is kept whole. An empty mode is coded 0.
             c.serialSent = " 7 ";
             c.serialRcvd = "1234";
             c.mode = "";
         },
         "031214;1205;G4ABC;0;59;007;57;1234;Bristo;IO91VL;123;;;;"},
        {"serials of zeros before their digits",
         [](MemoryContest&, log_contact& c) {
             // Leading zeros are dropped before padding: 0012 is 12 and is written 012, and 0000
             // comes down to 000.
             c.serialSent = "0000";
             c.serialRcvd = "0012";
         },
         "031214;1205;G4ABC;1;59;000;57;012;Bristo;IO91VL;123;;;;"},
        {"microwave locator cut to 6, upper-cased; odd bytes and separators replaced",
         [](MemoryContest&, log_contact& c) {
             c.locValue.loc = "io91vl55";
             // The byte F6 lies outside 7-bit ASCII and the semicolon would start a new field, so
             // both become question marks and the record keeps its 15 fields.
             c.qth = "K\xf6;n";
             c.rstRcvd = "5\t9";
         },
         "031214;1205;G4ABC;1;59;007;5?9;012;K??n;IO91VL;123;;;;"},
        {"the exchange without districts too", [](MemoryContest& m, log_contact&) { m.log.districtMult = false; },
         "031214;1205;G4ABC;1;59;007;57;012;Bristo;IO91VL;123;;;;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryContest m;
        // Set before the case runs, so that the last case can turn it off again and show that the
        // place is still written as the exchange.
        m.log.districtMult = true;
        c.set(m, m.add());
        std::vector<std::string> expected;
        // An empty text expects no record at all, and comparing whole vectors also fails on a
        // second record.
        if (*c.record)
            expected.push_back(c.record);
        EXPECT_EQ(ediEntry(m.log).records, expected);
    }
}

TEST(EdiExport, HeaderValuesFromTheContest)
{
    MemoryContest m;
    m.log.band = "Band II";
    m.log.operator1 = "";
    // With powerInWatts off the stored 20 isn't written as it stands: SPowe is expected as 100.05.
    m.log.powerInWatts = false;
    m.log.power = "20";
    // The key and its equals sign take 6 of the 75 characters, which leaves 69 for the name.
    m.log.contestName = std::string(100, 'x');
    m.log.myLocator.loc = "io81ql55";
    for (int i = 0; i < 12; ++i) {
        log_contact& c = m.add();
        // Names are sorted as text, so G10 and G11 come before G1, a digit sorting ahead of the O.
        // Six names make MOpe1 6 + 61 = 67 characters long; a seventh with its semicolon would
        // make 77, so the rest go to MOpe2.
        c.op1 = "G" + std::to_string(i) + "OPERATO"; // within the 10 characters a contact holds
        // The early date goes to a contact added in the middle, so TDate can't come out right by
        // taking the first and last contacts added.
        if (i == 5)
            c.when.setDate("31/12/99", true);
    }
    EdiEntry entry = ediEntry(m.log);
    EXPECT_EQ(entry.value("PBand"), "Band II") << "a text that names no band, as stored";
    EXPECT_EQ(entry.value("RCall"), "G4XYZ") << "no first operator: the call";
    EXPECT_EQ(entry.value("SPowe"), "100.05");
    EXPECT_EQ(entry.value("PWWLo"), "IO81QL");
    EXPECT_EQ(entry.value("TName"), std::string(69, 'x')) << "the line stays within 75 characters";
    EXPECT_EQ(entry.value("TDate"), "19991231;20031214") << "earliest;latest";
    EXPECT_EQ(entry.value("MOpe1"), "G0OPERATO;G10OPERATO;G11OPERATO;G1OPERATO;G2OPERATO;G3OPERATO");
    EXPECT_EQ(entry.value("MOpe2"), "G4OPERATO;G5OPERATO;G6OPERATO;G7OPERATO;G8OPERATO;G9OPERATO");
    EXPECT_EQ(entry.value("CODXC"), "G4ABC;IO91VL;123");
    EXPECT_EQ(entry.value("RHBBS"), "") << "no settings: empty";
    EXPECT_EQ(ediHeader(m.log).header, entry.header) << "the header alone is the entry's";
}

// The IARU handbook's band names unless Contest.ini asks for the older style.
TEST(EdiExport, BandNamesInEitherStyle)
{
    ContestWorkspace workspace;
    MemoryContest m;
    const std::pair<const char*, const char*> bands[] = {{"144", "145 MHz"}, {"432", "435 MHz"}, {"1296", "1,3 GHz"}};
    for (const auto& [band, name] : bands) {
        m.log.band = band;
        EXPECT_EQ(ediEntry(m.log).value("PBand"), name) << band;
    }
    // Written between the two loops, so the first runs without the setting and the second has to
    // take it up. The 1296 band reads 1,3 GHz in both styles.
    writeProfileString("427", "BandNames", "mhz");
    const std::pair<const char*, const char*> older[] = {{"144", "144 MHz"}, {"432", "432 MHz"}, {"1296", "1,3 GHz"}};
    for (const auto& [band, name] : older) {
        m.log.band = band;
        EXPECT_EQ(ediEntry(m.log).value("PBand"), name) << band;
    }
}
