#pragma once
// What the fuzz targets share: messages kept quiet, a failed property stops the run with its
// reason, and the input bytes put into a file for the readers that open files themselves.

#include "base/file_lock.h"
#include "base/messages.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace fuzz {

// Messages are expected on bad input and are not shown; installed once for the whole run.
inline void quietMessages()
{
    static SilentMessageSink sink;
    static ScopedMessageSink scope(sink);
}

// Stops the run (a finding) when a property does not hold.
inline void check(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

inline std::string_view text(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// A name in the temporary folder that no other fuzzing process uses: stem, the process id,
// then suffix.
inline std::filesystem::path tempPath(const char* stem, const char* suffix = "")
{
    return std::filesystem::temp_directory_path() / (std::string(stem) + "_" + std::to_string(getpid()) + suffix);
}

// Removes a contest file of the run together with the lock file that opening it left beside it,
// so that a long run does not fill the temporary folder with locks.
inline void removeContestFile(const std::string& path)
{
    std::remove(path.c_str());
    std::remove(lockFileName(path).c_str());
}

// The input written to a file of this process in the temporary folder, removed at the scope's
// end (with its lock file, for the readers that open it as a contest). The name ends in
// extension, which the readers may look at.
class InputFile {
public:
    InputFile(const char* stem, const char* extension, const std::uint8_t* data, std::size_t size)
        : path_(tempPath(stem, extension).string())
    {
        std::FILE* out = std::fopen(path_.c_str(), "wb");
        check(out != nullptr, "cannot create the input file");
        check(size == 0 || std::fwrite(data, 1, size, out) == size, "cannot write the input file");
        check(std::fclose(out) == 0, "cannot write the input file");
    }
    ~InputFile() { removeContestFile(path_); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace fuzz
