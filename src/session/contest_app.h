#pragma once
// The application object: the numbered slots in which open logs sit and the reference lists
// of scoring, created at start-up and destroyed at shutdown; it is the context of every contest
// it opens. And the current log: the one the user has chosen, which the commands work on.

#include "base/mobject.h"
#include "log/contest_context.h"

#include <string>
#include <vector>

class ProtoContest;
class contest;

class ContestSlot : public MObject {
public:
    explicit ContestSlot(int slotNumber) : number(static_cast<unsigned char>(slotNumber)) {}
    // Destroys the log it holds.
    ~ContestSlot() override;
    ContestSlot(const ContestSlot&) = delete;
    ContestSlot& operator=(const ContestSlot&) = delete;

    unsigned char number = 255;      // index + 1; the key of its log under "CurrentContests"
    ProtoContest* contest = nullptr; // owned; nullptr = free slot
};

class TContestApp : public MObject, public ContestContext {
public:
    // Ten free slots numbered 1 to 10.
    TContestApp();
    // Destroys every slot and with it every log still open.
    ~TContestApp() override;
    TContestApp(const TContestApp&) = delete;
    TContestApp& operator=(const TContestApp&) = delete;

    // Slot numbers are bytes, so the table never grows beyond this many slots.
    static constexpr int maxSlots = 255;

    std::vector<ContestSlot*> slots;               // owned; index i holds slot number i + 1; only grows
    std::vector<std::string> unreadReferenceFiles; // reference files start-up could not read at all

    // Puts log into slot index; -1 takes the first free slot (appending one when all are
    // taken). An index beyond the table appends slots up to it. False when the slot is taken,
    // or when it would be numbered above 255.
    bool assignSlot(ProtoContest* log, int index);
    // The log of the lowest-numbered occupied slot, or nullptr.
    ProtoContest* firstOpenContest() const;
    // Index of the slot holding log, or -1.
    int slotOf(const ProtoContest* log) const;
    // Empties the slot holding log without destroying the log.
    void releaseSlot(const ProtoContest* log);
    // True when slot holds a log whose fileName is path, ignoring case.
    static bool slotHoldsFile(const ContestSlot* slot, const std::string& path);
    // The contest's side of the slots: assignSlot, and slotHoldsFile over the other slots.
    bool takeSlot(ProtoContest& log, int index) override;
    bool holdsFileElsewhere(const ProtoContest& log, const std::string& path) const override;
    // Rewrites section "CurrentContests" of the profile: slot number -> file name of every
    // log opened for viewing (recorded), then flushes the profile.
    void recordCurrentContests();
    // Makes a new contest current and opens path into slot index (-1 = first free); with
    // readOnly it is opened read-only and recorded. On failure the log is destroyed and the
    // previous current log is current again. Returns whether it opened.
    bool openLog(const std::string& path, bool create, bool asList, bool readOnly, int index);
    // Destroys the current log and frees its slot; rewrites "CurrentContests" when the log was
    // recorded. currentContest becomes nullptr; the caller chooses the next one.
    void closeCurrent();
};

// The application object, from appStart to appStop.
extern TContestApp* theApp;
// The current log; not owned (its slot owns it); nullptr when none is current.
extern ProtoContest* currentContest;
// The current log as a contest, or nullptr.
contest* currentContestLog();

// Opens "Contest.ini" in the working directory and makes the application object; false when
// the settings file cannot be opened (its message has been shown).
bool appStart();
// Closes (and writes back) the settings file and destroys the application object with every
// open log.
void appStop();
