#pragma once
// What tells one state of a file from another without reading it: its device, inode, size and
// modification time. A writer that replaces the file (a rename) or writes into it changes the
// stamp, so a program that read the file can tell that what it holds is no longer the file.

#include <optional>
#include <string>
#include <sys/types.h>

struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNs = 0; // the modification time, in nanoseconds since the epoch

    bool operator==(const FileStamp&) const = default;
};

// The stamp of an open file, or of the file a path names (through symbolic links); none when
// it cannot be had.
std::optional<FileStamp> stampOf(int handle);
std::optional<FileStamp> stampOf(const std::string& path);
