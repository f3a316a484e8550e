#include "exchange/export_writer.h"

#include <unistd.h>

namespace {
// Large enough that a long export takes few system calls, small enough to stay in the caches.
constexpr std::size_t writerChunk = 1 << 16;
} // namespace

long writer::writeBytes(std::string_view bytes)
{
    pending_ += bytes;
    if (pending_.size() >= writerChunk)
        flush();
    return long(bytes.size());
}

void writer::flush()
{
    std::string_view rest = pending_;
    while (!rest.empty()) {
        ssize_t n = ::write(handle, rest.data(), rest.size());
        if (n <= 0)
            break;
        rest.remove_prefix(std::size_t(n));
    }
    pending_.clear();
}

long writer::writeBuffer()
{
    return writeBytes(buffer.view()) + writeBytes("\r\n");
}

long writer::writeLine(std::string_view text)
{
    buffer.assign(text);
    return writeBuffer();
}

long writer::writeRule()
{
    buffer.fill('_', 80);
    return writeBuffer();
}

long writer::writeNewLine()
{
    return writeBytes("\r\n");
}

long writer::writePageBreak()
{
    return writeBytes("\f");
}
