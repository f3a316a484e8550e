// Block writes and the pre-extension of the contest file.

#include "base/messages.h"
#include "base/safe_file.h"
#include "log/contest.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// The whole of a contest file, blocks 0 to maxContactBlock.
constexpr std::size_t fileSpan = static_cast<std::size_t>(maxContactBlock + 1) * blockSize;
// Room is reserved a mebibyte at a time: few calls, and little to cut off at the end.
constexpr int roomStep = 4096;

} // namespace

int contest::writeBlock(int handle, int n)
{
    if (handle < 0)
        return blockSize;
    if (leadingNumber(block.bytes()) != n)
        showMessage("Invalid block number for write!!");
    const long long offset = static_cast<long long>(n) * blockSize;
    ssize_t written = blockSize;
    if (handle == fileHandle && mappedFile && roomFor(n)) {
        std::memcpy(mappedFile + offset, block.bytes(), blockSize);
    } else {
        // One call that writes at the block's place.
        written = ::pwrite(handle, block.bytes(), blockSize, static_cast<off_t>(offset));
        if (written != blockSize) {
            // A copy target's writer learns of it through the handle's fault.
            noteWriteFault(handle, written < 0 ? errno : ENOSPC);
            showMessage("bad reply from write!");
        }
    }
    if (handle == fileHandle) {
        if (mappedFile && written > 0)
            bulkLength = std::max(bulkLength, offset + written);
        if (n > highestBlock) {
            highestBlock = n;
            needsExtension = true;
        }
    }
    return static_cast<int>(written);
}

bool contest::roomFor(int n)
{
    if (n < mappedRoom)
        return true;
    if (n < 0 || n > maxContactBlock)
        return false;
    const int room = std::min(n + roomStep, maxContactBlock + 1);
    // Reserved from the start, so no hole before the block is left to fill on a copy.
    if (::fallocate(fileHandle, 0, 0, static_cast<off_t>(room) * blockSize) != 0)
        return false;
    mappedRoom = room;
    return true;
}

void contest::beginBulkSaves()
{
    if (mappedFile || fileHandle < 0 || readOnly)
        return;
    struct stat status {};
    if (::fstat(fileHandle, &status) != 0)
        return;
    void* span = ::mmap(nullptr, fileSpan, PROT_READ | PROT_WRITE, MAP_SHARED, fileHandle, 0);
    // Without the mapping every block is written as ever.
    if (span == MAP_FAILED)
        return;
    mappedFile = static_cast<char*>(span);
    mappedRoom = 0;
    bulkLength = status.st_size;
}

bool contest::endBulkSaves()
{
    bool flushed = true;
    if (mappedFile) {
        ::munmap(mappedFile, fileSpan);
        mappedFile = nullptr;
        // The room reserved ahead goes: the file ends where its blocks end.
        if (mappedRoom > 0 && ::ftruncate(fileHandle, static_cast<off_t>(bulkLength)) != 0)
            flushed = false;
        mappedRoom = 0;
    }
    if (fileHandle >= 0 && !readOnly && ::fdatasync(fileHandle) != 0)
        flushed = false;
    if (!flushed) {
        noteWriteFault(fileHandle, errno); // for the writer that puts the file in place
        showMessage("bad reply from write!");
    }
    return flushed;
}

bool contest::extendFile()
{
    needsExtension = false;
    off_t size = lseek(fileHandle, 0, SEEK_END);
    if (size < 0) {
        showMessage("Bad seek reply on extend seek");
        return true;
    }
    if (size < static_cast<off_t>(highestBlock + 10) * blockSize) {
        static const char zeros[10 * blockSize] = {};
        if (::write(fileHandle, zeros, sizeof zeros) != static_cast<ssize_t>(sizeof zeros))
            showMessage("bad reply from extension write!");
    }
    return true;
}

void contest::closeFile()
{
    if (mappedFile)
        endBulkSaves();
    if (fileHandle != -1)
        ::close(fileHandle);
    fileHandle = -1;
}
