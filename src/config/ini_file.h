#pragma once
// A settings file of "[section]" headers and key=value lines, held in memory in file order
// so that writing it back keeps comments, blank lines and the order of everything.
// Every access first checks the file on disk and reads it again when it changed.

#include "config/chain.h"

#include <optional>
#include <string>
#include <string_view>

// Absent (std::nullopt) arguments select the listing, delete and flush forms of the accessors.
using OptText = std::optional<std::string_view>;

class INI_File;
class INI_Section;

// One line of a section: key=value, or (named false, name "??") any other line kept as value.
class INI_Entry : public NameChain {
public:
    INI_Entry(INI_Section& section, OptText key, bool named);

    // Takes a changed value (exact comparison) and marks the file modified.
    void setValue(std::string_view text);

    bool named;
    std::string value;

private:
    INI_Section& section_;
};

class INI_Section : public NameChain {
public:
    INI_Section(INI_File& file, OptText name, bool hasHeader);

    INI_File& file() const { return file_; }
    INI_Entry* findEntry(OptText key) const { return static_cast<INI_Entry*>(entries.find(key)); }

    NameChain_base entries; // the section's INI_Entry links
    bool hasHeader;

private:
    INI_File& file_;
};

// Whatever of the file's status tells an outside change: identity, size and times.
struct FileStatus {
    unsigned long long device = 0, inode = 0;
    long long size = 0;
    long long modifiedSeconds = 0, modifiedNanos = 0;
    long long changedSeconds = 0, changedNanos = 0;
    bool operator==(const FileStatus&) const = default;
};

class INI_File : public NameChain_base {
public:
    explicit INI_File(std::string fileName);
    // Writes pending changes back, then drops the memory copy.
    ~INI_File() override;

    // Reads the file if it was not read yet or changed on disk; true only when it was read
    // now and held at least one section header.
    bool refresh();
    // True when the status differs from the one last recorded or cannot be obtained.
    bool changedOnDisk();
    // True when there was nothing to write or the file was written.
    bool flush();

    // With a key: the value (or the default) cut to size - 1 characters; returns its length,
    // or 0 when the section is absent. Without a key: the section's keys, each followed by a
    // NUL, then one more NUL; returns the bytes used.
    int getString(OptText section, OptText key, std::string_view def, std::string& out, int size);
    int getInt(OptText section, OptText key, int def);
    // With a value: sets it, adding section and entry as needed. Without a value: deletes the
    // key. Without a key: empties the section. All three absent: flushes and returns false.
    bool writeString(OptText section, OptText key, OptText value);

    INI_Section* findSection(OptText name) const { return static_cast<INI_Section*>(find(name)); }

    bool loaded = false;
    bool modified = false;
    bool doNotWrite = true;
    std::string lineEnd = "\r\n"; // as the file read had them, so a write keeps them
    FileStatus fileStatus;
    std::string fileName;

private:
    void readLines(const std::string& text);
};
