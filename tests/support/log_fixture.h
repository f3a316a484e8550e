#pragma once
// Shared set-up of the contest store tests: an application object with its ten slots (and a
// bare context for contests made outside it), a message recorder, a temporary folder, and
// builders of contest file bytes.

#include "log/contest.h"
#include "session/contest_app.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// One 256-byte block: the fields, each with its NUL, then zeros, with the marker at 223 when
// the fields end by 220.
inline std::string qzvBlock(const std::vector<std::string>& fields)
{
    std::string block;
    for (const std::string& field : fields)
        block += field + '\0';
    bool marked = block.size() <= 220;
    block.resize(256, '\0');
    if (marked)
        block.replace(223, 31, "\r\n!!BINARY FILE DO NOT EDIT!!\r\n");
    return block;
}

// The 28 header fields of a valid header announcing count contacts, all options off.
inline std::vector<std::string> headerFields(int count)
{
    std::vector<std::string> fields = {"0",
                                       "0.41",
                                       "144MHz",
                                       "Test Contest",
                                       "G0ABC",
                                       "IO91WM",
                                       "Home",
                                       "N",
                                       "N",
                                       "N",
                                       std::to_string(count),
                                       "10",
                                       "op1",
                                       "op2",
                                       "J3E",
                                       "Y",
                                       "N",
                                       "N",
                                       "N",
                                       "N",
                                       "N",
                                       "Y",
                                       "N",
                                       "N",
                                       "N",
                                       "N",
                                       "N",
                                       "N"};
    return fields;
}

// The 19 fields of a contact block.
inline std::vector<std::string> contactFields(int block, const std::string& key, const std::string& call,
                                              const std::string& serial = "001")
{
    return {std::to_string(block),
            key,
            "0",
            "op1",
            "op2",
            "14/12/03",
            "09:05",
            call,
            "59",
            serial,
            "57",
            "012",
            "IO92AB",
            "QTH",
            "comment",
            "0",
            "J3E",
            "123",
            ""};
}

class LogTest : public ::testing::Test {
protected:
    LogTest()
    {
        theApp = new TContestApp();
        currentContest = nullptr;
    }
    ~LogTest() override
    {
        delete theApp;
        theApp = nullptr;
        currentContest = nullptr;
    }

    // Writes a contest file of a header and contact blocks.
    std::string writeFile(const std::string& name, const std::vector<std::string>& header,
                          const std::vector<std::vector<std::string>>& contacts = {})
    {
        std::string bytes = qzvBlock(header);
        for (const auto& fields : contacts)
            bytes += qzvBlock(fields);
        dir.write(name, bytes);
        return dir.file(name);
    }

    // Opens path as the current contest (read-only by default) the way the main window does.
    contest* openCurrent(const std::string& path, bool readOnly = true)
    {
        if (!theApp->openLog(path, false, false, readOnly, -1))
            return nullptr;
        return currentContestLog();
    }

    // Creates a new contest file as the current contest, the way the importers do.
    contest* createCurrent(const std::string& path)
    {
        auto* log = new contest(*theApp);
        currentContest = log;
        if (!log->open(path, true, -1)) {
            theApp->releaseSlot(log);
            delete log;
            currentContest = nullptr;
            return nullptr;
        }
        return log;
    }

    // Stores a contact in the contest the way the importers do.
    log_contact* addContact(contest& log, const std::string& call, std::uint16_t flags = 0)
    {
        auto entry = std::make_unique<log_contact>(log);
        entry->setCall(call);
        entry->flags = flags;
        return log.appendContact(*entry);
    }

    ContestContext context;
    MessageRecorder messages;
    TempDir dir;
};
