/*
 * Owns the open logs through a table of slots and tracks which log is current. openLog makes a new
 * contest current before opening it; closeCurrent frees the slot and then destroys the log.
 * currentContest is a plain pointer beside the slots, so code that destroys the current log must
 * also reset it. appStart has to run before anything that uses theApp, and appStop ends its life.
 */
#include "session/contest_app.h"

#include "base/text.h"
#include "config/profile.h"
#include "log/contest.h"
#include "mults/reference_loaders.h"

TContestApp* theApp = nullptr;
ProtoContest* currentContest = nullptr;

namespace {
const char currentContestsSection[] = "CurrentContests";
const int initialSlots = 10;
} // namespace

contest* currentContestLog()
{
    // Gives nullptr both when no log is current and when the current one is not a contest.
    return dynamic_cast<contest*>(currentContest);
}

ContestSlot::~ContestSlot()
{
    delete contest;
}

TContestApp::TContestApp()
{
    for (int i = 1; i <= initialSlots; ++i)
        slots.push_back(new ContestSlot(i));
}

TContestApp::~TContestApp()
{
    // Reference entries go first, then the slots with their logs.
    clear();
    for (ContestSlot* slot : slots)
        delete slot;
}

bool TContestApp::assignSlot(ProtoContest* log, int index)
{
    if (index == -1) {
        for (ContestSlot* slot : slots) {
            if (!slot->contest) {
                slot->contest = log;
                return true;
            }
        }
        if (static_cast<int>(slots.size()) >= maxSlots)
            return false;
        slots.push_back(new ContestSlot(static_cast<int>(slots.size()) + 1));
        slots.back()->contest = log;
        return true;
    }
    // The highest index, 254, gets number 255, the largest an unsigned char holds.
    if (index < 0 || index >= maxSlots)
        return false;
    // With ten slots, index 12 appends numbers 11, 12 and 13; the first two stay free.
    while (static_cast<int>(slots.size()) <= index)
        slots.push_back(new ContestSlot(static_cast<int>(slots.size()) + 1));
    ContestSlot* slot = slots[static_cast<std::size_t>(index)];
    if (slot->contest)
        return false;
    slot->contest = log;
    return true;
}

ProtoContest* TContestApp::firstOpenContest() const
{
    for (const ContestSlot* slot : slots)
        if (slot->contest)
            return slot->contest;
    return nullptr;
}

int TContestApp::slotOf(const ProtoContest* log) const
{
    // Free slots hold nullptr, so without this test a null log would match the first free slot.
    if (!log)
        return -1;
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i]->contest == log)
            return static_cast<int>(i);
    return -1;
}

void TContestApp::releaseSlot(const ProtoContest* log)
{
    int index = slotOf(log);
    if (index >= 0)
        slots[static_cast<std::size_t>(index)]->contest = nullptr;
}

bool TContestApp::slotHoldsFile(const ContestSlot* slot, const std::string& path)
{
    return slot && slot->contest && compareNoCase(slot->contest->fileName, path) == 0;
}

bool TContestApp::takeSlot(ProtoContest& log, int index)
{
    return assignSlot(&log, index);
}

bool TContestApp::holdsFileElsewhere(const ProtoContest& log, const std::string& path) const
{
    for (const ContestSlot* slot : slots)
        if (slot->contest != &log && slotHoldsFile(slot, path))
            return true;
    return false;
}

void TContestApp::recordCurrentContests()
{
    // The section is emptied first so that logs closed since the last write leave no entry behind.
    clearProfileSection(currentContestsSection);
    for (const ContestSlot* slot : slots) {
        const ProtoContest* log = slot->contest;
        if (log && !log->isList && log->recorded)
            writeProfileString(currentContestsSection, std::to_string(slot->number), log->fileName);
    }
    flushProfile();
}

bool TContestApp::openLog(const std::string& path, bool create, bool /*asList*/, bool readOnly, int index)
{
    // Callsign lists are never opened by this program, so every log is a contest.
    ProtoContest* previous = currentContest;
    auto* log = new contest(*this);
    // Set before open so that closeCurrent, on failure, destroys this log and not the previous
    // one.
    currentContest = log;
    if (readOnly)
        log->readOnly = true;
    if (log->open(path, create, index)) {
        if (readOnly)
            log->recorded = true;
        return true;
    }
    closeCurrent();
    currentContest = previous;
    return false;
}

void TContestApp::closeCurrent()
{
    if (!currentContest)
        return;
    // Read before the delete. The section is rewritten only once the slot is free, so the closed
    // log drops out of it.
    bool wasRecorded = currentContest->recorded;
    // A slot still pointing at the log would delete it a second time in its destructor.
    releaseSlot(currentContest);
    delete currentContest;
    currentContest = nullptr;
    if (wasRecorded)
        recordCurrentContests();
}

bool appStart()
{
    if (!openProfile("Contest.ini"))
        return false;
    delete theApp;
    theApp = new TContestApp();
    // The lists are loaded into the application object, so it must exist first.
    theApp->unreadReferenceFiles = loadReferenceLists(*theApp);
    return true;
}

void appStop()
{
    closeProfile();
    // The slots delete their logs directly rather than through closeCurrent, so "CurrentContests"
    // is not rewritten log by log here.
    delete theApp;
    theApp = nullptr;
    currentContest = nullptr;
}
