#include "log/contact_editor.h"

#include "base/file_copy.h"
#include "base/messages.h"
#include "base/safe_file.h"
#include "log/contact_block.h"
#include "log/contest.h"
#include "log/contest_file_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

struct ContactEditor::Step {
    int blockNo = 0;          // the block it touched
    bool addition = false;    // the contact was added: undone, it leaves the contest
    std::string before;       // the block's bytes in the file before; empty when the file did not reach it
    std::string after;        // the block's bytes after
    long long sizeBefore = 0; // the file's size before
    long long sizeAfter = 0;  // and after
    int countBefore = 0;      // the contest's contactCount before
    int countAfter = 0;       // and after
    std::string text;         // "change of 013 G4ABC"
};

namespace {

// Named first, as the command line names a message's file: it is then not named twice.
std::string changedText(const std::string& path)
{
    return path + ": changed by another program since it was opened; open it again to change its contacts";
}

// Writes all of bytes at offset; false with the fault noted for the handle.
bool writeAt(int handle, std::string_view bytes, off_t offset)
{
    const int fault = writeAllAt(handle, bytes, offset);
    if (fault)
        noteWriteFault(handle, fault);
    return fault == 0;
}

off_t blockOffset(int blockNo)
{
    return static_cast<off_t>(blockNo) * blockSize;
}

// The contact's block as the contest file keeps it.
std::string encoded(const log_contact& contact)
{
    BlockBuffer& block = contact.owner->block;
    encodeContactBlock(block, contact, contact.blockNo);
    return std::string(block.bytes(), blockSize);
}

// Makes the contact what an open reads from its block's bytes, with no mark of an earlier
// scoring (a pass leaves those of a contact it skips); its key stays, as no edit moves a contact.
void decode(log_contact& contact, const std::string& bytes)
{
    const std::uint32_t key = contact.key;
    BlockBuffer& block = contact.owner->block;
    block.begin();
    std::memcpy(block.bytes(), bytes.data(), std::min<std::size_t>(bytes.size(), blockSize));
    decodeContactBlock(contact, block);
    contact.key = key;
    contact.district = nullptr;
    contact.country = nullptr;
    contact.multCount = 0;
    contact.valid = contact.newDistrict = contact.newCountry = contact.newSquare = false;
}

// After every change: the scores and marks of all contacts, and the serial the next one sends.
// A pass leaves the score of a contact it finds invalid as it was, so each contact starts from
// the score its block holds, as in an open of the file.
void rescore(contest& log, const std::vector<std::int32_t>& startScores)
{
    for (log_contact* entry : log.contacts)
        if (!entry->isBlank() && static_cast<std::size_t>(entry->blockNo) < startScores.size())
            entry->score = startScores[static_cast<std::size_t>(entry->blockNo)];
    log.rescoreAll();
    log.recountSerialsSent();
}

// The score each contact's block holds, by block number; the score in memory where the file
// cannot be read as it was opened (an edit is refused then). Read a run of blocks at a time,
// never mapped: another program may cut the file meanwhile.
std::vector<std::int32_t> storedScores(contest& log)
{
    std::vector<std::int32_t> scores(static_cast<std::size_t>(log.nextBlock) + 1, -1);
    for (log_contact* entry : log.contacts)
        if (!entry->isBlank())
            scores[static_cast<std::size_t>(entry->blockNo)] = entry->score;
    const int handle = ::open(log.fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return scores;
    if (const std::optional<FileStamp> found = stampOf(handle); found && found == log.fileStamp) {
        constexpr int run = 256;
        std::vector<char> bytes(run * blockSize);
        log.block.begin();
        for (int first = 0; first < log.nextBlock; first += run) {
            const ssize_t read = ::pread(handle, bytes.data(), bytes.size(), blockOffset(first));
            if (read <= 0)
                break;
            for (int i = 0; i < read / blockSize && first + i < log.nextBlock; ++i) {
                // The terminator after the block's bytes stays 0.
                std::memcpy(log.block.bytes(), bytes.data() + i * blockSize, blockSize);
                storedScore(log.block, first + i, scores[static_cast<std::size_t>(first + i)]);
            }
        }
    }
    ::close(handle);
    return scores;
}

// Makes the contact what the edit holds, as far as its block keeps it (fields cut, the call
// upper-cased): a later open reads that, and so that is what is scored.
void takeEdit(log_contact& contact, const contest_contact& edited)
{
    contact.copyFrom(edited);
    decode(contact, encoded(contact));
    if (!(contact.flags & cfManualScore))
        contact.score = -1; // scored afresh: a locator made invalid keeps no old distance
}

// An added contact joining the contest as its newest, or leaving it again.
void enterAddition(contest& log, log_contact& added, int count, const std::vector<std::int32_t>& startScores)
{
    log.contacts.insert(&added);
    log.nextBlock = added.blockNo + 1;
    log.contactCount = count;
    rescore(log, startScores);
}

void leaveAddition(contest& log, log_contact& added, int count, const std::vector<std::int32_t>& startScores)
{
    log.contacts.remove(&added);
    log.nextBlock = added.blockNo;
    log.contactCount = count;
    rescore(log, startScores);
}

} // namespace

ContactEditor::ContactEditor(contest& log) : log_(log), startScores_(storedScores(log))
{
}

std::int32_t& ContactEditor::startScore(int blockNo)
{
    if (static_cast<std::size_t>(blockNo) >= startScores_.size())
        startScores_.resize(static_cast<std::size_t>(blockNo) + 1, -1);
    return startScores_[static_cast<std::size_t>(blockNo)];
}

ContactEditor::~ContactEditor() = default;

bool ContactEditor::canUndo() const
{
    return !done_.empty();
}

bool ContactEditor::canRedo() const
{
    return !undone_.empty();
}

std::string ContactEditor::undoText() const
{
    return done_.empty() ? std::string() : done_.back().text;
}

std::string ContactEditor::redoText() const
{
    return undone_.empty() ? std::string() : undone_.back().text;
}

int ContactEditor::entryOfBlock(int blockNo) const
{
    for (int i = 0; i < log_.contactTotal(); ++i)
        if (log_.contactAt(i)->blockNo == blockNo)
            return i;
    return -1;
}

bool ContactEditor::write(int blockNo, const std::string& bytes, std::optional<long long> size, Step* fresh)
{
    const std::string& path = log_.fileName;
    ContestFileWriter writer(path);
    if (readStationDetails(path) != log_.station)
        writer.keepDetails(log_.station);
    std::optional<FileStamp> written;
    const bool committed = writer.build([&](int handle) {
        if (isReadOnlyFile(path)) {
            showMessage("File is Read Only");
            return false;
        }
        const int source = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (source < 0) {
            showMessage("Cannot read " + path + ": " + std::strerror(errno));
            return false;
        }
        const std::optional<FileStamp> found = stampOf(source);
        if (!found || !log_.fileStamp || *found != *log_.fileStamp) {
            ::close(source);
            showMessage(changedText(path));
            return false;
        }
        if (const int fault = copyFileBytes(source, handle, found->size)) {
            ::close(source);
            noteWriteFault(handle, fault);
            return true; // the writer reports it
        }
        if (fresh) {
            char was[blockSize];
            const ssize_t read = ::pread(source, was, blockSize, blockOffset(blockNo));
            fresh->before.assign(was, static_cast<std::size_t>(std::max<ssize_t>(read, 0)));
            fresh->sizeBefore = found->size;
            fresh->sizeAfter = std::max(found->size, blockOffset(blockNo + 1));
            size = fresh->sizeAfter;
        }
        ::close(source);
        log_.encodeHeader(log_.headerCount());
        if (!writeAt(handle, {log_.block.bytes(), blockSize}, 0) || !writeAt(handle, bytes, blockOffset(blockNo)))
            return true;
        if (::ftruncate(handle, *size) != 0) {
            noteWriteFault(handle, errno);
            return true;
        }
        // A rename keeps the file's inode and time: this is the stamp it has once in place.
        written = stampOf(handle);
        return true;
    });
    if (committed)
        log_.fileStamp = written;
    return committed;
}

template <class Change, class Save>
bool ContactEditor::amend(log_contact& contact, Change change, Save save)
{
    log_contact was(log_, contact.blockNo, FilledFromBlock{});
    was.copyFrom(contact);
    std::int32_t& start = startScore(contact.blockNo);
    const std::int32_t startWas = start;
    change(contact);
    start = contact.score;
    rescore(log_, startScores_);
    if (save())
        return true;
    start = startWas;
    contact.copyFrom(was);
    rescore(log_, startScores_);
    return false;
}

bool ContactEditor::change(int entry, const contest_contact& edited)
{
    if (entry < 0 || entry >= log_.contactTotal() || log_.contactAt(entry)->isBlank())
        return false;
    log_contact& contact = *log_.contactAt(entry);
    Step step;
    step.blockNo = contact.blockNo;
    step.countBefore = step.countAfter = log_.contactCount;
    const bool saved = amend(
        contact, [&](log_contact& changed) { takeEdit(changed, edited); },
        [&] {
            step.after = encoded(contact);
            return write(step.blockNo, step.after, std::nullopt, &step);
        });
    if (!saved)
        return false;
    startScore(step.blockNo) = contact.score; // as written
    step.text = "change of " + contact.serialSent + " " + contact.callText;
    record(std::move(step));
    return true;
}

int ContactEditor::add(const contest_contact& entry)
{
    if (log_.isFull()) {
        refuseFullFile();
        return -1;
    }
    const int blockNo = log_.nextBlock;
    if (log_.contacts.contains(keyOfBlock(blockNo))) {
        showMessage("Cannot add the contact: another contact of " + log_.fileName + " has the key of block " +
                    std::to_string(blockNo));
        return -1;
    }
    auto* added = new log_contact(log_);
    added->blockNo = blockNo;
    added->key = keyOfBlock(blockNo);
    takeEdit(*added, entry);
    Step step;
    step.blockNo = blockNo;
    step.addition = true;
    step.countBefore = log_.contactCount;
    step.countAfter = std::max(log_.contactCount, blockNo);
    startScore(blockNo) = added->score;
    enterAddition(log_, *added, step.countAfter, startScores_);
    step.after = encoded(*added);
    if (!write(blockNo, step.after, std::nullopt, &step)) {
        leaveAddition(log_, *added, step.countBefore, startScores_);
        delete added;
        return -1;
    }
    startScore(blockNo) = added->score; // as written
    step.text = "addition of " + added->serialSent + " " + added->callText;
    record(std::move(step));
    return entryOfBlock(blockNo);
}

void ContactEditor::record(Step step)
{
    lastBlock_ = step.blockNo;
    done_.push_back(std::move(step));
    undone_.clear();
}

bool ContactEditor::undo()
{
    return replay(done_, undone_, true);
}

bool ContactEditor::redo()
{
    return replay(undone_, done_, false);
}

bool ContactEditor::replay(std::vector<Step>& from, std::vector<Step>& to, bool backwards)
{
    if (from.empty() || !restore(from.back(), backwards))
        return false;
    lastBlock_ = from.back().blockNo;
    to.push_back(std::move(from.back()));
    from.pop_back();
    return true;
}

bool ContactEditor::restore(const Step& step, bool backwards)
{
    const std::string& bytes = backwards ? step.before : step.after;
    const long long size = backwards ? step.sizeBefore : step.sizeAfter;
    if (step.addition) {
        if (backwards) {
            log_contact* added = log_.contactAt(entryOfBlock(step.blockNo));
            leaveAddition(log_, *added, step.countBefore, startScores_);
            if (write(step.blockNo, bytes, size, nullptr)) {
                delete added; // made by add or redo, never in the store
                return true;
            }
            enterAddition(log_, *added, step.countAfter, startScores_);
            return false;
        }
        auto* added = new log_contact(log_, step.blockNo, FilledFromBlock{});
        added->key = keyOfBlock(step.blockNo);
        decode(*added, bytes);
        startScore(step.blockNo) = added->score;
        enterAddition(log_, *added, step.countAfter, startScores_);
        if (write(step.blockNo, bytes, size, nullptr))
            return true;
        leaveAddition(log_, *added, step.countBefore, startScores_);
        delete added;
        return false;
    }
    return amend(
        *log_.contactAt(entryOfBlock(step.blockNo)), [&](log_contact& contact) { decode(contact, bytes); },
        [&] { return write(step.blockNo, bytes, size, nullptr); });
}
