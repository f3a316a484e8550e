/*
 * Writes whole blocks through an O_DIRECT handle from an aligned buffer that the object owns. The
 * constructor turns the mode on once its checks pass; flags_ keeps the earlier flags and is also
 * the on/off state that writeBlocks tests. A refusal ends direct writing for the object's
 * lifetime, and bytes past the returned count are left to the caller.
 */
#include "exchange/direct_output.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The capacity is rounded down to whole blocks: 10000 becomes 8192, and anything under 4096
// becomes 0, which leaves direct writes off.
DirectOutput::DirectOutput(int handle, std::size_t capacity) : handle_(handle), capacity_(capacity / block * block)
{
    struct stat status {};
    if (capacity_ == 0 || ::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode))
        return;
    const off_t at = ::lseek(handle, 0, SEEK_CUR);
    const int flags = ::fcntl(handle, F_GETFL);
    if (at < 0 || at % off_t(block) != 0 || flags < 0 || (flags & O_APPEND))
        return;
    if (::fcntl(handle, F_SETFL, flags | O_DIRECT) != 0)
        return;
    flags_ = flags;
    aligned_ = static_cast<char*>(std::aligned_alloc(block, capacity_));
    if (!aligned_)
        stop();
}

DirectOutput::~DirectOutput()
{
    stop();
    std::free(aligned_);
}

void DirectOutput::stop()
{
    if (flags_ >= 0)
        ::fcntl(handle_, F_SETFL, flags_);
    // Makes a second call harmless, as when the destructor runs after a refusal.
    flags_ = -1;
}

std::size_t DirectOutput::writeBlocks(std::string_view bytes)
{
    std::size_t written = 0;
    while (flags_ >= 0 && bytes.size() - written >= block) {
        const std::size_t count = std::min((bytes.size() - written) / block * block, capacity_);
        std::memcpy(aligned_, bytes.data() + written, count);
        std::size_t done = 0;
        while (done < count) {
            const ssize_t n = ::write(handle_, aligned_ + done, count - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0 || std::size_t(n) % block != 0) {
                // Refused, or a piece that leaves the offset off a block: the rest goes the ordinary way.
                stop();
                // A positive n is already in the file, so it is counted; otherwise the caller
                // would write those bytes twice.
                return written + done + (n > 0 ? std::size_t(n) : 0);
            }
            done += std::size_t(n);
        }
        written += count;
    }
    return written;
}
