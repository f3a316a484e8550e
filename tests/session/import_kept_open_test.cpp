// The contest an import leaves open is not read again from its file: it must be, contact for
// contact and total for total, what opening the file it wrote gives.

#include "example_contest.h"
#include "exchange/export_formats.h"
#include "log/contest.h"
#include "mults/mult_entries.h"
#include "session/contest_app.h"
#include "session/log_import.h"
#include "support/contest_workspace.h"
#include "support/message_recorder.h"
#include "support/scripted_import_ui.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// Joins the parts a call was split into with '|' between them, so two contests that split the same
// call differently give different text. valRes is cast to int so that it prints as a number.
std::string callOf(const callsign& call)
{
    std::ostringstream text;
    text << call.prefix << '|' << call.prefixLetters << '|' << call.number << '|' << call.suffix << '|' << call.portable
         << '|' << int(call.valRes);
    return text.str();
}

// One line a contact: every field it holds, stored or found by scoring.
std::string contactsOf(contest& log)
{
    std::ostringstream text;
    // Walks the contacts vector in its stored order, so an extra, missing or moved entry shows as
    // a difference. Country and district are pointers, so their prefix or code is printed, with
    // '-' for null; an address would mean nothing once the contest is closed and opened again.
    for (log_contact* c : log.contacts) {
        text << c->key << ' ' << c->blockNo << ' ' << c->flags << " [" << std::string_view(c->op1) << '|'
             << std::string_view(c->op2) << '|' << std::string_view(c->when.date) << '|'
             << std::string_view(c->when.time) << '|' << std::string_view(c->callText) << '|' << callOf(c->callParts)
             << '|' << std::string_view(c->rstSent) << '|' << std::string_view(c->serialSent) << '|'
             << std::string_view(c->rstRcvd) << '|' << std::string_view(c->serialRcvd) << '|' << c->locValue.loc << '|'
             << int(c->locValue.valRes) << '|' << std::string_view(c->qth) << '|' << std::string_view(c->comments)
             << '|' << std::string_view(c->mode) << '|' << std::string_view(c->manualCountry) << "] score " << c->score
             << " bearing " << c->bearing << " valid " << c->valid << c->newDistrict << c->newCountry << c->newSquare
             << " mults " << int(c->multCount) << " country " << (c->country ? c->country->prefix : "-") << " district "
             << (c->district ? c->district->code : "-") << '\n';
    }
    return text.str();
}

// The contest's own values (header, station details, home, counts and totals) and its exports.
std::string contestOf(contest& log)
{
    // Everything goes into one text so that a contest can still be compared after it is closed.
    // The file handle is part of it, so two contests match only if both hold the same handle
    // number.
    std::ostringstream text;
    // dups is printed only as set or null, since its address may differ between contests that are
    // otherwise equal.
    text << log.fileName << ' ' << log.fileHandle << ' ' << log.readOnly << log.recorded << log.isOpen << log.isList
         << log.noMatch << log.afterEvent << '\n'
         << log.band << '|' << log.contestName << '|' << log.myCall << '|' << log.myLocator.loc << '|'
         << int(log.myLocator.valRes) << '|' << log.location << '|' << log.power << '|' << log.mode << '|'
         << log.operator1 << '|' << log.operator2 << '\n'
         << log.descriptiveLocation << log.countryMult << log.extraMultFlag << log.locatorMult << log.districtMult
         << log.powerInWatts << int(log.scoring) << log.allowMicrowaveLocs << log.includeRst << log.includeSerial
         << log.includeLoc << log.includeQth << '\n'
         << log.station.text() << log.homeValid << ' ' << log.homeLongitude << ' ' << log.homeLatitude << '\n'
         << "count " << log.contactCount << " read " << log.contactsRead << " next " << log.nextBlock << " serial "
         << log.maxSerialSent << " cursor " << log.scoringCursor << " dups " << (log.dups != nullptr) << '\n'
         << "totals " << log.scoreTotal << ' ' << log.countryTotal << ' ' << log.districtTotal << ' ' << log.squareTotal
         << " squares " << log.squares.size() << '\n';
    // The space after each count keeps neighbours apart: 1 then 12 prints as "1 12", where without
    // it 11 then 2 would give the same 112.
    for (int n : log.countryCounts)
        text << n << ' ';
    text << '\n';
    for (int n : log.districtCounts)
        text << n << ' ';
    // The exports catch a difference that reaches an exported file even if no value printed above
    // shows it.
    for (int kind : {ekRsgbLog, ekPrintListing, ekAdif, ekEdi})
        text << '\n' << ContestWorkspace::exportText(log, kind);
    return text.str();
}

