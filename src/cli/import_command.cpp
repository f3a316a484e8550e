// tavrin-cli import SOURCE [--replace] [--set "Caption=Value"]...: makes a new contest file
// from an RSGB log, an ADIF file or an EDI file as the window's Import command does, with the entry details
// given as settings, and opens it as the Open command does.

#include "base/messages.h"
#include "cli/app_session.h"
#include "cli/commands.h"
#include "exchange/import_formats.h"
#include "log/contest.h"
#include "session/contest_app.h"
#include "session/log_import.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct ImportRequest {
    std::string source;
    bool replace = false;
    std::vector<std::pair<std::string, std::string>> settings; // caption, value
};

// Reads the arguments after "import"; false with the reason in error.
bool parseImportArgs(const CliArgs& args, ImportRequest& request, std::string& error)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--replace") {
            request.replace = true;
        } else if (arg == "--set") {
            if (i + 1 == args.size()) {
                error = "--set needs \"Caption=Value\"";
                return false;
            }
            const std::string& setting = args[++i];
            std::size_t equals = setting.find('=');
            if (equals == std::string::npos) {
                error = "--set needs \"Caption=Value\", not \"" + setting + "\"";
                return false;
            }
            request.settings.emplace_back(setting.substr(0, equals), setting.substr(equals + 1));
        } else if (arg.rfind("--", 0) == 0 || !request.source.empty()) {
            error = "unexpected argument \"" + arg + "\"";
            return false;
        } else {
            request.source = arg;
        }
    }
    if (request.source.empty()) {
        error = "no SOURCE given";
        return false;
    }
    return true;
}

// The details a new contest starts with (those the source carries, if any), changed by the
// settings; false with the reason.
bool detailsFromSettings(const ImportRequest& request, const ImportFormat& format, EntryDetails& items,
                         std::string& error)
{
    ContestContext bare;
    contest fresh(bare);
    if (format.readDetails)
        format.readDetails(fresh, request.source);
    items = entryDetailItems();
    loadDetails(items, &fresh);
    for (const auto& [caption, value] : request.settings) {
        switch (setDetail(items, caption, value)) {
        case DetailSet::set:
            break;
        case DetailSet::unknownCaption:
            error = "no entry detail is called \"" + caption + "\"";
            return false;
        case DetailSet::badValue:
            error = "\"" + value + "\" is not a value of \"" + caption + "\"";
            return false;
        }
    }
    return true;
}

bool locatorValid(const EntryDetails& items)
{
    ContestContext bare;
    contest trial(bare);
    applyDetails(items, &trial);
    return trial.homeValid;
}

// The command line's side of the import: the source and the details are given, the enquiry is
// answered by --replace, and there is no cursor or menu to update.
class CliImportUI : public ImportUI {
public:
    CliImportUI(const ImportRequest& request, EntryDetails details, std::ostream& err)
        : request_(request), details_(std::move(details)), err_(err)
    {
    }

    bool chooseImportFile(const ImportFormat&, std::string& path) override
    {
        path = request_.source;
        return true;
    }
    bool enquireValue(const std::string& prompt, std::string&) override
    {
        if (!request_.replace)
            err_ << prompt << "\n";
        return request_.replace;
    }
    bool editDetails(EntryDetails& items) override
    {
        // The locator was checked beforehand: asking again could only repeat the same answer.
        if (detailsGiven_)
            return false;
        detailsGiven_ = true;
        items = details_;
        return true;
    }
    void showBusy(bool) override {}
    void logsChanged() override {}

private:
    const ImportRequest& request_;
    EntryDetails details_;
    std::ostream& err_;
    bool detailsGiven_ = false;
};

// Passes every message on and counts them: each one the import shows reports a failure.
class CountingSink : public MessageSink {
public:
    explicit CountingSink(std::ostream& err) : stream_(err), scope_(*this) {}
    void showMessage(const std::string& text) override
    {
        ++count;
        stream_.showMessage(text);
    }
    bool askOkCancel(const std::string& caption, const std::string& text) override
    {
        return stream_.askOkCancel(caption, text);
    }
    bool enquireValue(const std::string& prompt, std::string& value) override
    {
        return stream_.enquireValue(prompt, value);
    }

    int count = 0;

private:
    StreamMessageSink stream_;
    ScopedMessageSink scope_;
};

} // namespace

int importCommand(const CliArgs& args, std::ostream& out, std::ostream& err)
{
    ImportRequest request;
    EntryDetails details;
    std::string error;
    const ImportFormat* format = nullptr;
    if (parseImportArgs(args, request, error)) {
        format = importFormatOfPath(request.source);
        if (!format)
            error = "SOURCE must end in " + importExtensionsText() + ", not \"" + request.source + "\"";
    }
    if (!format || !detailsFromSettings(request, *format, details, error)) {
        err << "import: " << error << "\n";
        return 2;
    }
    if (!locatorValid(details)) {
        showMessage("Invalid locator");
        return 1;
    }

    CountingSink messages(err);
    AppSession session;
    if (!session.started())
        return 1;
    CliImportUI ui(request, std::move(details), err);
    if (!importLog(format->kind, ui))
        return 1;
    contest& log = *currentContestLog();
    out << log.fileName << ": " << log.contactTotal() - 1 << " contacts\n";
    return messages.count == 0 ? 0 : 1;
}
