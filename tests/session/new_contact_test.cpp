// The contact a user starts a new one from: the last contact's date and time, full reports, the
// next serial.

#include "log/contest.h"
#include "session/new_contact.h"
#include "support/contest_workspace.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each test writes a contest file through ContestWorkspace, opens it again and checks the contact
// newTypedContact makes from that log. The first runs once per mode, expecting a three-digit
// report for A1A and two digits for J3E and F3E; the second uses a log with no contacts.
TEST(NewTypedContact, FollowsTheLastContactWithReportsARobotTakes)
{
    struct Case {
        const char* mode;
        const char* report;
    };
    for (const Case c : {Case{"J3E", "59"}, Case{"A1A", "599"}, Case{"F3E", "59"}}) {
        SCOPED_TRACE(c.mode);
        ContestWorkspace workspace;
        // The first contact keeps the default date 14/12/03, so taking date or time from it would
        // fail the checks. Serials not given are numbered 1 and 2, hence 003 next.
        workspace.write("c.qzv", [&](contest& log) { log.mode = c.mode; },
                        {{.time = "12:00", .call = "G4ONE"}, {.date = "15/12/03", .time = "13:41", .call = "G4TWO"}});
        contest& log = workspace.open("c.qzv");
        const contest_contact fresh = newTypedContact(log);
        EXPECT_EQ(fresh.when.dateText(true), "15/12/03");
        EXPECT_EQ(fresh.when.timeText(true), "13:41");
        EXPECT_EQ(std::string(fresh.serialSent), "003");
        EXPECT_EQ(std::string(fresh.rstSent), c.report);
        EXPECT_EQ(std::string(fresh.rstRcvd), c.report);
        // Both contacts have Qso's default J3E, so A1A and F3E can only come from the contest.
        EXPECT_EQ(std::string(fresh.mode), c.mode);
    }
}

TEST(NewTypedContact, InAContestWithoutContactsStartsNow)
{
    ContestWorkspace workspace;
    workspace.write("empty.qzv", {}, {});
    contest& log = workspace.open("empty.qzv");
    const std::string before = dtg(true).dateText(true);
    const contest_contact fresh = newTypedContact(log);
    const std::string after = dtg(true).dateText(true); // midnight may pass meanwhile
    EXPECT_TRUE(fresh.when.dateText(true) == before || fresh.when.dateText(true) == after);
    EXPECT_EQ(std::string(fresh.serialSent), "001");
}

} // namespace
