#pragma once

#include "base/line_buffer.h"

#include <string>
#include <string_view>

// Writes the lines of a text export to an open low-level file handle, which it does not own.
// Lines are collected and written in large pieces: on flush(), when enough has gathered, and
// at the end of the writer's life; so two writers on one handle must not be alive and writing
// at the same time. A failed write is noted against the handle (base/safe_file.h), where the
// export's SafeFile finds it; what is written after it is dropped.
struct writer {
    int handle;
    LineBuffer buffer; // where a line is built before writeBuffer

    explicit writer(int fileHandle) : handle(fileHandle) { pending_.reserve(chunk + reserve); }
    ~writer() { flush(); }
    writer(const writer&) = delete;
    writer& operator=(const writer&) = delete;

    // The text in the buffer followed by CR LF.
    long writeBuffer();
    long writeLine(std::string_view text);
    // 80 underscores as one line.
    long writeRule();
    long writeNewLine();
    // One form feed, no line end.
    long writePageBreak();
    // Bytes as they are, line ends included.
    long writeBytes(std::string_view bytes);
    // Writes what has gathered.
    void flush();

    // The output gathered and not yet written, for a writer that builds its records straight
    // into it; recordDone() after each record writes it out once enough has gathered.
    std::string& text() { return pending_; }
    void recordDone()
    {
        if (pending_.size() >= chunk)
            flush();
    }

private:
    // Large enough that a long export takes few system calls and the file system takes its pages
    // in large pieces, small enough to stay in the caches.
    static constexpr std::size_t chunk = 1 << 18;
    // Room past a chunk for the record that fills it, so that the output is never copied to grow.
    static constexpr std::size_t reserve = 1 << 12;

    std::string pending_;
    bool failed_ = false;
};
