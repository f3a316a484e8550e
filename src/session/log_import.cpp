#include "session/log_import.h"

#include "base/messages.h"
#include "exchange/import_formats.h"
#include "log/contest.h"
#include "session/contest_app.h"

#include <cstdio>
#include <fstream>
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
bool makeRoomFor(std::string& name, ImportUI& ui)
{
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0)
        return true;
    if (!(status.st_mode & S_IWUSR)) {
        showMessage("File " + name + " is Read Only");
        return false;
    }
    if (!ui.enquireValue("File " + name + " already exists; Replace?", name))
        return false;
    std::remove(name.c_str());
    return true;
}

// Asks for the entry details until the locator is valid, then writes them into the new file's
// header at once, so they are kept whatever the source holds. False when the user gave up.
bool askDetails(contest& log, ImportUI& ui)
{
    EntryDetails items = entryDetailItems();
    loadDetails(items, &log);
    while (!log.homeValid) {
        if (!ui.editDetails(items))
            return false;
        applyDetails(items, &log);
        if (!log.homeValid)
            showMessage("Invalid locator");
    }
    log.writeHeader();
    return true;
}

} // namespace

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

    std::ifstream in(source, std::ios::binary);
    if (!in) {
        showMessage("Failed to open import file");
        closeAndStop(ui);
        return false;
    }
    std::string name = importTargetName(source);
    if (!makeRoomFor(name, ui))
        return false;
    if (!theApp->openLog(name, true, false, false, -1)) {
        ui.logsChanged();
        return false;
    }
    contest& log = *currentContestLog();
    if (!askDetails(log, ui)) {
        closeAndStop(ui);
        return false;
    }
    format->read(log, in, source);

    theApp->closeCurrent();
    bool opened = theApp->openLog(name, false, false, true, -1);
    ui.logsChanged();
    return opened;
}
