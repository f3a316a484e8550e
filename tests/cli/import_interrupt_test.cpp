// An import killed part-way, in a child process: the earlier contest stays byte for byte, and
// the unfinished file goes at once (a handled signal) or with the next import (kill -9).

#include "base/signal_cleanup.h"
#include "cli_run.h"
#include "support/contest_workspace.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> temporaries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".tmp-") != std::string::npos)
            names.push_back(entry.path().filename().string());
    return names;
}

const std::vector<std::string> importArgs = {"import", "big.adi", "--replace", "--set", "Locator=IO91WM"};

class ImportInterrupt : public ::testing::Test {
protected:
    ImportInterrupt()
    {
        workspace.stop();
        workspace.dir.write("big.adi", "<CALL:5>G4ZZZ<EOR>\n");
        EXPECT_EQ(runTavrinCli(importArgs).status, 0);
        earlier = workspace.dir.read("big.QZV");
        std::string records;
        for (int i = 0; i < 60000; ++i)
            records += "<CALL:5>G4AAA<QSO_DATE:8>20031214<TIME_ON:4>1200<EOR>\n";
        workspace.dir.write("big.adi", records);
    }

    // Starts the import in a child and sends it signal once its unfinished file exists.
    // The child's end, as waitpid gives it.
    int interruptImport(int signal)
    {
        const pid_t child = ::fork();
        if (child == 0) {
            installSignalCleanup();
            _exit(runTavrinCli(importArgs).status);
        }
        while (temporaries(workspace.dir.path()).empty()) {
            int status = 0;
            if (::waitpid(child, &status, WNOHANG) == child)
                return status; // ended before it could be interrupted
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ::kill(child, signal);
        int status = 0;
        ::waitpid(child, &status, 0);
        return status;
    }

    ContestWorkspace workspace;
    std::string earlier;
};

} // namespace

TEST_F(ImportInterrupt, ATerminatedImportRemovesItsFileAndLeavesTheEarlierContest)
{
    const int status = interruptImport(SIGTERM);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "the import ended first: " << status;
    EXPECT_EQ(workspace.dir.read("big.QZV"), earlier);
    EXPECT_EQ(temporaries(workspace.dir.path()), std::vector<std::string>{});
}

TEST_F(ImportInterrupt, AKilledImportLeavesTheEarlierContestAndTheNextImportClearsItsFile)
{
    const int status = interruptImport(SIGKILL);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the import ended first: " << status;
    EXPECT_EQ(workspace.dir.read("big.QZV"), earlier);
    EXPECT_EQ(temporaries(workspace.dir.path()).size(), 1u) << "nothing could remove it";

    CliRun run = runTavrinCli(importArgs);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "big.QZV: 60000 contacts\n");
    EXPECT_EQ(temporaries(workspace.dir.path()), std::vector<std::string>{});
}
