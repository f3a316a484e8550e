#pragma once
// A file's bytes and modification time, to show that a command wrote nothing to it.

#include "support/temp_dir.h"

#include <filesystem>
#include <string>

struct FileSnapshot {
    std::string bytes;
    std::filesystem::file_time_type modified;

    explicit FileSnapshot(const std::filesystem::path& path)
        : bytes(fileBytes(path)), modified(std::filesystem::last_write_time(path))
    {
    }
    bool operator==(const FileSnapshot&) const = default;
};
