#include "session/log_import.h"

#include "base/messages.h"
#include "exchange/import_driver.h"
#include "exchange/import_formats.h"
#include "log/contest.h"
#include "session/contest_app.h"

#include <cstdio>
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

void closeAndStop(ImportUI& ui)
{
    theApp->closeCurrent();
    ui.logsChanged();
}

// Settles the target's name when a file of that name exists: false when the import stops.
// replacing tells that the file of the settled name is to be removed before the new one is made.
bool makeRoomFor(std::string& name, bool& replacing, ImportUI& ui)
{
    struct stat status {};
    replacing = ::stat(name.c_str(), &status) == 0;
    if (!replacing)
        return true;
    if (!(status.st_mode & S_IWUSR)) {
        showMessage("File " + name + " is Read Only");
        return false;
    }
    return ui.enquireValue("File " + name + " already exists; Replace?", name);
}

// Asks for the entry details, starting from those the source carries, until the locator is
// valid. They are tried on a contest of their own, so that giving up leaves every file as it
// was. False when the user gave up.
bool askDetails(const ImportFormat& format, const std::string& source, EntryDetails& items, ImportUI& ui)
{
    items = importStartDetails(&format, source);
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

} // namespace

EntryDetails importStartDetails(const ImportFormat* format, const std::string& source)
{
    ContestContext bare;
    contest fresh(bare);
    if (format && format->readDetails)
        format->readDetails(fresh, source);
    EntryDetails items = entryDetailItems();
    loadDetails(items, &fresh);
    return items;
}

std::string importTargetName(const std::string& source)
{
    std::size_t dot = source.rfind('.');
    if (dot == std::string::npos || source.find('/', dot) != std::string::npos)
        dot = source.size();
    return source.substr(0, dot) + ".QZV";
}

bool importLog(int kind, ImportUI& ui)
{
    const ImportFormat* format = importFormatOfKind(kind);
    std::string source;
    if (!format || !theApp || !ui.chooseImportFile(*format, source))
        return false;
    BusyCursor busy(ui);

    std::string bytes;
    if (!readImportSource(source, bytes)) {
        closeAndStop(ui);
        return false;
    }
    std::string name = importTargetName(source);
    bool replacing = false;
    EntryDetails details;
    if (!makeRoomFor(name, replacing, ui) || !askDetails(*format, source, details, ui))
        return false;
    if (replacing)
        std::remove(name.c_str());
    if (!theApp->openLog(name, true, false, false, -1)) {
        ui.logsChanged();
        return false;
    }
    // The details reach the file at once, so they are kept whatever the source holds.
    contest& log = *currentContestLog();
    applyDetails(details, &log);
    log.writeHeader();
    if (importRecords(*format, bytes, source, log) == ImportOutcome::noRecords) {
        // Nothing to keep: no contest is made of an empty source.
        closeAndStop(ui);
        std::remove(name.c_str());
        return false;
    }

    theApp->closeCurrent();
    bool opened = theApp->openLog(name, false, false, true, -1);
    ui.logsChanged();
    return opened;
}
