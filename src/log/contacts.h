#pragma once
// The contacts of a log. ProtoContact holds what every entry has; contest_contact adds what the
// exports and scoring need; log_contact is a contest contact stored in a contest file, one per
// block. Every entry of a `contest` is a log_contact, and every open contest ends with one
// blank entry (key 0xFFFFFFFF, blockNo -1) that is never stored.

#include "base/callsign.h"
#include "base/dtg.h"
#include "base/fixed_text.h"
#include "base/locator.h"
#include "base/mobject.h"
#include "log/contact_widths.h"

#include <cstdint>
#include <string>
#include <string_view>

class contest;
class country_entry;
class district_entry;
struct QZVParams;

// Bits of contest_contact::flags.
enum ContactFlag : std::uint16_t {
    cfBackpacker = 0x0008,         // the worked station was a backpacker station
    cfDeleted = 0x0010,            // deleted; stays in the file
    cfManualScore = 0x0020,        // score entered by hand: scoring keeps it
    cfAdjudicatorComment = 0x0040, // a comment for the adjudicator, not a contact
    cfNonScoring = 0x0080,         // counts no points
    cfUnknownCountry = 0x0100,     // scoring found no country while country/district mults were on
    cfManualCountry = 0x0200,      // country taken from manualCountry, not from the call
    cfDistrictWaived = 0x0400,     // a missing or mismatching district is not an error
    cfLocalComment = 0x0800,       // a local comment, not a contact
};
// Entries that scoring and the exports skip: deleted, non-scoring and both comment kinds.
constexpr std::uint16_t cfNotScoredMask = 0x08D0;
// Comment records: their call, reports, serials, locator and QTH are not stored.
constexpr std::uint16_t cfCommentMask = 0x0840;

// The key of the blank entry: the largest, so it always sorts last.
constexpr std::uint32_t blankKey = 0xFFFFFFFFu;
// Keys are block number * 65536 in 32 bits, so a file holds blocks 1 to 65535.
constexpr int maxContactBlock = 65535;
constexpr std::uint32_t keyOfBlock(int blockNo)
{
    return static_cast<std::uint32_t>(blockNo) << 16;
}
// "Contest file is full: ...", what a full file's refusal says.
std::string fullFileText();
// Tells the user that the contest file holds no more contacts; returns false.
bool refuseFullFile();

// Asks for a contact that a contact block is about to fill: no field takes a default first.
struct FilledFromBlock {};

class ProtoContact : public MObject {
public:
    // Here and in the derived contacts members are ordered for packing, not by meaning: a
    // contest holds tens of thousands of contacts, and a padding byte costs as much as a field.
    std::uint32_t key = 0;                    // ordering key within the log, compared unsigned
    FixedText<contact_width::wCall> callText; // the worked station's call as logged; upper-cased when read from a file
    FixedText<contact_width::wQth> qth;       // QTH text; with district multipliers it carries the district code
    // The worked station's locator and the result of its last check.
    basic_locator<FixedText<contact_width::wLoc>> locValue;

    // Copies callText, the locator (text and check result) and qth.
    virtual void copyBase(const ProtoContact& from);
    virtual bool isBlank() const { return false; }
};

class contest_contact : public ProtoContact {
public:
    // A contact of no contest yet. Without blank, the reports and serials take their defaults
    // (serial "000"); with now, `when` is stamped with the present moment.
    explicit contest_contact(bool blank = false, bool now = false);
    // A contact of the contest: op1, op2 and mode take the contest's defaults, and the sent
    // serial follows the contest's highest one.
    explicit contest_contact(contest& log, bool blank = false, bool now = false);
    // A contact of the contest with no defaults, for load to fill.
    contest_contact(contest& log, FilledFromBlock) : owner(&log) {}

