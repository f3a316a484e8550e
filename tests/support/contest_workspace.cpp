/*
 * Sets up a temporary folder as a complete working set, starts the application in it, and lets
 * tests write, open and export contests there. The constructor must fill the folder before
 * appStart runs, and the application is stopped before the folder goes. Contests are written
 * through the application's own log, closed, and then reopened for reading. Messages raised on the
 * way are caught by a local recorder and shown when a step fails.
 */
#include "support/contest_workspace.h"

#include "exchange/export_formats.h"
#include "log/contest.h"
#include "session/contest_app.h"
#include "support/memory_contest.h"
#include "support/message_recorder.h"
#include "support/output_file.h"

#include <filesystem>
#include <gtest/gtest.h>

// Each country has a header line of fields ending in colons, then its prefixes up to a semicolon.
// Longitudes count west as positive, so Belgium's -4.85 lies east. The extern declaration in the
// header gives this constant external linkage.
const char* const testCountryFile = "England:                  14:  27:  EU:   52.77:     1.47:     0.0:  G:\n"
                                    "    G,M,2E;\n"
                                    "Wales:                    14:  27:  EU:   52.28:     3.73:     0.0:  GW:\n"
                                    "    GW,MW,2W;\n"
                                    "Scotland:                 14:  27:  EU:   56.82:     4.18:     0.0:  GM:\n"
                                    "    GM,MM,2M;\n"
                                    "Northern Ireland:         14:  27:  EU:   54.73:     6.68:     0.0:  GI:\n"
                                    "    GI,MI,2I;\n"
                                    "France:                   14:  27:  EU:   46.00:    -2.00:    -1.0:  F:\n"
                                    "    F,TM;\n"
                                    "Belgium:                  14:  27:  EU:   50.70:    -4.85:    -1.0:  ON:\n"
                                    "    ON,OO,OT;\n"
                                    "Netherlands:              14:  27:  EU:   52.28:    -5.47:    -1.0:  PA:\n"
                                    "    PA,PD,PE,PH;\n";

namespace {

// The template entry must match the name under which the constructor writes the cover sheet.
// Section=Open is also what an export falls back on when an entry gives no section.
const char* const settings = "[Multipliers]\nEU=1\n[427]\ntemplate=cover.427\nSection=Open\n[CurrentContests]\n";
const char* const districts = "AV,Avon,G,,IO81\nBS,Bristol,G,,IO81\nDV,Devon,G,,IO70\n"
                              "GL,Gloucestershire,G,,IO81\nSO,Somerset,G,GW,IO81\nWI,Wiltshire,G,,IO91\n"
                              "GWT,Gwent,GW,,IO81\nANT,Antrim,GI,,IO64\nHLD,Highland,GM,,IO77\n";
const char* const districtSynonyms = "SO,SOMERSET\nBS,BRISTOL\n";
const char* const countrySynonyms = "G,/G\nGW,/GW\n";
const char* const coverSheet = "Entry for %name%\nBand %band% MHz\n"
                               "Call %call%\nLocator %locator%\nQTH %QTH%\nPower %power% W\n"
                               "Section %Section%\nClub %Club%\n"
                               "Operators%ops% lost\n"
                               "QSOs %QSOCount%\nPoints %score%\nMultipliers %mults%\nTotal %total%\n"
                               "\n"
                               "Best DX %DXcall%\nDistance %DXDistance% km\nLocator %DXLoc%\n";

} // namespace

ContestWorkspace::ContestWorkspace(bool projectData) : cwd_(dir.path())
{
    if (projectData) {
        for (const char* name : {"Contest.ini", "cty.dat", "cty.SYN", "district.CTL", "district.SYN", "template.427"})
            std::filesystem::copy_file(projectDataPath(name), dir.path() / name);
    } else {
        dir.write("Contest.ini", settings);
        dir.write("cty.dat", testCountryFile);
        dir.write("cty.SYN", countrySynonyms);
        dir.write("district.CTL", districts);
        dir.write("district.SYN", districtSynonyms);
        dir.write("cover.427", coverSheet);
    }
    MessageRecorder quiet;
    // The files have to be in place by now, and the folder already current, since cwd_ is
    // initialised before this body. The check below is an EXPECT because gtest's fatal assertions
    // cannot be used in a constructor.
    started_ = appStart();
    EXPECT_TRUE(started_) << testing::PrintToString(quiet.messages);
}

ContestWorkspace::~ContestWorkspace()
{
    // This runs before the members are destroyed, so the application stops while its folder still
    // exists and is current.
    stop();
}

void ContestWorkspace::stop()
{
    // The flag makes a second call harmless, as when a test stops early and the destructor
    // follows, and skips appStop after a failed start.
    if (started_)
        appStop();
    started_ = false;
}

void ContestWorkspace::write(const std::string& name, const ContestSetup& setup, const std::vector<Qso>& qsos)
{
    MessageRecorder recorder;
    ASSERT_TRUE(theApp->openLog(name, true, false, false, -1)) << testing::PrintToString(recorder.messages);
    contest& log = *currentContestLog();
    setTestStation(log);
    // An empty setup is allowed. It runs after setTestStation so that it can override those
    // values, and before setHome and writeHeader so that they see the final ones.
    if (setup)
        setup(log);
    log.setHome();
    log.writeHeader();
    int serial = 0;
    for (const Qso& qso : qsos) {
        auto entry = std::make_unique<log_contact>(log);
        entry->when.setDate(qso.date, true);
        entry->when.setTime(qso.time, true);
        entry->setCall(qso.call);
        entry->locValue.loc = qso.loc;
        entry->qth = qso.qth;
        entry->comments = qso.comments;
        entry->flags = qso.flags;
        entry->rstSent = qso.rstSent;
        // The counter moves only for contacts without a serial: an empty one, "7" and another
        // empty one give 1, 7 and 2.
        entry->serialSent = qso.serialSent.empty() ? std::to_string(++serial) : qso.serialSent;
        entry->rstRcvd = qso.rstRcvd;
        entry->serialRcvd = qso.serialRcvd;
        entry->op1 = qso.op1;
        entry->op2 = qso.op2;
        entry->mode = qso.mode;
        entry->score = qso.score;
        entry->manualCountry = qso.manualCountry;
        log.appendContact(*entry);
    }
    EXPECT_EQ(recorder.messages, std::vector<std::string>{});
    theApp->closeCurrent();
}

contest& ContestWorkspace::open(const std::string& name)
{
    MessageRecorder recorder;
    bool opened = theApp->openLog(name, false, false, true, -1);
    EXPECT_TRUE(opened) << testing::PrintToString(recorder.messages);
    return *currentContestLog();
}

std::string ContestWorkspace::exportText(contest& log, int kind, int* result)
{
    OutputFile file;
    int status = exportLog(log, file.handle(), kind);
    if (result)
        *result = status;
    return file.contents();
}
