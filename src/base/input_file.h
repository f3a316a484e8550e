#pragma once
// Opening the files the program reads. Only regular files are read: a directory, a FIFO or a
// device is refused at once, and a FIFO is never waited on.

#include <memory_resource>
#include <string>

enum class InputFault {
    none,       // opened (and, for readInputFile, read whole)
    missing,    // no such file
    notRegular, // a directory, FIFO, device or socket
    unreadable, // there but could not be opened or read (no permission, a read error); errno in error
};

// Opens path for reading, or for reading and writing with forWriting; the descriptor, or -1
// with fault (and error, an errno) set. Never blocks on a FIFO.
int openInputFile(const std::string& path, bool forWriting, InputFault& fault, int& error);

// The whole of a regular file into bytes: a std::string, a std::pmr::string whose memory
// comes from where its reader wants it, or SourceBytes (base/source_bytes.h).
template <class String>
InputFault readInputFile(const std::string& path, String& bytes, int& error);

// readInputFile with a message on failure: "Failed to open <description> (<path>)", followed
// by ": " and the reason when the file exists but is not a regular file or cannot be read.
template <class String>
bool readNamedInput(const std::string& path, const std::string& description, String& bytes);

// The sentence that names a file refused for not being a regular file.
std::string notRegularFileText(const std::string& path);