    callsign callParts;                                     // parsed call; valRes 255 until parsed, 24 = duplicate
    dtg when;                                               // date and time of the contact
    FixedText<contact_width::wOp> op1;                      // operator 1 (default: the contest's operator1)
    FixedText<contact_width::wOp> op2;                      // operator 2 (default: the contest's operator2)
    FixedText<contact_width::wMode> mode;                   // emission mode (default: the contest's mode)
    FixedText<contact_width::wRst> rstSent;                 // report sent, "5  " by default
    FixedText<contact_width::wSerial> serialSent;           // serial sent, "%3.3d" of the contest's maxSerialSent + 1
    FixedText<contact_width::wRst> rstRcvd;                 // report received, "5  " by default
    FixedText<contact_width::wSerial> serialRcvd;           // serial received, four spaces by default
    FixedText<contact_width::wManualCountry> manualCountry; // country prefix entered by hand (with cfManualCountry)
    FixedText<contact_width::wComments> comments;           // comment text
    contest* owner = nullptr; // the contest the contact belongs to; not owned, never copied
    // Scoring results, rebuilt by every scoring pass; of these only the score is stored (flags
    // sit among them for the packing):
    district_entry* district = nullptr; // district found by scoring; not owned
    country_entry* country = nullptr;   // country found by scoring; not owned
    std::int32_t score = -1;            // points or km credited by scoring; -1 = none
    std::uint16_t flags = 0;            // ContactFlag bits
    std::int16_t bearing = -1;          // whole degrees; -1 = not computed
    std::uint8_t multCount = 0;         // multipliers gained in the last scoring
    bool valid : 1 = false;             // passed validation in the last scoring
    bool newDistrict : 1 = false;       // first contact with its district
    bool newCountry : 1 = false;        // first contact with its country
    bool newSquare : 1 = false;         // first contact in its locator square

    bool isComment() const { return (flags & cfCommentMask) != 0; }
    bool isScored() const { return (flags & cfNotScoredMask) == 0; }
    // Stores a new call text; the call is parsed afresh on its next use.
    void setCall(std::string_view text)
    {
        callText = text;
        callParts = callsign();
    }

    // copyBase, then every contest_contact field; key, owner (and blockNo) are never copied.
    virtual void copyFrom(const contest_contact& from);
    // From a blank entry: resets this to a fresh contact; otherwise copyBase. Then parses
    // from's call afresh into callParts.
    virtual void assignCall(const contest_contact& from);
    // As assignCall with copyFrom in place of copyBase. Returns true.
    virtual bool assign(const contest_contact& from);
};

class log_contact : public contest_contact {
public:
    // A blank entry gets key 0xFFFFFFFF and blockNo -1; any other starts with blockNo 0 (not
    // stored yet) and key 0 (set to blockNo * 65536 when first stored).
    explicit log_contact(bool blank = false, bool now = false);
    explicit log_contact(contest& log, bool blank = false, bool now = false);
    // Block blockNo of the contest, for load to fill.
    log_contact(contest& log, int block, FilledFromBlock fill) : contest_contact(log, fill), blockNo(block) {}

    bool inStore = false; // built in its contest's store of read contacts, which frees it
    int blockNo = 0;      // block that stores the contact; 0 = not stored yet, -1 = the blank entry

    bool isBlank() const override { return key == blankKey; }

    // Into the blank entry: makes a new contact from `from` and inserts it into the owner (the blank entry stays blank
    // and last); true when it was inserted. Otherwise the contest_contact behaviour.
    bool assign(const contest_contact& from) override;

    // Writes the contact block into the owner's file (no target, or a target with
    // useOwnFile), taking the next block if it has none; or appends it to a copy target with a
    // new key. Without a target the header is rewritten and the contact scored afterwards.
    // False for the blank entry and, after a message, when the file would need a block beyond
    // 65535 or a write failed (the header is then left as it was).
    bool save(QZVParams* target = nullptr);
    // Reads block blockNo of the owner; false when the block carries another number (the
    // contest's read reports every such block in one message).
    bool load();
};
