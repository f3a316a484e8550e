/*
 * Checks that trace lines reach a stream while it is attached and not before or after, and that
 * each carries a time stamp, even one with empty text.
 */
#include "config/trace_log.h"

#include <gtest/gtest.h>
#include <regex>
#include <sstream>

TEST(Trace, LinesCarryATimeStampAndGoNowhereUntilAttached)
{
    traceLine("before anything is attached");

    std::ostringstream out;
    traceLog().attach(&out);
    traceLine("CALL: G0ABC");
    traceLine("");
    traceLog().attach(nullptr);
    traceLine("after detaching");

    EXPECT_TRUE(std::regex_match(out.str(), std::regex("[0-2][0-9]:[0-5][0-9]:[0-6][0-9] CALL: G0ABC\n"
                                                       "[0-2][0-9]:[0-5][0-9]:[0-6][0-9] \n")))
        << out.str();
}
