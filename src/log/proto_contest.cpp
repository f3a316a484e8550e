/*
 * Reads a log's blocks into the shared block buffer, straight from the file or through the
 * read-ahead window. Trouble shows in a message and in lastReadCount, not in the return value.
 * Writing a block and the step after a header write do nothing here and are left to derived logs.
 */
#include "log/proto_contest.h"

#include "base/messages.h"

#include <cerrno>
#include <sys/types.h>
#include <unistd.h>

int ProtoContest::readBlock(int n)
{
    char* bytes = block.bytes();
    int got = 0;
    if (readingAhead_) {
        got = window_.copy(fileHandle, n, bytes);
    } else {
        const off_t offset = static_cast<off_t>(n) * blockSize;
        while (got < blockSize) {
            const ssize_t r = ::pread(fileHandle, bytes + got, static_cast<size_t>(blockSize - got), offset + got);
            // Only a failure before any byte has arrived counts as a bad seek; a later error or
            // the end of the file leaves a short block.
            if (r < 0 && got == 0 && (errno == EBADF || errno == ESPIPE || errno == EINVAL))
                got = -1;
            if (r <= 0)
                break;
            got += static_cast<int>(r);
        }
    }
    if (got < 0) {
        showMessage("Bad seek reply on read");
        got = 0;
    }
    lastReadCount = got;
    if (got < blockSize)
        showMessage("Short read");
    bytes[blockSize] = '\0';
    if (n > highestBlock)
        highestBlock = n;
    return blockSize;
}

void ProtoContest::endReadAhead()
{
    readingAhead_ = false;
    window_.release();
}

int ProtoContest::writeBlock(int, int)
{
    return blockSize;
}

void ProtoContest::headerWritten(int)
{
}

void ProtoContest::setHome()
{
    ::setHome(*this, myLocator.loc);
}
