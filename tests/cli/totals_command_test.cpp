/*
 * Compares the totals printed by the totals command with those added up while a contest is being
 * saved. writeContest starts the application, appends the contacts and shuts it down again; the
 * command then opens the saved file and totals it anew. Both steps work in a temporary folder that
 * holds copies of the settings and reference files and is the working directory throughout.
 */
#include "cli/cli.h"
#include "log/contest.h"
#include "session/contest_app.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

struct Qso {
    const char* call;
    const char* loc;
    const char* qth;
    std::uint16_t flags;
};

// A working folder with the program's default settings and reference files.
class Totals : public ::testing::Test {
protected:
    Totals() : cwd_(dir.path())
    {
        for (const char* name : {"Contest.ini", "cty.dat", "cty.SYN", "district.CTL", "district.SYN"})
            std::filesystem::copy_file(projectDataPath(name), dir.path() / name);
    }

    // Writes a contest as an import does: every contact is scored as it is saved. Returns the
    // totals the saves added up, in the command's output form.
    std::string writeContest(const std::string& name, const std::vector<Qso>& qsos)
    {
        MessageRecorder quiet;
        EXPECT_TRUE(appStart());
        EXPECT_TRUE(theApp->openLog(name, true, false, false, -1));
        contest* log = currentContestLog();
        // The home locator and the multiplier switches must be set before the first contact is
        // appended, since scoring happens during the append.
        log->myLocator.loc = "IO91WM";
        log->setHome();
        log->countryMult = log->districtMult = log->locatorMult = true;
        int serial = 0;
        for (const Qso& qso : qsos) {
            auto entry = std::make_unique<log_contact>(*log);
            entry->setCall(qso.call);
            entry->locValue.loc = qso.loc;
            entry->qth = qso.qth;
            entry->flags = qso.flags;
            entry->serialSent = std::to_string(++serial);
            log->appendContact(*entry);
        }
        // The totals are read before closeCurrent, while log still refers to an open contest.
        // Names and order match the first four lines of the command's output, so the test can
        // compare the text directly.
        std::ostringstream totals;
        totals << "scoreTotal=" << log->scoreTotal << "\ncountryTotal=" << log->countryTotal
               << "\ndistrictTotal=" << log->districtTotal << "\nsquareTotal=" << log->squareTotal << "\n";
        theApp->closeCurrent();
        appStop();
        return totals.str();
    }

    struct Run {
        int status;
        std::string out;
        std::string err;
    };
    Run totals(const std::string& name)
    {
        std::ostringstream out, err;
        int status = runCli({"totals", name}, out, err);
        return {status, out.str(), err.str()};
    }

    TempDir dir;

private:
    // Declared after dir because it is initialised from dir's path; it is therefore also destroyed
    // first, ahead of the folder.
    ScopedWorkingDir cwd_;
};

} // namespace

TEST_F(Totals, PrintsTheTotalsOfTheOpeningPass)
{
    // The points come from the first two contacts, 57 + 138 = 195. Three countries, two districts
    // and three squares make 3 + 2 + 3 = 8 multipliers, and 195 * 8 = 1560. The deleted sixth
    // contact adds no score, yet its serial number still sets maxSerialSent to 6.
    const std::string scoredOnSave = writeContest("test.qzv", {
                                                                  {"G4AAA", "JO01AA", "KT", 0}, // 57 km
                                                                  {"F6AAA", "IO92AA", "", 0},   // 138 km
                                                                  {"G4AAA/P", "JO02", "KT", 0}, // duplicate
                                                                  {"GW4AAA", "IO82", "CW", 0},  // no distance
                                                                  {"G4BBB", "IO91", "", 0},     // no district
                                                                  {"G4CCC", "IO90AA", "", cfDeleted},
                                                              });
    const Run run = totals("test.qzv");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "scoreTotal=195\ncountryTotal=3\ndistrictTotal=2\nsquareTotal=3\n"
                       "maxSerialSent=6\nmultipliers=8\noverallScore=1560\n");
    EXPECT_EQ(run.out.substr(0, scoredOnSave.size()), scoredOnSave) << "saving scores as opening does";
    EXPECT_EQ(run.err, "");
}

TEST_F(Totals, FailuresExitWithOneAndTheSystemsMessages)
{
    Run run = totals("missing.qzv");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tavrin-cli: missing.qzv: Failed to open contest file: No such file or directory\n");

    // Settings are needed before a contest is opened: the contest is still missing, but the error
    // is now about Contest.ini alone.
    std::filesystem::remove(dir.path() / "Contest.ini");
    run = totals("missing.qzv");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tavrin-cli: Initialisation file \"Contest.ini\" not found.\n"
                       "tavrin-cli: run `tavrin-cli init` to create the default working set\n");
}
