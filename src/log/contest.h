#pragma once
// One contest entry: station and contest details, scoring options, the contacts, and the totals
// of the last scoring pass. It lives in a contest file: block 0 the header, blocks 1..n one
// contact each (log/contacts.h).

#include "log/contacts.h"
#include "log/contest_context.h"
#include "log/dupsheet.h"
#include "log/loc_list.h"
#include "log/proto_contest.h"
#include "log/sortvector.h"

#include <algorithm>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

// A second contest file that a contest is copied into (the contest-file export). Lives on the
// exporter's stack.
struct QZVParams {
    QZVParams(int targetHandle, int first, int last)
        : firstSerial(first), lastSerial(last), handle(targetHandle) {}

    int firstSerial = 0;         // serial to start copying at; 0 = from the first entry
    int lastSerial = 0;          // serial to stop copying at
    int written = 0;             // contacts copied so far (the target header's count)
    int nextBlock = 1;           // block number of the next copied contact
    int handle = -1;             // descriptor of the target file
    bool writeHeaderNow = false; // writeHeader(target) writes only while this is set
    bool inRange = false;        // the first serial has been met
    bool useOwnFile = false;     // a save with this target saves into the contest's own file
};

class contest : public ProtoContest {
public:
    explicit contest(ContestContext& program);
    // Deletes the entries, closes the file.
    ~contest() override;

    ContestContext& context;           // the running program, or a bare context; not owned

    sortvector<log_contact*> contacts; // entries by unsigned key; owned; the blank entry last
    int contactCount = 0;              // contacts the header announced
    int contactsRead = 0;              // contacts the open loaded; fewer when blocks were damaged or missing
    contest_contact* scoringContact = nullptr; // the entry the running pass scores
    std::vector<int> districtCounts;   // per district index: times worked in the last pass
    std::vector<int> countryCounts;    // per country index: times worked in the last pass
    loc_list squares;                  // locator squares worked in the last pass
    std::unique_ptr<dupsheet> dups;    // duplicate index of the pass; kept while contacts can arrive
    std::string profileSection = "427"; // "Contest.ini" section of the RSGB export; never stored
    std::string myCall;                // "Callsign"
    std::string power;                 // "Power", as entered
    std::string mode = "J3E";          // "Mode"
    std::string operator1;             // "Operator 1"
    std::string operator2;             // "Operator 2"
    std::string band;                  // "Band"
    bool descriptiveLocation = false;  // "Enter Descriptive Location"
    bool countryMult = false;          // "Country Mult"
    bool extraMultFlag = false;        // carried by the file format only
    bool locatorMult = false;          // "Locator Mult"
    bool districtMult = false;         // "District Mult"
    bool powerInWatts = true;          // "Power Units": false "dbW", true "Watts"
    std::uint8_t scoring = 0;          // 0 "Points/Km", 1 "Points/QSO", 2 "G = 5 pts; rest = 1 pt"
    int maxSerialSent = 0;             // highest sent serial among the loaded contacts
    long long scoreTotal = 0;          // points of the last pass
    int countryTotal = 0;              // countries worked
    int districtTotal = 0;             // districts worked
    int squareTotal = 0;               // locator squares worked
    int scoringCursor = -2;            // entry being scored; -1 pass starting; -2 no pass
    bool needsExtension = false;       // a write went past highestBlock; extendFile is due

    int scoringPosition() override { return scoringCursor; }
    bool writeHeader(QZVParams* target = nullptr) override;
    bool readHeader() override;
    bool readContacts() override;
    void continueRescore() override;
    void startRescore() override;
    void rescoreAll() override;
    // Writes the block buffer as block n through handle (the own fileHandle or a copy
    // target's); a handle below 0 writes nothing. Returns the byte count written (256 when
    // nothing was written).
    int writeBlock(int handle, int n) override;
    bool takeSlot(int index) override;
    bool open(const std::string& path, bool create, int index) override;
    log_contact* contactAt(int i) override { return contacts.at(i); }
    int contactTotal() override { return static_cast<int>(contacts.size()); }

    // Appends a new contact: it takes the next block and that block's key, joins the contacts
    // and is saved (and scored). Returns it, or nullptr when the file holds no more contacts
    // (after a message), another entry has its key, or the save failed; the contact is destroyed then.
    log_contact* appendContact(std::unique_ptr<log_contact> entry);

    // Fills the contest, just created, with the contacts of an RSGB log (.LOG) read from in:
    // blocks 1, 2, 3 ... in file order, each saved and scored as it is read. Returns 0.
    // Defined with the other readers in exchange/.
    int readRsgbLog(std::istream& in);

    // Keeps the file at least highestBlock + 10 blocks long, adding ten zero blocks at a time.
    bool extendFile();
    // True when the open loaded every contact the header announced.
    bool loadedWhole() const { return contactsRead >= std::clamp(contactCount, 0, maxContactBlock); }
    // Closes fileHandle if open.
    void closeFile();
    // For a run of saves such as an import, where each save writes its block and rewrites the
    // header: the blocks are then copied into a shared mapping of the file, where they are the
    // kernel's as soon as they are copied, as after a write, without a system call each. Room
    // is reserved ahead in steps, so a copy cannot fail for want of space; a block without room
    // is written as ever. endBulkSaves ends the run, cuts the room not used and flushes the
    // file to disk; false after "bad reply from write!" when that failed.
    void beginBulkSaves();
    bool endBulkSaves();

    // Among the scored entries with a valid, non-duplicate call, the one with the highest score
    // (the earliest on a tie), or nullptr.
    log_contact* bestDxContact();
    // The copy rule of the contest-file export: copies contact when its serial lies in the
    // params' range; true once the last serial is reached (stop copying).
    bool saveIfSelected(log_contact& contact, QZVParams& params);

private:
    char* mappedFile = nullptr; // the file's blocks while bulk saves run; else nullptr
    int mappedRoom = 0;         // blocks below this have room reserved in the file
    long long bulkLength = 0;   // the file's length as plain writes would have left it

    // True when block n can be copied into the mapping, reserving room first when needed.
    bool roomFor(int n);

    // Puts block 0's fields into the block buffer; count is the contact count to announce.
    void putHeaderFields(int count);
};
