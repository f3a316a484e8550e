#include "log/proto_contest.h"

#include "base/messages.h"

#include <sys/types.h>
#include <unistd.h>

int ProtoContest::readBlock(int n)
{
    off_t offset = static_cast<off_t>(n) * blockSize;
    if (lseek(fileHandle, offset, SEEK_SET) != offset)
        showMessage("Bad seek reply on read");
    char* bytes = block.bytes();
    int got = 0;
    while (got < blockSize) {
        ssize_t r = ::read(fileHandle, bytes + got, static_cast<size_t>(blockSize - got));
        if (r <= 0)
            break;
        got += static_cast<int>(r);
    }
    lastReadCount = got;
    if (got < blockSize)
        showMessage("Short read");
    bytes[blockSize] = '\0';
    if (n > highestBlock)
        highestBlock = n;
    return blockSize;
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
