// Block writes and the pre-extension of the contest file.

#include "base/leading_number.h"
#include "base/messages.h"
#include "base/safe_file.h"
#include "log/contest.h"

#include <cerrno>
#include <sys/types.h>
#include <unistd.h>

// Returns the bytes written, so callers take blockSize as success. A negative handle reports that
// too, without writing anything.
int contest::writeBlock(int handle, int n)
{
    if (handle < 0)
        return blockSize;
    if (leadingNumber(block.bytes()) != n)
        showMessage("Invalid block number for write!!");
    const long long offset = static_cast<long long>(n) * blockSize;
    ssize_t written = blockSize;
    // Bulk saving is tried for the contest's own file alone. When it takes the block, written
    // keeps its initial blockSize.
    if (!(handle == fileHandle && bulk_.copy(handle, n, block.bytes()))) {
        // One call that writes at the block's place.
        written = ::pwrite(handle, block.bytes(), blockSize, static_cast<off_t>(offset));
        // A short write sets no errno, so it is reported as ENOSPC.
        if (written != blockSize) {
            // A copy target's writer learns of it through the handle's fault.
            const int error = written < 0 ? errno : ENOSPC;
            noteWriteFault(handle, error);
            showMessage(failedWriteText(handle == fileHandle ? fileName : "the contest's copy", error));
        }
    }
    if (handle == fileHandle) {
        if (written > 0)
            bulk_.reached(offset + written);
        // Rewriting an older block needs no extension. A new highest block sets the flag, which
        // continueRescore acts on.
        if (n > highestBlock) {
            highestBlock = n;
            needsExtension = true;
        }
    }
    return static_cast<int>(written);
}

void contest::beginBulkSaves()
{
    bulk_.begin(fileHandle, readOnly);
}

bool contest::endBulkSaves()
{
    return bulk_.end(fileHandle, readOnly, fileName);
}

bool contest::extendFile()
{
    needsExtension = false;
    off_t size = lseek(fileHandle, 0, SEEK_END);
    if (size < 0) {
        showMessage("Bad seek reply on extend seek");
        return true;
    }
    // With highestBlock 20, a file shorter than 30 blocks gets ten zero blocks. They land at its
    // end because the lseek above left the position there.
    if (size < static_cast<off_t>(highestBlock + 10) * blockSize) {
        static const char zeros[10 * blockSize] = {};
        if (::write(fileHandle, zeros, sizeof zeros) != static_cast<ssize_t>(sizeof zeros))
            showMessage("bad reply from extension write!");
    }
    return true;
}

void contest::closeFile()
{
    // Bulk saving has to end first, while fileHandle is still open for it.
    if (bulk_.running())
        endBulkSaves();
    if (fileHandle != -1)
        ::close(fileHandle);
    // With -1 here, a second call cannot close a descriptor number that has since been reused.
    fileHandle = -1;
}