// Records that reading the file changes: calls in lower case, a duplicate and a backpacker, a
// comment, a non-scoring contact, an unknown locator keeping its claimed points, a deleted one,
// a QTH whose cut ends in a space.
const char* const awkwardAdif = "Awkward\n<EOH>\n"
                                "<CALL:5>g4aaa<QSO_DATE:8>20031214<TIME_ON:4>1200<GRIDSQUARE:6>io91vl"
                                "<QSO_PTS:3>120<EOR>\n"
                                "<CALL:7>G4aaa/p<QSO_DATE:8>20031214<TIME_ON:4>1201<QSO_PTS:2>10<EOR>\n"
                                "<CALL:5>G4aaa<QSO_DATE:8>20031214<TIME_ON:4>1202<GRIDSQUARE:4>IO92<EOR>\n"
                                "<COMMENT:9>a comment<QSO_DATE:8>20031214<TIME_ON:4>1203<EOR>\n"
                                "<CALL:6>pa3xyz<QSO_DATE:8>20031214<TIME_ON:4>1204<QSO_PTS:1>0<EOR>\n"
                                "<CALL:6>dl1abc<QSO_DATE:8>20031214<TIME_ON:4>1205<GRIDSQUARE:3>XX9"
                                "<QSO_PTS:3>321<QTH:6>  Bonn<EOR>\n"
                                "<CALL:3>bad<QSO_DATE:8>20031214<TIME_ON:4>1206<EOR>\n"
                                "<CALL:6>on4xyz<QSO_DATE:8>20031214<TIME_ON:4>1207"
                                "<QTH:30>Bruxelles Brussel Belgique  ok<EOR>\n";

// Prepares one source file for each format from the example contest, plus the awkward ADIF one,
// and keeps the example's entry details to answer the import's questions. Members are initialised
// before the constructor body runs, so it can use workspace and details although they are declared
// last.
class ImportKeptOpen : public ::testing::Test {
protected:
    ImportKeptOpen()
    {
        // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(writeExampleContest(workspace.dir.file("example.qzv")));
        contest& example = workspace.open("example.qzv");
        // Taken while the example is open; the imports run after it is closed and have only this
        // copy to draw on.
        loadDetails(details, &example);
        // The kind's number becomes part of the name, giving example7.ADI, example2.LOG and
        // example9.EDI, the names the test below asks for. A change to those numbers has to be
        // made there too.
        for (auto [kind, extension] : {std::pair{int(ekEdi), ".EDI"}, {int(ekAdif), ".ADI"}, {int(ekRsgbLog), ".LOG"}})
            workspace.dir.write(std::string("example") + std::to_string(kind) + extension,
                                ContestWorkspace::exportText(example, kind));
        theApp->closeCurrent();
        workspace.dir.write("awkward.adi", awkwardAdif);
    }

    // Imports source, then compares the contest left open with a fresh open of its file.
    void expectKeptAsReadAgain(const std::string& source, int kind)
    {
        SCOPED_TRACE(source);
        ScriptedImportUI ui;
        ui.source = source;
        // Text the source supplied is kept; blank text and every item that is not text come from
        // the example. Items are matched by index, so both lists must have the same layout.
        ui.detailsSteps = {[this](EntryDetails& items) {
            for (std::size_t i = 0; i < items.size(); ++i)
                if (items[i].type != DetailType::text || items[i].text.find_first_not_of(' ') == std::string::npos)
                    items[i] = details[i];
            // Set after the loop, which would replace an item that is not text with the example's
            // value.
            setDetail(items, "Don't Include in match", "True");
        }};
        MessageRecorder recorder;
        // Receives what the import wrote, so the file to open again is named by the import itself
        // and not worked out here. The size check must come before front() is used.
        std::vector<ImportWritten> written;
        ASSERT_TRUE(importLog(kind, ui, &written));
        ASSERT_EQ(written.size(), 1u);
        contest& kept = *currentContestLog();
        // Both texts are made while the contest is open; kept is not touched after the close.
        const std::string contacts = contactsOf(kept);
        const std::string values = contestOf(kept);
        // A copy, because the same recorder goes on collecting while the file is opened again.
        // Equal lists at the end mean that the second reading added no message.
        const std::vector<std::string> messages = recorder.messages;
        theApp->closeCurrent();

        ASSERT_TRUE(theApp->openLog(written.front().file, false, false, true, -1));
        contest& read = *currentContestLog();
        read.recorded = true; // as the window's Open leaves it
        EXPECT_EQ(contactsOf(read), contacts);
        EXPECT_EQ(contestOf(read), values);
        EXPECT_EQ(recorder.messages, messages) << "reading the file again says nothing more";
        theApp->closeCurrent();
    }

    ContestWorkspace workspace{true};
    EntryDetails details = entryDetailItems();
};

// The sources have different stems, so no import finds its target already taken by the one before.
// Each call also closes its contest before the next begins.
TEST_F(ImportKeptOpen, EachFormatLeavesTheContestAsItsFileReads)
{
    expectKeptAsReadAgain("example7.ADI", ekAdif);
    expectKeptAsReadAgain("example2.LOG", ekRsgbLog);
    expectKeptAsReadAgain("example9.EDI", ekEdi);
    expectKeptAsReadAgain("awkward.adi", ekAdif);
}

} // namespace
