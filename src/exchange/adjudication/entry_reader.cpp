#include "exchange/adjudication/entry_reader.h"

#include "base/leading_number.h"
#include "base/messages.h"
#include "base/text.h"
#include "exchange/band_table.h"
#include "exchange/edi/edi_reader.h"
#include "exchange/import_driver.h"
#include "log/contest.h"

#include <algorithm>
#include <filesystem>

namespace {

// A serial as a number, so "007" and "7" agree; -1 for anything else.
int serialOf(std::string_view text)
{
    std::string kept = trimBoth(text);
    if (kept.empty() || kept.size() > 6 || !allDecimalDigits(kept))
        return -1;
    return std::stoi(kept);
}

std::string bandOf(std::string_view text)
{
    // A band that is not recognised keeps its own words in upper case, so entries that write it
    // alike still fall under one band.
    const Band* band = parseBand(text);
    return band ? band->bandText : upperTrimmed(text);
}

// Positions in a record, from 0. A record must reach the locator to be used; the points and the
// duplicate mark may be missing.
constexpr std::size_t dateField = 0, timeField = 1, callField = 2, sentSerialField = 5, rcvdSerialField = 7,
                      locatorField = 9, pointsField = 10, duplicateField = 14;

// Holds a reference to the entry it fills, whose text must already be in place and stay unchanged
// during the reading, as records are located by their distance from its start. finish must be
// called after the last record.
class EntryFiller : public EdiHandler {
public:
    explicit EntryFiller(Entry& entry) : entry_(entry) {}

    void onSection(std::string_view, std::string_view, int) override {}
    void onRemark(std::string_view, int) override {}

    void onHeaderValue(std::string_view key, std::string_view value, int) override
    {
        if (named(key, "PCall"))
            entry_.call = upperTrimmed(value);
        else if (named(key, "PWWLo"))
            entry_.locator = upperTrimmed(value);
        else if (named(key, "PBand"))
            entry_.band = bandOf(value);
        else if (named(key, "TName"))
            entry_.contestName = trimBoth(value);
        else if (named(key, "TDate"))
            entry_.firstDate = trimBoth(value.substr(0, value.find(';')));
        else if (named(key, "PSect"))
            entry_.section = upperTrimmed(value);
        else if (named(key, "CToSc") && !trimBoth(value).empty())
            headerScore_ = leadingNumber(trimBoth(value));
    }

    void onRecord(const std::vector<std::string_view>& fields, int line) override
    {
        if (fields.size() <= locatorField)
            return;
        EntryContact c;
        c.call = upperTrimmed(fields[callField]);
        if (c.call.empty() || c.call == "ERROR")
            return;
        // An unreadable date or time gives -1 and the contact is still kept, so that it gets a
        // verdict of its own.
        c.minute = minuteOf(trimBoth(fields[dateField]), trimBoth(fields[timeField]));
        c.sentSerial = serialOf(fields[sentSerialField]);
        std::string_view received = fields[rcvdSerialField];
        c.locator = upperTrimmed(fields[locatorField]);
        // A locator typed into the serial field, the locator field left empty.
        if (std::string kept = trimBoth(received); c.locator.empty() && kept.find(' ') != std::string::npos) {
            // "007 KN16SS" gives the serial 7 and the locator KN16SS. The text is trimmed, so
            // something always follows its first space.
            c.locator = upperTrimmed(std::string_view(kept).substr(kept.find(' ') + 1));
            c.rcvdSerial = serialOf(std::string_view(kept).substr(0, kept.find(' ')));
        } else {
            c.rcvdSerial = serialOf(received);
        }
        if (fields.size() > pointsField && !trimBoth(fields[pointsField]).empty()) {
            c.claimedPoints = leadingInt(trimBoth(fields[pointsField]));
            pointsSum_ += c.claimedPoints;
            anyPoints_ = true;
        }
        c.markedDuplicate = fields.size() > duplicateField && upperTrimmed(fields[duplicateField]) == "D";
        c.line = line;
        // This needs the fields to be views into entry_.text: the difference of the pointers is
        // then the record's offset, and its length runs from the first field to the end of the
        // last, separators included.
        const char* start = fields.front().data();
        const char* end = fields.back().data() + fields.back().size();
        c.textStart = static_cast<std::uint32_t>(start - entry_.text.data());
        c.textLength = static_cast<std::uint32_t>(end - start);
        entry_.contacts.push_back(std::move(c));
    }

    // A score in the header goes before the sum of the points, even when it is 0. The sum is used
    // only if some record gave points, so that -1 still means nothing was claimed.
    void finish() { entry_.claimedScore = headerScore_ >= 0 ? headerScore_ : anyPoints_ ? pointsSum_ : -1; }

private:
    static bool named(std::string_view key, std::string_view name) { return compareNoCase(key, name) == 0; }

