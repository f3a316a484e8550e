#pragma once
// One contest entry: station and contest details, scoring options, the contacts, and the totals
// of the last scoring pass. It lives in a contest file: block 0 the header, blocks 1..n one
// contact each (log/contacts.h).

#include "base/file_stamp.h"
#include "geo/distance_memo.h"
#include "log/bulk_saves.h"
#include "log/chunk_store.h"
#include "log/contacts.h"
#include "log/contest_context.h"
#include "log/dupsheet.h"
#include "log/loc_list.h"
#include "log/proto_contest.h"
#include "log/scoring_scheme.h"
#include "log/sortvector.h"
#include "log/station_details.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class contest : public ProtoContest {
public:
    explicit contest(ContestContext& program);
    // Frees the entries, closes the file.
    ~contest() override;

    ContestContext& context; // the running program, or a bare context; not owned

    sortvector<log_contact*> contacts;         // entries by unsigned key; owned (the read ones through their
                                               // store); the blank entry last
    int contactCount = 0;                      // contacts the header announced; after the open, what the
                                               // file holds when that is more or the header gives no count
    int contactsRead = 0;                      // contacts the open loaded; fewer when blocks were damaged or missing
    contest_contact* scoringContact = nullptr; // the entry the running pass scores
    std::vector<int> districtCounts;           // per district index: times worked in the last pass
    std::vector<int> countryCounts;            // per country index: times worked in the last pass
    loc_list squares;                          // locator squares worked in the last pass
    std::unique_ptr<dupsheet> dups;            // duplicate index of the last pass, kept for the contacts being
                                               // typed or edited, read-only contests' too
    distance_memo distances;                   // the scoring's distances and bearings from the home
    std::string profileSection = "427";        // "Contest.ini" section of the RSGB export; never stored
    std::string myCall;                        // "Callsign"
    std::string power;                         // "Power", as entered
    std::string mode = "J3E";                  // "Mode"
    std::string operator1;                     // "Operator 1"
    std::string operator2;                     // "Operator 2"
    std::string band;                          // "Band"
    StationDetails station;                    // kept beside the contest file, not in its header
    bool descriptiveLocation = false;          // "Enter Descriptive Location"
    bool countryMult = false;                  // "Country Mult"
    bool extraMultFlag = false;                // carried by the file format only
    bool locatorMult = false;                  // "Locator Mult"
    bool districtMult = false;                 // "District Mult"
    bool powerInWatts = true;                  // "Power Units": false "dbW", true "Watts"
    std::uint8_t scoring = scoringByKm;        // "Scoring": a ScoringScheme
    int maxSerialSent = 0;                     // highest sent serial among the loaded contacts
    long long scoreTotal = 0;                  // points of the last pass
    int countryTotal = 0;                      // countries worked
    int districtTotal = 0;                     // districts worked
    int squareTotal = 0;                       // locator squares worked
    int scoringCursor = -2;                    // entry being scored; -1 pass starting; -2 no pass
    bool needsExtension = false;               // a write went past highestBlock; extendFile is due
    std::optional<FileStamp> fileStamp;        // the file as it was read (or last edited); none when unknown

    int scoringPosition() override { return scoringCursor; }
    bool writeHeader(QZVParams* target = nullptr) override;
    // Puts block 0 into the block buffer as writeHeader writes it to the own file, announcing count
    // contacts; headerCount() is the count it announces there.
    void encodeHeader(int count);
    int headerCount() { return std::max(contactTotal() - 1, nextBlock - 1); }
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

    // Stores a copy of a new contact, as every import does: it takes the next block and that
    // block's key, joins the contacts and is saved (and scored); the contest owns it and it is
    // returned, entry left as it was for the next record. Otherwise nullptr: when the file holds
    // no more contacts (after a message; see isFull), another entry has its key, or the save
    // failed.
    log_contact* appendContact(const log_contact& entry);
    // Makes room for up to count contacts to be appended, so that a run of appends such as an
    // import's neither regrows the contacts nor takes their memory a small page at a time.
    void reserveAppends(int count);
    // After an import stored its contacts here and its file was put in place at path: makes the
    // contest what opening path for viewing gives (header and station details as read, the file
    // closed, read-only, one scoring pass) without reading the contacts again, each being what
    // its block reads as since its save. False after a message when the header cannot be read.
    bool keepOpenAs(const std::string& path);
    // maxSerialSent afresh from the contacts held, after a change of their sent serials.
    void recountSerialsSent();
    // True when the file holds no more contacts: appendContact refuses every new one.
    bool isFull() const { return nextBlock > maxContactBlock; }

    // Keeps the file at least highestBlock + 10 blocks long, adding ten zero blocks at a time.
    bool extendFile();
    // True when the open loaded every contact the header announced.
    bool loadedWhole() const { return contactsRead >= std::clamp(contactCount, 0, maxContactBlock); }
    // Closes fileHandle if open.
    void closeFile();
    // Runs the saves between the two as bulk saves (log/bulk_saves.h). endBulkSaves writes
    // what is gathered, cuts the room not used and flushes the file to disk; false after "bad reply from write!" when
    // that failed.
    void beginBulkSaves();
    bool endBulkSaves();
    // True while bulk saves run: a save then leaves the header to the run's end.
    bool bulkSavesRunning() const { return bulk_.running(); }

    // Among the scored entries with a valid, non-duplicate call, the one with the highest score
    // (the earliest on a tie), or nullptr.
    log_contact* bestDxContact();

private:
    BulkSaves bulk_;                   // the blocks gathered while bulk saves run
    ChunkStore<log_contact> readOnes_; // the contacts read or imported, freed at once with the contest

    // Puts block 0's fields into the block buffer; count is the contact count to announce.
    void putHeaderFields(int count);
    // Opens path into fileHandle and notes its fileStamp; false after "Failed to open contest file: <reason>".
    bool openContestFile(const std::string& path, bool forWriting);
    // Raises maxSerialSent to the entry's sent serial when that is higher.
    void noteSerialSent(const log_contact& entry);
    // Appends the blank entry that every open contest ends with.
    void addBlankEntry();
};
