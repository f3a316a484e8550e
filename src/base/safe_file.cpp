#include "base/safe_file.h"

#include "base/signal_cleanup.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::mutex faultsLock;
std::map<int, int>& faults()
{
    static std::map<int, int> byHandle;
    return byHandle;
}

// Where a target's temporary files go, split so that a folder scan can recognise them.
struct TemporaryPrefix {
    std::string folder; // with its closing slash; empty for the working folder
    std::string name;   // ".NAME.tmp-"
};

TemporaryPrefix temporaryPrefix(const std::string& target)
{
    const std::size_t slash = target.rfind('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    return {target.substr(0, start), "." + target.substr(start) + ".tmp-"};
}

// A name in the target's folder that no other writer picks: process id and a counter.
std::string temporaryName(const std::string& target)
{
    static std::atomic<unsigned> counter{0};
    TemporaryPrefix prefix = temporaryPrefix(target);
    return prefix.folder + prefix.name + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

// The folder holding path, for the flush that makes a rename in it durable.
void syncFolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return;
    ::fsync(handle); // the file itself is on disk; a folder that cannot be flushed loses nothing more
    ::close(handle);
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

bool isReadOnlyFile(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && !(status.st_mode & S_IWUSR);
}

void noteWriteFault(int handle, int error)
{
    std::lock_guard lock(faultsLock);
    // A short write sets no errno: it still counts as a fault.
    faults().emplace(handle, error != 0 ? error : EIO);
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

int writeAllAt(int handle, std::string_view bytes, long long offset)
{
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(handle, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        bytes.remove_prefix(std::size_t(n));
        offset += n;
    }
    return 0;
}

SafeFile::SafeFile(std::string path) : path_(resolvedPath(path))
{
}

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

void SafeFile::chooseTemporary()
{
    removeStaleTemporaries(path_);
    temporary_ = temporaryName(path_);
    removeOnSignal(temporary_);
}

bool SafeFile::reserveName()
{
    struct stat target {};
    if (::stat(path_.c_str(), &target) == 0) {
        if (!S_ISREG(target.st_mode))
            return fail(EINVAL);
        targetMode_ = static_cast<int>(target.st_mode & 07777);
    }
    chooseTemporary();
    return true;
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
        chooseTemporary();
        handle_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (handle_ < 0) {
            forgetOnSignal(temporary_);
            temporary_.clear();
            return fail(errno);
        }
        if (exists)
            targetMode_ = static_cast<int>(target.st_mode & 07777);
    }
    takeWriteFault(handle_); // a fault left by an earlier user of the number is not ours
    return true;
}

bool SafeFile::commit()
{
    // A file its writer made after reserveName is opened again here for the flush.
    if (handle_ < 0 && !temporary_.empty() && error_ == 0) {
        handle_ = ::open(temporary_.c_str(), O_RDONLY | O_CLOEXEC);
        if (handle_ < 0)
            return fail(errno);
    }
    if (handle_ < 0)
        return fail(error_ ? error_ : EBADF);
    if (int fault = takeWriteFault(handle_))
        return fail(fault);
    // The new file takes the place of the old one, so it takes its permissions too.
    if (!temporary_.empty() && targetMode_ >= 0 && ::fchmod(handle_, static_cast<mode_t>(targetMode_)) != 0)
        return fail(errno);
    if (!temporary_.empty() && ::fsync(handle_) != 0)
        return fail(errno);
    int closing = ::close(handle_);
    handle_ = -1;
    if (closing != 0)
        return fail(errno);
    if (!temporary_.empty()) {
        if (::rename(temporary_.c_str(), path_.c_str()) != 0)
            return fail(errno);
        forgetOnSignal(temporary_);
        temporary_.clear();
        syncFolderOf(path_);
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
        forgetOnSignal(temporary_);
        temporary_.clear();
    }
}

void removeStaleTemporaries(const std::string& target)
{
    const TemporaryPrefix prefix = temporaryPrefix(target);
    DIR* folder = ::opendir(prefix.folder.empty() ? "." : prefix.folder.c_str());
    if (!folder)
        return;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name.compare(0, prefix.name.size(), prefix.name) != 0)
            continue;
        char* end = nullptr;
        const long pid = std::strtol(name.c_str() + prefix.name.size(), &end, 10);
        if (pid <= 0 || *end != '-')
            continue;
        // Only a writer that no longer runs has left its file behind for good.
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            ::unlink((prefix.folder + name).c_str());
    }
    ::closedir(folder);
}

std::string SafeFile::reason() const
{
    return std::strerror(error_);
}

std::string failedWriteText(const std::string& path, int error)
{
    return "Failed to write " + path + ": " + std::strerror(error != 0 ? error : EIO);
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
