// tavrin-cli import SOURCE [--replace] [--band B] [--set "Caption=Value"]...: makes a new contest
// file from an RSGB log, an ADIF file or an EDI file as the window's Import command does (one per
// band of a source of several bands, or the one of --band), with the entry details given as
// settings, and opens it as the Open command does.

#include "base/input_file.h"
#include "base/source_bytes.h"
#include "base/text.h"
#include "cli/app_session.h"
#include "cli/commands.h"
#include "exchange/band_names.h"
#include "exchange/band_table.h"
#include "exchange/import_formats.h"
#include "log/contest.h"
#include "session/contest_app.h"
#include "session/log_import.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct ImportRequest {
    std::string source;
    bool replace = false;
    std::string band;                  // the one band to take; empty = every band
    std::vector<std::string> settings; // "Caption=Value", in the order given
};

// Applies one "Caption=Value" to items: empty, or why it cannot be applied.
std::string applySetting(EntryDetails& items, const std::string& setting)
{
    const std::size_t equals = setting.find('=');
    if (equals == std::string::npos)
        return "\"" + setting + "\" is not \"Caption=Value\"";
    const std::string caption = setting.substr(0, equals);
    const std::string value = setting.substr(equals + 1);
    // A line end or an escape would carry into the lines of every file written from the entry.
    if (oneLineText(value) != value)
        return "the value of \"" + caption + "\" holds a control byte";
    switch (setDetail(items, caption, value)) {
    case DetailSet::set:
        return {};
    case DetailSet::unknownCaption:
        return "no entry detail is called \"" + caption + "\"";
    case DetailSet::badValue:
        return "\"" + value + "\" is not a value of \"" + caption + "\"";
    case DetailSet::notABand:
        return notABandMessage(value);
    }
    return {};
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
    CliImportUI(const ImportRequest& request, EntryDetails details, CliMessageSink& messages, ImportSource source,
                bool sourceRead)
        : request_(request), details_(std::move(details)), messages_(messages), source_(std::move(source)),
          sourceRead_(sourceRead)
    {
    }

    bool chooseImportFile(const ImportFormat&, std::string& path) override
    {
        path = request_.source;
        return true;
    }
    // The only enquiry is whether to replace a target, whose name is the value.
    bool enquireValue(const std::string&, std::string& name) override
    {
        if (!request_.replace) {
            MessagesAbout about(messages_, name);
            showMessage("already exists; --replace replaces it");
        }
        return request_.replace;
    }
    bool chooseBands(std::vector<std::string>& bands) override
    {
        if (request_.band.empty())
            return true;
        const std::string wanted = contestBandOfText(request_.band);
        if (std::find(bands.begin(), bands.end(), wanted) == bands.end()) {
            showMessage("no contacts on band " + request_.band + ": " +
                        (bands.empty() ? std::string("the source names no band") : "--band " + alternatives(bands)));
            return false;
        }
        bands = {wanted};
        return true;
    }
    bool givenDetails(EntryDetails& items) override
    {
        items = details_;
        return true;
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
    // The source was read and surveyed for its details: the import takes that survey. One that
    // could not be read then is tried again, so that the import says why.
    bool readSource(const ImportFormat& format, const std::string& path, ImportSource& source) override
    {
        if (!sourceRead_)
            return ImportUI::readSource(format, path, source);
        source = std::move(source_);
        sourceRead_ = false;
        return true;
    }
    void showBusy(bool) override {}
    void logsChanged() override {}

private:
    const ImportRequest& request_;
    EntryDetails details_;
    CliMessageSink& messages_;
    ImportSource source_;
    bool sourceRead_;
    bool detailsGiven_ = false;
};

int importSource(const ImportRequest& request, CliContext& context)
{
    const ImportFormat& format = *importFormatOfPath(request.source);
    // The source's details are read once, here; a message about them is one about the source.
    const long messagesBeforeDetails = context.messages.shown();
    SourceBytes bytes;
    int error = 0;
    // A source that cannot be read gives no details; the import that follows says why.
    const bool sourceRead = readInputFile(request.source, bytes, error) == InputFault::none;
    ImportSource source;
    if (sourceRead)
        source = surveyImportSource(format, std::move(bytes));
    EntryDetails details =
        source.details ? *source.details : sourceStartDetails(sourceRead ? &format : nullptr, source.bytes);
    const bool detailsQuestioned = context.messages.shown() != messagesBeforeDetails;
    for (const std::string& setting : request.settings)
        applySetting(details, setting);
    if (!locatorValid(details)) {
        showMessage("Invalid locator: give the station's with --set \"Locator=IO91WM\"");
        return 1;
    }
    AppSession session(context.messages);
    if (!session.started())
        return 1;
    MessagesAbout about(context.messages, request.source);
    const long messagesBefore = context.messages.shown();
    CliImportUI ui(request, std::move(details), context.messages, std::move(source), sourceRead);
    std::vector<ImportWritten> written;
    const bool imported = importLog(format.kind, ui, &written);
    for (const ImportWritten& file : written)
        context.out << printableText(file.file) << ": " << file.contacts << " contacts\n";
    if (!imported)
        return 1;
    // Each message of the import reports something it could not take.
    return context.messages.shown() == messagesBefore && !detailsQuestioned ? 0 : 1;
}

std::string importExtensions()
{
    std::vector<std::string> names;
    for (const ImportFormat& format : importFormats())
        names.push_back(std::string(".") + format.extension);
    return alternatives(names);
}

} // namespace

void addImportCommand(CLI::App& program, CliContext& context)
{
    auto request = std::make_shared<ImportRequest>();
    CLI::App& command =
        addCommand(program, context, "import",
                   "Make a new contest file from an RSGB log, an ADIF file or an EDI entry, with the entry details set",
                   [=, &context] { return importSource(*request, context); });
    const std::string extensions = importExtensions();
    command
        .add_option("SOURCE", request->source,
                    "The log to import (" + extensions + "); the new contest file is its name with .QZV")
        ->required()
        ->check(CLI::Validator(
            [extensions](const std::string& source) -> std::string {
                return importFormatOfPath(source) ? "" : "\"" + source + "\" does not end in " + extensions;
            },
            ""));
    command.add_flag("--replace", request->replace, "Replace a contest file of the new file's name");
    command.add_option("--band", request->band,
                       "Take only the contacts of this band (\"144\", \"2m\", \"432\" ...); without it a source of "
                       "several bands makes one contest per band, NAME-144.QZV, NAME-432.QZV ...");
    command
        .add_option("--set", request->settings,
                    "Set an entry detail by its caption, as in the window's Details of Contest Entry; "
                    "may be given again")
        ->type_name("\"Caption=Value\"")
        ->allow_extra_args(false)
        ->check(CLI::Validator(
            [](const std::string& setting) {
                EntryDetails items = sourceStartDetails(nullptr, {});
                return applySetting(items, setting);
            },
            ""));
    command.footer("The entry details start as a new contest's, or as an EDI entry's header gives them;\n"
                   "the locator is required (--set \"Locator=IO91WM\").\n"
                   "Captions and list values may be written in any letter case.");
}
