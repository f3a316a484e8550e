/*
 * Forwards bytes and flushes to another stream's buffer and remembers the reason of the first
 * failure. Writes arrive through xsputn or overflow and flushes through sync; finish flushes once
 * more before it hands the stored error over.
 */
#include "cli/checked_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

void CheckedOutput::fail()
{
    // A stream that refuses without a system error (a closed one) still lost the output.
    if (error_ == 0)
        error_ = errno != 0 ? errno : EIO;
}

std::streamsize CheckedOutput::xsputn(const char* bytes, std::streamsize count)
{
    // Cleared first, so that fail cannot pick up a reason left by some earlier call.
    errno = 0;
    const std::streamsize written = target_.sputn(bytes, count);
    if (written != count)
        fail();
    return written;
}

CheckedOutput::int_type CheckedOutput::overflow(int_type c)
{
    // An eof argument carries no character and only asks for a flush; not_eof then gives a value
    // that does not read as failure.
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return sync() == 0 ? traits_type::not_eof(c) : traits_type::eof();
    errno = 0;
    if (traits_type::eq_int_type(target_.sputc(traits_type::to_char_type(c)), traits_type::eof())) {
        fail();
        return traits_type::eof();
    }
    return c;
}

int CheckedOutput::sync()
{
    errno = 0;
    if (target_.pubsync() != 0) {
        fail();
        return -1;
    }
    return 0;
}

int CheckedOutput::finish()
{
    sync();
    return error_;
}

std::string writeErrorText(int error)
{
    return std::string("tavrin-cli: write error: ") + std::strerror(error);
}

int closeStandardOutput(int status)
{
    // Asked before fclose, after which the stream may no longer be used.
    const bool reported = std::ferror(stdout) != 0;
    errno = 0;
    if (std::fclose(stdout) == 0 || reported)
        return status;
    std::cerr << writeErrorText(errno != 0 ? errno : EIO) << '\n';
    return 1;
}
