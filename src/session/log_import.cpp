#include "session/log_import.h"

#include "base/messages.h"
#include "base/safe_file.h"
#include "exchange/import_driver.h"
#include "exchange/import_formats.h"
#include "log/contest.h"
#include "log/contest_file_writer.h"
#include "session/contest_app.h"
#include "session/contest_target.h"

#include <cstring>
#include <sys/stat.h>

namespace {

class BusyCursor {
public:
    explicit BusyCursor(ImportUI& ui) : ui_(ui) { ui_.showBusy(true); }
    ~BusyCursor() { ui_.showBusy(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    ImportUI& ui_;
};

EntryDetails detailsOf(contest& fresh)
{
    EntryDetails items = entryDetailItems();
    loadDetails(items, &fresh);
    return items;
}

void closeAndStop(ImportUI& ui)
{
    theApp->closeCurrent();
    ui.logsChanged();
}

// Settles the target's name: a new file, or a contest file the user agrees to replace. A name
// changed in the enquiry is checked as the first was. False when the import stops.
bool settleTarget(std::string& name, ImportUI& ui)
{
    for (;;) {
        if (refuseContestTarget(name))
            return false;
        struct stat status {};
        if (::stat(name.c_str(), &status) != 0)
            return true;
        std::string answer = name;
        if (!ui.enquireValue("File " + name + " already exists; Replace?", answer))
            return false;
        if (answer == name)
            return true;
        name = answer;
    }
}

// Asks for the entry details, starting from those the source carries, until the locator is
// valid. They are tried on a contest of their own, so that giving up leaves every file as it
// was. False when the user gave up.
bool askDetails(const ImportFormat& format, const ImportSource& source, EntryDetails& items, ImportUI& ui)
{
    if (!ui.givenDetails(items))
        items = source.details ? *source.details : sourceStartDetails(&format, source.bytes);
    ContestContext bare;
    contest trial(bare);
    do {
        if (!ui.editDetails(items))
            return false;
        applyDetails(items, &trial);
        if (!trial.homeValid)
            showMessage("Invalid locator");
    } while (!trial.homeValid);
    return true;
}

// One contest an import makes: the source read through its format, the details the user gave,
// the records of band alone unless it is empty.
struct ImportedContest {
    const ImportFormat& format;
    const std::string& source;
    std::string_view bytes;
    const EntryDetails& details;
    const std::string& band;
    const SurveyedRecords* surveyed; // of bytes, or null
};

// Builds the contest in a temporary beside name and puts it in place, adding it to made; the
// contest stays open as the current log, as an open of name would give it. False after a
// message, name untouched and the contest closed; a source without records is no contest.
bool buildContest(const ImportedContest& from, const std::string& name, std::vector<ImportWritten>& made)
{
    ContestFileWriter writer(name);
    if (!writer.begin())
        return false;
    if (!theApp->openLog(writer.buildPath(), true, false, false, -1))
        return false;
    // The details reach the file at once, so they are kept whatever the source holds.
    contest& log = *currentContestLog();
    applyDetails(from.details, &log);
    if (!from.band.empty())
        log.band = from.band;
    log.writeHeader();
    const ImportOutcome read = importRecords(from.format, from.bytes, from.source, log, from.band, from.surveyed);
    const int contacts = log.contactTotal() - 1;
    const int fault = takeWriteFault(log.fileHandle);
    writer.keepDetails(log.station);
    log.closeFile();
    bool kept = read != ImportOutcome::noRecords; // no contest is made of an empty source: the writer removes its file
    if (kept && fault != 0) {
        showMessage(failedWriteText(name, fault));
        kept = false; // the writer removes the unfinished file
    }
    kept = kept && writer.commit();
    if (kept)
        made.push_back({name, contacts});
    if (!kept || !log.keepOpenAs(name)) {
        theApp->closeCurrent();
        return false;
    }
    log.recorded = true;
    return true;
}

} // namespace

bool ImportUI::readSource(const ImportFormat& format, const std::string& path, ImportSource& source)
{
    SourceBytes bytes;
    if (!readImportSource(path, bytes))
        return false;
    source = surveyImportSource(format, std::move(bytes));
    return true;
}

ImportSource surveyImportSource(const ImportFormat& format, SourceBytes bytes)
{
    ImportSource source{std::move(bytes), {}, std::nullopt, nullptr};
    if (!format.surveyWithDetails) {
        source.bands = sourceBands(format, source.bytes);
        return source;
    }
    ContestContext bare;
    contest fresh(bare);
    std::unique_ptr<SurveyedRecords> kept;
    source.bands = sourceBandsWithDetails(format, source.bytes, fresh, &kept);
    source.surveyed = std::move(kept);
    source.details = detailsOf(fresh);
    return source;
}

EntryDetails sourceStartDetails(const ImportFormat* format, std::string_view bytes)
{
    ContestContext bare;
    contest fresh(bare);
    if (format && format->readDetails)
        format->readDetails(fresh, bytes);
    return detailsOf(fresh);
}

std::string importTargetName(const std::string& source, const std::string& band)
{
    std::size_t dot = source.rfind('.');
    if (dot == std::string::npos || source.find('/', dot) != std::string::npos)
        dot = source.size();
    return source.substr(0, dot) + (band.empty() ? "" : "-" + band) + ".QZV";
}

bool importLog(int kind, ImportUI& ui, std::vector<ImportWritten>* written)
{
    const ImportFormat* format = importFormatOfKind(kind);
    std::string source;
    if (!format || !theApp || !ui.chooseImportFile(*format, source))
        return false;
    BusyCursor busy(ui);

    ImportSource read;
    if (!ui.readSource(*format, source, read)) {
        closeAndStop(ui);
        return false;
    }
    const std::string_view bytes = read.bytes;
    std::vector<std::string> bands = read.bands;
    const bool severalBands = bands.size() > 1;
    if (!ui.chooseBands(bands))
        return false;
    // A source of one band (or of none named) is one contest of every record, as it always was.
    if (!severalBands)
        bands = {std::string()};
    std::vector<std::string> names;
    for (const std::string& band : bands) {
        names.push_back(importTargetName(source, band));
        if (!settleTarget(names.back(), ui))
            return false;
    }
    EntryDetails details;
    if (!askDetails(*format, read, details, ui))
        return false;
    std::vector<ImportWritten> made;
    bool complete = true;
    ProtoContest* last = nullptr;
    for (std::size_t i = 0; i < bands.size() && complete; ++i) {
        complete = buildContest({*format, source, bytes, details, bands[i], read.surveyed.get()}, names[i], made);
        if (complete)
            last = currentContest;
    }
    // A contest that failed leaves none current: the last one made is.
    if (last)
        currentContest = last;
    ui.logsChanged();
    if (written)
        *written = made;
    return complete;
}
