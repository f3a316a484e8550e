#pragma once
// A new contest file in a folder of its own, with a valid home locator, held in a bare
// context: what an import fills.

#include "log/contest.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

class NewContestFile {
public:
    NewContestFile()
    {
        EXPECT_TRUE(log.open(dir.file("new.QZV"), true, -1));
        log.myLocator.loc = "IO81QL";
        log.setHome();
    }

    TempDir dir;
    ContestContext context;
    contest log{context};
};
