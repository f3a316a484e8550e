/*
 * Opens regular files only and reads them whole into a string type of the caller's choice.
 * readNamedInput calls readInputFile, which opens through openInputFile; faults travel back up the
 * same way as a code and an errno, and only readNamedInput turns them into a message.
 */
#include "base/input_file.h"

#include "base/messages.h"
#include "base/source_bytes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The caller owns the returned handle and must close it; on -1, fault holds the reason.
int openInputFile(const std::string& path, bool forWriting, InputFault& fault, int& error)
{
    fault = InputFault::none;
    error = 0;
    // Without O_NONBLOCK opening a FIFO would wait for a writer.
    int handle = ::open(path.c_str(), (forWriting ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) {
        // Saved at once, because the stat below may overwrite errno.
        error = errno;
        struct stat status {};
        // A directory opened for writing fails with EISDIR: say what it is instead.
        if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            fault = InputFault::notRegular;
        else
            fault = error == ENOENT || error == ENOTDIR ? InputFault::missing : InputFault::unreadable;
        return -1;
    }
    // The open handle is examined rather than the path, which could name another file by now.
    struct stat status {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        // error stays 0 here, so callers must go by fault.
        fault = InputFault::notRegular;
        return -1;
    }
    ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
    return handle;
}

template <class String>
InputFault readInputFile(const std::string& path, String& bytes, int& error)
{
    bytes.clear();
    InputFault fault;
    int handle = openInputFile(path, false, fault, error);
    if (handle < 0)
        return fault;
    // Sized once from the file's length and read straight into place; a file that grows while
    // it is read is read on to its end all the same.
    struct stat status {};
    std::size_t size = ::fstat(handle, &status) == 0 && status.st_size > 0 ? std::size_t(status.st_size) : 0;
    std::size_t filled = 0;
    // The spare byte lets the read that finds the end run without doubling the buffer: a 100-byte
    // file fills 100 of 101 bytes, then a read into the last one returns 0. It also keeps the size
    // above zero, so doubling always makes room.
    bytes.resize(size + 1);
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(bytes.size() * 2);
        ssize_t n = ::read(handle, bytes.data() + filled, bytes.size() - filled);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = errno;
            ::close(handle);
            // What was read before the failure stays in bytes, without the unused room.
            bytes.resize(filled);
            return InputFault::unreadable;
        }
        if (n == 0)
            break;
        filled += std::size_t(n);
    }
    bytes.resize(filled);
    ::close(handle);
    return InputFault::none;
}

std::string notRegularFileText(const std::string& path)
{
    return path + " is not a regular file";
}

template <class String>
bool readNamedInput(const std::string& path, const std::string& description, String& bytes)
{
    int error = 0;
    InputFault fault = readInputFile(path, bytes, error);
    if (fault == InputFault::none)
        return true;
    // A missing file gets this text alone; the other faults add their reason.
    std::string text = "Failed to open " + description + " (" + path + ")";
    if (fault == InputFault::notRegular)
        text += ": " + notRegularFileText(path);
    else if (fault == InputFault::unreadable)
        text += ": " + std::string(std::strerror(error));
    showMessage(text);
    return false;
}

// The template bodies are in this source file, so each string type that callers use needs its own
// instantiation here.
template InputFault readInputFile(const std::string&, std::string&, int&);
template InputFault readInputFile(const std::string&, std::pmr::string&, int&);
template InputFault readInputFile(const std::string&, SourceBytes&, int&);
template bool readNamedInput(const std::string&, const std::string&, std::string&);
template bool readNamedInput(const std::string&, const std::string&, std::pmr::string&);
template bool readNamedInput(const std::string&, const std::string&, SourceBytes&);
