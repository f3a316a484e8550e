#pragma once
// The base of every log object: the station details shared by all kinds of log, the home
// position, the file handle and block numbers, and the block read. The block layout and the
// field codec are in log/block_codec.h.

#include "base/locator.h"
#include "base/mobject.h"
#include "geo/distance.h"
#include "log/block_codec.h"
#include "log/block_window.h"

#include <string>

class ProtoContact;
struct QZVParams;

// The home position (homeValid, homeLongitude, ...) comes from home_position.
class ProtoContest : public MObject, public home_position {
public:
    ProtoContest() = default;
    ProtoContest(const ProtoContest&) = delete;
    ProtoContest& operator=(const ProtoContest&) = delete;
    // Does not close the file; `contest` does that.
    ~ProtoContest() override = default;

    bool isList = false;             // a callsign list rather than a contest (never true here)
    bool readOnly = false;           // the log must not be written ("Read Only")
    bool afterEvent = false;         // "After Event"
    int slotIndex = -1;              // slot index asked for when the log was opened
    bool isOpen = false;             // an open completed
    locator myLocator;               // the station's own locator
    bool allowMicrowaveLocs = false; // 8-character locators are shown and used
    bool includeRst = true;          // export options "Include RST" ...
    bool includeSerial = true;       // ... "Include serial"
    bool includeLoc = true;          // ... "Inclode Loc" (only located contacts add points)
    bool includeQth = true;          // ... "Include QTH"
    std::string contestName;         // name of the contest
    std::string location;            // the station's descriptive location
    std::string fileName;            // path the log was opened from
    BlockBuffer block;               // where the log's blocks are built and read
    int fileHandle = -1;             // descriptor of the open file; -1 = none
    int highestBlock = -1;           // highest block read or written through fileHandle
    int nextBlock = 1;               // block the next new contact takes
    bool noMatch = false;            // "Don't Include in match"; never stored
    bool recorded = false;           // opened for viewing; listed under "CurrentContests"

    bool getReadOnly() const { return readOnly; }
    void setReadOnly(bool value) { readOnly = value; }
    bool getAfterEvent() const { return afterEvent; }
    void setAfterEvent(bool value) { afterEvent = value; }
    bool getIsList() const { return isList; }
    void setIsList(bool value) { isList = value; }

    // Index of the entry being scored by the running pass; -2 when no pass runs.
    virtual int scoringPosition() { return -2; }
    // Writes block 0 to the own file, or to the copy target when its writeHeaderNow is set.
    virtual bool writeHeader(QZVParams* target = nullptr) = 0;
    // Reads and checks block 0 of the own file; false (after a message) when it is not one.
    virtual bool readHeader() = 0;
    // Loads every contact block the header announces.
    virtual bool readContacts() = 0;
    // The rescoring pass: rescoreAll clears the contacts' multiplier marks and starts it,
    // startRescore resets the totals and runs it, continueRescore runs it to its end.
    virtual void continueRescore() = 0;
    virtual void startRescore() = 0;
    virtual void rescoreAll() = 0;

    // Reads block n of the own file into the block buffer (call block.begin() first so that
    // bytes a short read leaves out stay '#'). Reports "Bad seek reply on read" and "Short read"
    // but always returns 256; highestBlock grows to n.
    int readBlock(int n);
    // Between the two, readBlock reads ahead of the block asked for: for a pass over the blocks
    // in order, during which nothing writes the file.
    void beginReadAhead() { readingAhead_ = true; }
    void endReadAhead();
    // Writes the block buffer as block n through handle; the base writes nothing.
    virtual int writeBlock(int handle, int n);
    // Called after every header write.
    virtual void headerWritten(int handle);

    // Puts the log into slot index (-1 = first free); false when the slot is taken.
    virtual bool takeSlot(int index) = 0;
    // Opens (or with create, creates) the log's file into slot index; false after a message.
    virtual bool open(const std::string& path, bool create, int index) = 0;
    // Entry i of the log (the trailing blank entry included), or nullptr when out of range.
    virtual ProtoContact* contactAt(int i) = 0;
    // Number of entries, the trailing blank entry included.
    virtual int contactTotal() = 0;

    // Converts myLocator to the home position; homeValid only for a complete locator.
    void setHome();

    // Bytes the last readBlock delivered (256 unless it was short).
    int lastReadCount = 0;

private:
    BlockWindow window_;
    bool readingAhead_ = false;
};
