/*
 * Copies between two open descriptors with copy_file_range, and changes to a pread and write loop
 * when that call reports it cannot serve them. Both loops carry on after short copies and
 * interrupted calls, and leave the descriptors open.
 */
#include "base/file_copy.h"

#include "base/safe_file.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {

// The copy through the process, for file systems (or kernels) that cannot copy between files.
int copyThroughBuffer(int from, int to, off_t offset, off_t size)
{
    char buffer[1 << 16];
    while (offset < size) {
        const ssize_t read =
            ::pread(from, buffer, static_cast<size_t>(std::min<off_t>(size - offset, sizeof buffer)), offset);
        if (read < 0 && errno == EINTR)
            continue;
        // Reading nothing before size is reached means the source ended early, which errno would
        // not tell.
        if (read <= 0)
            return read < 0 ? errno : EIO;
        if (const int fault = writeAllAt(to, {buffer, static_cast<std::size_t>(read)}, offset))
            return fault;
        offset += read;
    }
    return 0;
}

} // namespace

int copyFileBytes(int from, int to, off_t size)
{
    off_t in = 0;
    off_t out = 0;
    while (in < size) {
        const ssize_t copied = ::copy_file_range(from, &in, to, &out, static_cast<size_t>(size - in), 0);
        if (copied < 0 && errno == EINTR)
            continue;
        // Both offsets have advanced equally, so in also says where the buffered copy resumes
        // writing.
        if (copied < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP))
            return copyThroughBuffer(from, to, in, size);
        if (copied <= 0)
            return copied < 0 ? errno : EIO;
    }
    return 0;
}
