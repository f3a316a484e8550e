#pragma once
// Diagnostic lines, each stamped "hh:nn:ss ". The trace goes nowhere until a stream is
// attached, so tracing costs nothing and never fails.

#include <iosfwd>
#include <string_view>

class TUILogFile {
public:
    // Null detaches; the stream is not owned.
    void attach(std::ostream* stream) { stream_ = stream; }
    std::ostream* stream() const { return stream_; }
    void trace(std::string_view text);

private:
    std::ostream* stream_ = nullptr;
};

TUILogFile& traceLog();

void traceLine(std::string_view text);
