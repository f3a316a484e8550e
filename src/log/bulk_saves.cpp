#include "log/bulk_saves.h"

#include "base/messages.h"
#include "base/safe_file.h"
#include "log/block_codec.h"
#include "log/contacts.h"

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

void BulkSaves::begin(int handle, bool readOnly)
{
    if (mapped_ || handle < 0 || readOnly)
        return;
    struct stat status {};
    if (::fstat(handle, &status) != 0)
        return;
    void* span = ::mmap(nullptr, fileSpan, PROT_READ | PROT_WRITE, MAP_SHARED, handle, 0);
    if (span == MAP_FAILED)
        return;
    mapped_ = static_cast<char*>(span);
    room_ = 0;
    length_ = status.st_size;
}

bool BulkSaves::copy(int handle, int n, const char* bytes)
{
    if (!mapped_ || !roomFor(handle, n))
        return false;
    std::memcpy(mapped_ + static_cast<long long>(n) * blockSize, bytes, blockSize);
    return true;
}

void BulkSaves::reached(long long end)
{
    if (mapped_)
        length_ = std::max(length_, end);
}

bool BulkSaves::roomFor(int handle, int n)
{
    if (n < room_)
        return true;
    if (n < 0 || n > maxContactBlock)
        return false;
    const int room = std::min(n + roomStep, maxContactBlock + 1);
    // Reserved from the start, so no hole before the block is left to fill on a copy.
    if (::fallocate(handle, 0, 0, static_cast<off_t>(room) * blockSize) != 0)
        return false;
    room_ = room;
    return true;
}

bool BulkSaves::end(int handle, bool readOnly)
{
    bool flushed = true;
    if (mapped_) {
        ::munmap(mapped_, fileSpan);
        mapped_ = nullptr;
        // The room reserved ahead goes: the file ends where its blocks end.
        if (room_ > 0 && ::ftruncate(handle, static_cast<off_t>(length_)) != 0)
            flushed = false;
        room_ = 0;
    }
    if (handle >= 0 && !readOnly && ::fdatasync(handle) != 0)
        flushed = false;
    if (!flushed) {
        noteWriteFault(handle, errno); // for the writer that puts the file in place
        showMessage("bad reply from write!");
    }
    return flushed;
}
