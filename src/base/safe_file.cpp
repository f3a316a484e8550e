#include "base/safe_file.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::mutex faultsLock;
std::map<int, int>& faults()
{
    static std::map<int, int> byHandle;
    return byHandle;
}

// A name in the target's folder that no other writer picks: process id and a counter.
std::string temporaryName(const std::string& target)
{
    static std::atomic<unsigned> counter{0};
    return target + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

// The file a path names, through any symbolic links, so that the link stays a link.
std::string resolvedPath(const std::string& path)
{
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real)
        return path;
    std::string resolved = real;
    std::free(real);
    return resolved;
}

} // namespace

void noteWriteFault(int handle, int error)
{
    std::lock_guard lock(faultsLock);
    faults().emplace(handle, error);
}

int takeWriteFault(int handle)
{
    std::lock_guard lock(faultsLock);
    auto found = faults().find(handle);
    if (found == faults().end())
        return 0;
    int error = found->second;
    faults().erase(found);
    return error;
}

bool writeAll(int handle, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t n = ::write(handle, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            noteWriteFault(handle, errno);
            return false;
        }
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

SafeFile::SafeFile(std::string path) : path_(resolvedPath(path)) {}

SafeFile::~SafeFile()
{
    abandon();
}

bool SafeFile::fail(int error)
{
    if (error_ == 0)
        error_ = error;
    abandon();
    return false;
}

bool SafeFile::open()
{
    struct stat target {};
    bool exists = ::stat(path_.c_str(), &target) == 0;
    if (exists && !S_ISREG(target.st_mode)) {
        handle_ = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
        if (handle_ < 0)
            return fail(errno);
    } else {
        temporary_ = temporaryName(path_);
        handle_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (handle_ < 0) {
            temporary_.clear();
            return fail(errno);
        }
        // The new file takes the place of the old one, so it takes its permissions too.
        if (exists && ::fchmod(handle_, target.st_mode & 07777) != 0)
            return fail(errno);
    }
    takeWriteFault(handle_); // a fault left by an earlier user of the number is not ours
    return true;
}

bool SafeFile::commit()
{
    if (handle_ < 0)
        return fail(error_ ? error_ : EBADF);
    if (int fault = takeWriteFault(handle_))
        return fail(fault);
    if (!temporary_.empty() && ::fsync(handle_) != 0)
        return fail(errno);
    int closing = ::close(handle_);
    handle_ = -1;
    if (closing != 0)
        return fail(errno);
    if (!temporary_.empty()) {
        if (::rename(temporary_.c_str(), path_.c_str()) != 0)
            return fail(errno);
        temporary_.clear();
    }
    return true;
}

void SafeFile::abandon()
{
    if (handle_ >= 0) {
        takeWriteFault(handle_);
        ::close(handle_);
        handle_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

std::string SafeFile::reason() const
{
    return std::strerror(error_);
}

bool writeFileSafely(const std::string& path, std::string_view bytes, int& error)
{
    SafeFile file(path);
    if (file.open()) {
        writeAll(file.handle(), bytes); // a failure is noted for commit
        file.commit();
    }
    error = file.error();
    return error == 0;
}
