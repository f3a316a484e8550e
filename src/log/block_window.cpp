/*
 * Serves single blocks from a 64 KiB window filled by pread, which leaves the handle's file
 * position alone. A block not wholly held discards the window and reads ahead from that block.
 */
#include "log/block_window.h"

#include "log/block_codec.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/types.h>
#include <unistd.h>

namespace {

constexpr std::size_t windowBytes = 256 * blockSize;

} // namespace

int BlockWindow::copy(int handle, int n, char* out)
{
    const long long offset = static_cast<long long>(n) * blockSize;
    // Neither the handle nor later writes are checked: held bytes are served until a miss or
    // release().
    const bool inside = bytes_ && offset >= first_ && offset + blockSize <= first_ + static_cast<long long>(held_);
    if (!inside) {
        if (!bytes_)
            bytes_ = std::make_unique<char[]>(windowBytes);
        first_ = offset;
        held_ = 0;
        while (held_ < windowBytes) {
            const ssize_t got = ::pread(handle, bytes_.get() + held_, windowBytes - held_,
                                        static_cast<off_t>(offset + static_cast<long long>(held_)));
            // Only a handle that cannot be read at an offset fails outright; others read short.
            if (got < 0 && held_ == 0 && (errno == EBADF || errno == ESPIPE || errno == EINVAL))
                return -1;
            // Zero means end of file; an error here just ends the window early.
            if (got <= 0)
                break;
            held_ += static_cast<std::size_t>(got);
        }
    }
    const std::size_t from = static_cast<std::size_t>(offset - first_);
    // After a refill from is 0, so a file ending 100 bytes into the block delivers 100.
    const std::size_t delivered = std::min<std::size_t>(blockSize, held_ - from);
    std::memcpy(out, bytes_.get() + from, delivered);
    return static_cast<int>(delivered);
}

void BlockWindow::release()
{
    bytes_.reset();
    held_ = 0;
}
