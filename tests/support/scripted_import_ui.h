#pragma once
// The import's questions answered from a script, and what it asked recorded.

#include "exchange/import_formats.h"
#include "session/log_import.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class ScriptedImportUI : public ImportUI {
public:
    // Each showing of the details dialog takes the next function (the last one repeats).
    using DetailsStep = std::function<void(EntryDetails&)>;

    std::string source;                   // chosen in the open dialog; empty = cancelled
    std::deque<DetailsStep> detailsSteps; // what the user does in the details dialog
    bool enquiryOk = false;               // the answer to the enquiry
    std::string enquiryValue;             // the value left in it; empty = unchanged
    int detailsShown = 0;
    std::vector<std::string> prompts; // enquiry prompts
    std::vector<std::string> filters; // open dialog filters
    int busyChanges = 0;
    bool busy = false;
    int logsChangedCount = 0;

    // The details dialog sets just the locator.
    static DetailsStep locator(const std::string& text)
    {
        return [text](EntryDetails& items) { setDetail(items, "Locator", text); };
    }

    bool chooseImportFile(const ImportFormat& format, std::string& path) override
    {
        filters.push_back(format.filter);
        path = source;
        return !source.empty();
    }
    bool enquireValue(const std::string& prompt, std::string& value) override
    {
        prompts.push_back(prompt);
        if (enquiryOk && !enquiryValue.empty())
            value = enquiryValue;
        return enquiryOk;
    }
    bool editDetails(EntryDetails& items) override
    {
        ++detailsShown;
        if (detailsSteps.empty() || detailsShown > 20)
            return false;
        detailsSteps.front()(items);
        if (detailsSteps.size() > 1)
            detailsSteps.pop_front();
        return true;
    }
    void showBusy(bool on) override
    {
        busy = on;
        ++busyChanges;
    }
    void logsChanged() override { ++logsChangedCount; }
};
