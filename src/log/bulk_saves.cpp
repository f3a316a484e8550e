#include "log/bulk_saves.h"

#include "base/messages.h"
#include "base/safe_file.h"
#include "log/block_codec.h"

#include <cerrno>
#include <cstring>
#include <sys/types.h>
#include <unistd.h>

static_assert(blockSize == 256, "BulkSaves holds one block");

void BulkSaves::begin(int handle, bool readOnly)
{
    if (running() || handle < 0 || readOnly)
        return;
    handle_ = handle;
    held_ = false;
}

bool BulkSaves::copy(int handle, int n, const char* bytes)
{
    if (!running() || handle != handle_ || n != 0)
        return false;
    std::memcpy(header_.data(), bytes, blockSize);
    held_ = true;
    return true;
}

void BulkSaves::reached(long long)
{
    // Blocks are written plainly: the file reaches its own end, nothing is left to cut off.
}

bool BulkSaves::end(int handle, bool readOnly)
{
    bool flushed = true;
    if (running()) {
        if (held_)
            flushed = ::pwrite(handle_, header_.data(), blockSize, 0) == blockSize;
        handle_ = -1;
        held_ = false;
    }
    if (handle >= 0 && !readOnly && ::fdatasync(handle) != 0)
        flushed = false;
    if (!flushed) {
        noteWriteFault(handle, errno); // for the writer that puts the file in place
        showMessage("bad reply from write!");
    }
    return flushed;
}
