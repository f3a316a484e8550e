// The survey of ADIF bytes read in parts at once against the reading in one pass: the bands,
// the station's details, and the contest and messages the import of what it kept makes, wherever
// the parts are cut (a text "<eor>" inside a content, a field running past a cut, a record
// without its end, a header cut short); and the import of what was kept with its records read on
// a thread of their own against the import on one.

#include "exchange/adif/adif_details.h"
#include "exchange/adif/adif_kept_records.h"
#include "exchange/import_driver.h"
#include "exchange/import_formats.h"
#include "log/contest.h"
#include "support/stored_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Survey {
    std::vector<std::string> bands;
    std::string call, locator, band; // the station's details found
    StoredImport stored;             // by the import of the records kept

    bool operator==(const Survey&) const = default;
};

// The survey in at most most parts of least bytes or more, and the import of what it kept, its
// records read apart from their storing from leastStoredApart records on.
Survey survey(const std::string& bytes, std::size_t most, std::size_t least, std::size_t leastStoredApart = 1 << 30)
{
    Survey out;
    ContestContext bare;
    contest details(bare);
    std::unique_ptr<SurveyedRecords> kept;
    {
        ImportRecords records(details, ImportPass::survey);
        kept = surveyAdifInParts(bytes, records, details, most, least);
        out.bands = records.bands();
    }
    out.call = details.myCall;
    out.locator = details.myLocator.loc;
    out.band = details.band;
    out.stored =
        storedImport([&](ImportRecords& records) { readSurveyedAdif(bytes, *kept, records, leastStoredApart); });
    return out;
}

// Records of every kind an import meets, one after the other, with their ends of record in
// either case; plain leaves out those with a text "<EOR>" that is no end of record.
std::string records(int count, bool plain = false)
{
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(100 + i);
        const int kind = i % 7;
        if (plain && (kind == 2 || kind == 6))
            continue;
        switch (kind) {
        case 0:
            bytes += "<CALL:6>G4A" + n + "<BAND:2>2m<QSO_DATE:8>20240101<TIME_ON:4>1200<GRIDSQUARE:6>IO91WM<eor>\n";
            break;
        case 1:
            bytes += "<call:6>M0B" + n + "<freq:7>432.200<qso_date:8>20240230<time_on:4>2599<EOR>\n";
            break;
        case 2: // a comment that holds what looks like an end of record
            bytes += "<CALL:6>G3C" + n + "<COMMENT:14>a<eor>b<EOR>cd<BAND:4>70cm<EOR>\n";
            break;
        case 3: // no call nor comment: not taken
            bytes += "<BAND:3>6cm<QSO_DATE:8>20240101<EOR>\n";
            break;
        case 4: // a length that is no number, and a tag with spaces
            bytes += "<CALL:x>G4D<CALL:6>G4D" + n + "< eor >\n";
            break;
        case 5:
            bytes += "<CALL:6>G0E" + n + "<STATION_CALLSIGN:5>g4xyz<MY_GRIDSQUARE:6>jo01aa<EOR:0>\n";
            break;
        default:
            bytes += "<CALL:6>G4F" + n + "<COMMENT:300>runs past the record<EOR><CALL:6>G4G" + n + "<EOR>\n";
            break;
        }
    }
    return bytes;
}

TEST(AdifSurveyParts, ReadInPartsGivesWhatOnePassGives)
{
    const std::string many = records(60);
    const std::string plain = records(60, true);
    std::string lateDetails;
    for (int i = 0; i < 50; ++i)
        lateDetails += "<CALL:5>G4AAA<EOR>";
    lateDetails += "<STATION_CALLSIGN:5>g4xyz<CALL:5>G4BBB<EOR><MY_GRIDSQUARE:6>jo01aa<BAND:4>70cm<CALL:5>G4CCC<EOR>";
    const std::string sources[] = {
        "",
        "<EOR>",
        "<CALL:5>G4AAA<EOR>",
        "<CALL:5>G4AAA<EOR><CALL:5>G4BBB<EOR>",
        "<CALL:5>G4AAA<EOR><CALL:5>G4BBB",
        "Log\n<EOH>\n",
        "Header<eor><CALL:5>G4AAA<EOR><CALL:5>G4BBB<EOR>",
        "Log with <eor> in its header\n<EOH>\n" + many,
        "Log\n<EOH>\n" + many,
        many + "<CALL:5>G4ZZZ<COMMENT:99>cut short",
        many + "<CALL:5>G4ZZZ<COMM",
        "<STATION_CALLSIGN:0><EOR>" + many + "<STATION_CALLSIGN:5>LATER<EOR>",
        plain,
        plain + "<CALL:5>G4ZZZ<COMMENT:99>cut short",
        "<BAND:2>2m<CALL:5>G4AAA<EOR>" + lateDetails,
        // A part cut in the comment: read alone, it runs past its end, and then ends in an end of record.
        "<CALL:5>G4AAA<COMMENT:400>" + std::string(390, 'x') + "<EOR>yyyyy<EOR><CALL:5>G4BBB<EOR>",
        "<COMMENT:40><EOR><EOR><EOR><EOR><EOR><EOR><EOR><EOR><EOR><EOR><CALL:5>G4AAA<EOR>",
    };
    for (const std::string& bytes : sources) {
        const Survey whole = survey(bytes, 1, 1);
        for (std::size_t most : {2u, 3u, 4u, 9u})
            for (std::size_t least : {1u, 6u, 40u, 300u})
                EXPECT_TRUE(survey(bytes, most, least) == whole)
                    << most << " parts of " << least << " bytes or more: " << bytes.substr(0, 60);
        EXPECT_TRUE(survey(bytes, 1, 1, 0) == whole) << "stored apart: " << bytes.substr(0, 60);
        EXPECT_TRUE(survey(bytes, 4, 6, 0) == whole) << "in parts, stored apart: " << bytes.substr(0, 60);
    }
}

// Records read on a thread of their own reach the store in batches: runs of records longer than
// a batch, ending on and beside a batch's end, calls repeated that count as duplicates by their
// order, and the record the file ends in.
TEST(AdifSurveyParts, RecordsStoredApartAreThoseStoredAsRead)
{
    std::string repeated;
    for (int i = 0; i < 1200; ++i)
        repeated += "<CALL:5>G4AA" + std::to_string(i % 7) + "<QSO_PTS:1>1<QSO_DATE:8>20240101<EOR>";
    const std::string sources[] = {
        records(511, true),
        records(512, true),
        records(1100),
        repeated,
        records(1025, true) + "<CALL:5>G4ZZZ<COMMENT:99>cut",
    };
    for (const std::string& bytes : sources) {
        const Survey whole = survey(bytes, 1, 1);
        EXPECT_TRUE(survey(bytes, 1, 1, 0) == whole) << bytes.size();
        EXPECT_TRUE(survey(bytes, 3, 100, 1000) == whole) << bytes.size();
    }
}

} // namespace