    Entry& entry_;
    long long headerScore_ = -1;
    long long pointsSum_ = 0;
    bool anyPoints_ = false;
};

bool endsWithNoCase(std::string_view text, std::string_view end)
{
    // The size is tested first, since the subtraction would wrap round for a text shorter than
    // end.
    return text.size() >= end.size() && compareNoCase(text.substr(text.size() - end.size()), end) == 0;
}

// A contest file's contacts as the records an EDI entry would hold, so that reports quote both
// kinds alike.
std::optional<Entry> readContestEntry(const std::string& path)
{
    ContestContext bare;
    contest log(bare);
    if (!log.open(path, false, -1))
        return std::nullopt;
    Entry entry;
    entry.path = path;
    entry.call = upperTrimmed(log.myCall);
    entry.locator = upperTrimmed(log.myLocator.loc);
    entry.band = bandOf(log.band);
    entry.contestName = log.contestName;
    entry.section = upperTrimmed(log.station.section);
    entry.claimedScore = log.scoreTotal;
    for (int i = 0; i < log.contactTotal(); ++i) {
        const log_contact& source = *log.contactAt(i);
        std::string_view call = source.callText;
        if (source.key == 0xFFFFFFFFu || trimBoth(call).empty() || (source.flags & cfDeleted))
            continue;
        EntryContact c;
        c.call = upperTrimmed(call);
        c.locator = upperTrimmed(std::string_view(source.locValue.loc));
        const std::string date = source.when.longDateText();
        c.minute = minuteOf(date, source.when.time);
        c.sentSerial = serialOf(source.serialSent);
        c.rcvdSerial = serialOf(source.serialRcvd);
        // An unscored contact claims 0 points here, not the -1 of an EDI record without points.
        c.claimedPoints = source.isScored() && source.score >= 0 ? source.score : 0;
        c.markedDuplicate = source.callParts.valRes == 24;
        const std::string record = date + ";" + source.when.time + ";" + c.call + ";" + trimBoth(source.serialSent) +
                                   ";" + trimBoth(source.serialRcvd) + ";" + c.locator;
        // The offset is taken before the record is added. Offsets stay right when the text grows
        // and moves, where views would not.
        c.textStart = static_cast<std::uint32_t>(entry.text.size());
        c.textLength = static_cast<std::uint32_t>(record.size());
        entry.text += record;
        // Contacts passed over above are counted too, so the number is the contact's place in the
        // contest file, from 1.
        c.line = i + 1;
        entry.contacts.push_back(std::move(c));
    }
    return entry;
}

} // namespace

Entry readEdiEntry(std::string path, std::string bytes)
{
    Entry entry;
    entry.path = std::move(path);
    // The bytes are moved into the entry before the reading, because the filler measures its
    // offsets from entry.text; filling it afterwards would leave them without meaning.
    entry.text = std::move(bytes);
    EntryFiller filler(entry);
    readEdi(entry.text, filler);
    filler.finish();
    return entry;
}

std::optional<Entry> readEntryFile(const std::string& path)
{
    std::optional<Entry> entry;
    if (endsWithNoCase(path, ".qzv")) {
        entry = readContestEntry(path);
    } else {
        std::string bytes;
        if (readImportSource(path, bytes))
            entry = readEdiEntry(path, std::move(bytes));
    }
    // The call is required of both kinds of file, as contacts in other logs are matched by it. The
    // reset makes the result empty, like that of a file that could not be read.
    if (entry && entry->call.empty()) {
        showMessage(path + ": no station call (PCall); entry left out");
        entry.reset();
    } else if (!entry) {
        showMessage(path + ": entry left out");
    }
    return entry;
}

std::vector<std::string> entryFiles(const std::vector<std::string>& paths)
{
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    for (const std::string& path : paths) {
        std::error_code error;
        // With an error code, a failed test counts as false rather than throwing, so a path that
        // cannot be looked at ends in the message below.
        if (fs::is_directory(path, error)) {
            std::vector<std::string> found;
            for (const fs::directory_entry& item : fs::directory_iterator(path, error)) {
                const std::string name = item.path().string();
                if (item.is_regular_file(error) && (endsWithNoCase(name, ".edi") || endsWithNoCase(name, ".qzv")))
                    found.push_back(name);
            }
            // A folder is listed in no set order, so its files are sorted to make the reading
            // order repeatable. They take the folder's place among the paths, and a file named
            // twice is listed twice.
            std::sort(found.begin(), found.end());
            files.insert(files.end(), found.begin(), found.end());
        } else if (fs::exists(path, error)) {
            files.push_back(path);
        } else {
            showMessage(path + ": no such file or folder");
        }
    }
    return files;
}
