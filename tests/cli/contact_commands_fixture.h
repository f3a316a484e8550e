#pragma once
// A working folder with c.qzv, a contest of four contacts for `edit` and `add` to change: two
// of them send the same serial, as an operator's slip would make them.

#include "cli_run.h"
#include "log/contest.h"
#include "support/contest_workspace.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

class ContactCommands : public ::testing::Test {
protected:
    ContactCommands()
    {
        const auto qso = [](const char* time, const char* call, const char* loc, const char* serial) {
            Qso made;
            made.time = time;
            made.call = call;
            made.loc = loc;
            made.serialSent = serial;
            made.serialRcvd = "001";
            return made;
        };
        workspace.write("c.qzv", [](contest& log) { log.locatorMult = true; },
                        {qso("12:00", "G4ABC", "IO91VL", "001"), qso("12:05", "F6KXX", "JN18DU", "002"),
                         qso("12:10", "PA3XYZ", "JO21FN", "002"), qso("12:15", "GW4AAA", "IO81LP", "004")});
        workspace.stop();
    }

    static std::vector<std::string> lines(const std::string& text)
    {
        std::vector<std::string> found;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            found.push_back(line);
        return found;
    }
    // The line of `table` whose cells hold call.
    static std::string tableRow(const std::string& call)
    {
        for (const std::string& line : lines(runTavrinCli({"table", "c.qzv"}).out))
            if (line.find("\t" + call + "\t") != std::string::npos)
                return line;
        return {};
    }
    // What `totals` gives for the summary line: "M multipliers, claimed score S".
    static std::string totalsOfCommand()
    {
        std::string multipliers, score;
        for (const std::string& line : lines(runTavrinCli({"totals", "c.qzv"}).out)) {
            if (line.starts_with("multipliers="))
                multipliers = line.substr(line.find('=') + 1);
            if (line.starts_with("overallScore="))
                score = line.substr(line.find('=') + 1);
        }
        return multipliers + " multipliers, claimed score " + score;
    }

    ContestWorkspace workspace;
};
