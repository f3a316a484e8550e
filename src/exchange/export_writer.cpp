#include "exchange/export_writer.h"

#include "base/safe_file.h"

long writer::writeBytes(std::string_view bytes)
{
    pending_ += bytes;
    recordDone();
    return long(bytes.size());
}

void writer::flushBlocks()
{
    if (!direct_ && !failed_)
        direct_ = std::make_unique<DirectOutput>(handle, pending_.capacity());
    if (!failed_) {
        const std::size_t written = direct_->writeBlocks(pending_);
        pending_.erase(0, written);
    }
    if (pending_.size() >= chunk)
        flush();
}

void writer::flush()
{
    // The offset after the rest is seldom at a block boundary: the next chunk starts anew. A
    // handle that refused direct writes is not asked again.
    if (direct_ && direct_->active())
        direct_.reset();
    if (!failed_ && !pending_.empty())
        failed_ = !writeAll(handle, pending_);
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
