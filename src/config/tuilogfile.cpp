/*
 * Writes time-stamped lines to the stream attached to one shared log, and drops them while none is
 * attached.
 */
#include "config/tuilogfile.h"

#include <ctime>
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
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    // A stamp such as "09:05:00 " takes nine characters and a NUL.
    char stamp[16];
    std::strftime(stamp, sizeof stamp, "%H:%M:%S ", &local);
    *stream_ << stamp << text << '\n';
    stream_->flush();
}

void traceLine(std::string_view text)
{
    traceLog().trace(text);
}
