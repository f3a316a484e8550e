/*
 * Gathers a text export's bytes in memory and hands them to the file handle in large pieces; the
 * line and page methods all end in writeBytes.
 */
#include "exchange/export_writer.h"

#include "base/safe_file.h"

long writer::writeBytes(std::string_view bytes)
{
    pending_ += bytes;
    recordDone();
    return long(bytes.size());
}

void writer::flush()
{
    if (!failed_ && !pending_.empty())
        failed_ = !writeAll(handle, pending_);
    // Cleared after a failure too, so dropped output does not pile up in memory.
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
