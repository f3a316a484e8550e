#pragma once
// A working folder with c.qzv, a contest of four contacts for `edit` and `add` to change: two
// of them send the same serial, as an operator's slip would make them.

#include "cli_run.h"
#include "log/contest.h"
#include "support/contest_workspace.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <tuple>
#include <vector>

class ContactCommands : public ::testing::Test {
protected:
    ContactCommands()
    {
        struct Row {
            const char *time, *call, *loc, *serial;
        };
        std::vector<Qso> qsos;
        for (const Row& row : {Row{"12:00", "G4ABC", "IO91VL", "001"}, Row{"12:05", "F6KXX", "JN18DU", "002"},
                               Row{"12:10", "PA3XYZ", "JO21FN", "002"}, Row{"12:15", "GW4AAA", "IO81LP", "004"}}) {
            Qso& qso = qsos.emplace_back();
            std::tie(qso.time, qso.call, qso.loc, qso.serialSent) = std::tie(row.time, row.call, row.loc, row.serial);
            qso.serialRcvd = "001";
        }
        workspace.write(
            "c.qzv", [](contest& log) { log.locatorMult = true; }, qsos);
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
