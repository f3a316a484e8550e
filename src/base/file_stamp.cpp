/*
 * Makes stamps from file status, through one conversion for handles and paths, so both ways give
 * equal stamps for the same unchanged file.
 */
#include "base/file_stamp.h"

#include <sys/stat.h>

namespace {

FileStamp stampFrom(const struct stat& status)
{
    // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005.
    return {status.st_dev, status.st_ino, status.st_size,
            static_cast<long long>(status.st_mtim.tv_sec) * 1000000000LL + status.st_mtim.tv_nsec};
}

} // namespace

std::optional<FileStamp> stampOf(int handle)
{
    struct stat status {};
    if (::fstat(handle, &status) != 0)
        return std::nullopt;
    return stampFrom(status);
}

std::optional<FileStamp> stampOf(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return stampFrom(status);
}
