/*
 * Writes time-stamped lines to the stream attached to one shared log, built on first use, and
 * flushes after each.
 */
#include "config/trace_log.h"

#include "base/local_time.h"

#include <ostream>

TUILogFile& traceLog()
{
    static TUILogFile log;
    return log;
}

void TUILogFile::trace(std::string_view text)
{
    if (!stream_)
        return;
    *stream_ << formatLocalNow("%H:%M:%S ") << text << '\n';
    stream_->flush();
}

void traceLine(std::string_view text)
{
    traceLog().trace(text);
}
