#include "log/contest.h"

#include "base/file_lock.h"
#include "base/input_file.h"
#include "base/leading_number.h"
#include "base/messages.h"
#include "base/safe_file.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Contact blocks the file holds: its whole blocks after the header, less the zero blocks that
// extension leaves at its end. The header's count is checked against it.
int contactBlocksHeld(int handle)
{
    struct stat status {};
    if (::fstat(handle, &status) != 0)
        return 0;
    int blocks = static_cast<int>(std::min<long long>(status.st_size / blockSize - 1, maxContactBlock));
    char bytes[blockSize];
    for (; blocks > 0; --blocks) {
        if (::pread(handle, bytes, blockSize, static_cast<off_t>(blocks) * blockSize) != blockSize)
            continue;
        if (std::any_of(bytes, bytes + blockSize, [](char byte) { return byte != 0; }))
            break;
    }
    return std::max(blocks, 0);
}

} // namespace

contest::contest(ContestContext& program) : context(program)
{
}

contest::~contest()
{
    for (log_contact* entry : contacts)
        if (!entry->inStore)
            delete entry;
    contacts.clear();
    closeFile();
}

bool contest::takeSlot(int index)
{
    if (!context.takeSlot(*this, index))
        return false;
    slotIndex = index;
    return true;
}

bool contest::open(const std::string& path, bool create, int index)
{
    if (!takeSlot(index))
        return false;
    if (context.holdsFileElsewhere(*this, path)) {
        showMessage("File " + path + " is already open!");
        return false;
    }
    fileName = path;

    if (create) {
        fileHandle = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL, 0666);
        if (fileHandle < 0) {
            showMessage("Failed to create file " + path + ": " + std::strerror(errno));
            return false;
        }
    } else {
        // A writer replacing the file holds its lock: reading now would see neither contest
        // whole. A folder where no lock file can be made is read without one.
        FileLock reading;
        if (!reading.take(path, LockKind::shared) && reading.busy()) {
            showMessage(beingWrittenText(path));
            return false;
        }
        if (isReadOnlyFile(path))
            readOnly = true;
        if (!openContestFile(path, !readOnly))
            return false;
        if (!readHeader())
            return false;
        station = readStationDetails(path);
        setHome();
        readContacts();
        if (readOnly)
            closeFile();
    }

    addBlankEntry();
    writeHeader();
    startRescore();
    isOpen = true;
    return true;
}

namespace {

// A message has room for this many block numbers; the rest are counted.
constexpr std::size_t listedBlocks = 10;

// One message for all the blocks that carry another block's number: a file of zeroed blocks
// would otherwise give one for every block.
void reportDamagedBlocks(const std::vector<int>& damaged)
{
    if (damaged.empty())
        return;
    if (damaged.size() == 1) {
        showMessage("Invalid block number in contact block " + std::to_string(damaged.front()));
        return;
    }
    std::string text = "Invalid block number in " + std::to_string(damaged.size()) + " contact blocks:";
    for (std::size_t i = 0; i < damaged.size() && i < listedBlocks; ++i)
        text += (i == 0 ? " " : ", ") + std::to_string(damaged[i]);
    if (damaged.size() > listedBlocks)
        text += " and " + std::to_string(damaged.size() - listedBlocks) + " more";
    showMessage(text);
}

} // namespace

bool contest::openContestFile(const std::string& path, bool forWriting)
{
    InputFault fault;
    int error = 0;
    fileHandle = openInputFile(path, forWriting, fault, error);
    if (fileHandle >= 0) {
        fileStamp = stampOf(fileHandle);
        return true;
    }
    std::string reason = fault == InputFault::notRegular ? notRegularFileText(path) : std::strerror(error);
    showMessage(std::string("Failed to open contest file") + ": " + reason + "\n");
    return false;
}

void contest::noteSerialSent(const log_contact& entry)
{
    if (const long serial = leadingNumber(entry.serialSent); serial > maxSerialSent)
        maxSerialSent = static_cast<int>(serial);
}

void contest::recountSerialsSent()
{
    maxSerialSent = 0;
    for (const log_contact* entry : contacts)
        noteSerialSent(*entry);
}

void contest::addBlankEntry()
{
    auto* blank = new log_contact(*this, true, false);
    if (!contacts.insert(blank))
        delete blank;
}

bool contest::readContacts()
{
    isList = false;
    contactsRead = 0;
    const int held = contactBlocksHeld(fileHandle);
    // Keys hold the block number in their upper 16 bits, so no file holds more contacts.
    int count = std::clamp(contactCount, 0, maxContactBlock);
    std::vector<int> damaged;
    contacts.reserve(contacts.size() + static_cast<std::size_t>(count) + 1); // the blank entry follows
    readOnes_.reserve(static_cast<std::size_t>(count));
    beginReadAhead();
    for (int n = 1; n <= count; ++n) {
        log_contact& entry = readOnes_.emplace(*this, n, FilledFromBlock{});
        entry.inStore = true;
        if (!entry.load()) {
            readOnes_.dropLast();
            damaged.push_back(n);
            // Past the end of the file every later block would fail the same way.
            if (lastReadCount < blockSize)
                break;
            continue; // a damaged block hides none of the contacts after it
        }
        // The blank entry's key is reserved: such a contact takes the key of its block.
        if (entry.key == blankKey)
            entry.key = keyOfBlock(entry.blockNo);
        if (!contacts.insert(&entry)) {
            readOnes_.dropLast();
            continue;
        }
        ++contactsRead;
        noteSerialSent(entry);
    }
    endReadAhead();
    reportDamagedBlocks(damaged);
    // A count that the file's length contradicts (or no count at all) is not believed: the
    // contacts announced are what the file holds, so the open reports the ones it did not read.
    if (contactCount < held)
        contactCount = held;
    // Every block the header claims or the file holds stays claimed, read or not, so that no
    // save writes over a contact this open could not read.
    nextBlock = std::max(count, held) + 1;
    return true;
}

log_contact* contest::bestDxContact()
{
    log_contact* best = nullptr;
    for (log_contact* entry : contacts) {
        if (!entry->isScored() || entry->callParts.valRes != CS_OK)
            continue;
        if (!best || entry->score > best->score)
            best = entry;
    }
    return best;
}
