/*
 * Runs the check command on contests written for the purpose and ties its exit status to errors
 * alone. Findings go to the output, while a file that cannot be opened is reported on the error
 * stream.
 */
#include "cli_run.h"
#include "log/contest.h"
#include "support/contest_workspace.h"

#include <gtest/gtest.h>

TEST(CheckCommand, StatusOneOnlyWhenThereIsAnError)
{
    ContestWorkspace workspace;
    Qso located, unlocated;
    located.call = "G4ABC";
    located.loc = "IO91VL";
    unlocated.call = "F6KXX";
    // A contact with no locator is the single error; the three header warnings are common to both
    // files.
    unlocated.time = "12:05";
    workspace.write("fine.qzv", nullptr, {located});
    workspace.write("wrong.qzv", nullptr, {located, unlocated});
    workspace.stop();

    CliRun fine = runTavrinCli({"check", "fine.qzv"});
    // Warnings by themselves leave the status at 0.
    EXPECT_EQ(fine.status, 0);
    EXPECT_EQ(fine.out, "warning: header: RName name (Entrant) is empty\n"
                        "warning: header: RAdr1 address (Address) is empty\n"
                        "warning: header: RHBBS e-mail (Email) is empty\n"
                        "0 errors, 3 warnings\n");
    EXPECT_EQ(fine.err, "");

    CliRun wrong = runTavrinCli({"check", "wrong.qzv"});
    EXPECT_EQ(wrong.status, 1);
    // The error has to come ahead of the warnings, so the first line is enough.
    EXPECT_EQ(wrong.out.substr(0, wrong.out.find('\n')), "error: 12:05 F6KXX 2: no locator");
    EXPECT_NE(wrong.out.find("\n1 error, 3 warnings\n"), std::string::npos);

    CliRun missing = runTavrinCli({"check", "missing.qzv"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "tavrin-cli: missing.qzv: Failed to open contest file: No such file or directory\n");
}
