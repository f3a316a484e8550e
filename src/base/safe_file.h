#pragma once
// Writing files so that a failure never leaves a file cut off or reports success. A regular
// file (or a new name) is written as a new temporary file in the same folder, flushed to disk
// and renamed over the target only when complete; on any failure the temporary file goes and
// whatever was at the target stays as it was. A target that exists and is not a regular file
// (a device, a FIFO) is written in place and never deleted or renamed over.
// The temporary file is ".NAME.tmp-PID-N" beside the target; one left by a run that was killed
// (its process gone) is removed by the next write of the same target.

#include <string>
#include <string_view>

class SafeFile {
public:
    explicit SafeFile(std::string path);
    // Abandons the file unless it was committed.
    ~SafeFile();
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    // Creates the temporary file (or opens the device); false with error() set.
    bool open();
    // The descriptor to write to while open; -1 otherwise.
    int handle() const { return handle_; }
    // For a writer that makes the file itself: settles temporaryPath(), which the writer
    // then creates exclusively, and arranges its removal as open does. Not for a target that
    // exists and is not a regular file; false with error() set then.
    bool reserveName();
    const std::string& temporaryPath() const { return temporary_; }
    // Checks the writes made through the handle (see noteWriteFault), flushes, closes and puts
    // the file in place (a file made after reserveName is opened again to flush it). False with error() set; the target
    // is untouched then.
    bool commit();
    // Closes and removes the temporary file; the target is untouched.
    void abandon();

    // The errno of the first failure; 0 when none.
    int error() const { return error_; }
    // The platform's description of error().
    std::string reason() const;
    const std::string& path() const { return path_; }

private:
    bool fail(int error);
    void chooseTemporary();

    std::string path_;      // where the file ends up (symbolic links followed)
    std::string temporary_; // the temporary file; empty when writing in place
    int handle_ = -1;
    int error_ = 0;
    int targetMode_ = -1; // permissions of the file replaced; -1 when there is none
};

// Removes the temporary files of target's earlier writers whose processes are gone.
void removeStaleTemporaries(const std::string& target);
// True when path exists and its owner may not write it: such a file is never replaced.
bool isReadOnlyFile(const std::string& path);

// "Failed to write PATH: REASON", what every failed write of a file says; error is an errno
// (0 for a failure without one).
std::string failedWriteText(const std::string& path, int error);

// Writes all bytes to a descriptor, going on after short writes; false with errno set (and
// the fault noted for the descriptor) when a write fails.
bool writeAll(int handle, std::string_view bytes);
// Writes all bytes at offset, the descriptor's own offset left alone, going on after short
// writes and interrupts. 0, or the errno of the failure (EIO for a write that wrote nothing).
int writeAllAt(int handle, std::string_view bytes, long long offset);

// Writers that cannot return a failure through their callers note it against their
// descriptor; SafeFile::commit takes it. The first fault of a descriptor is kept.
void noteWriteFault(int handle, int error);
// The fault noted for a descriptor (an errno), which is then forgotten; 0 when none.
int takeWriteFault(int handle);

// The whole of a file written through a SafeFile; false with error set to the errno.
bool writeFileSafely(const std::string& path, std::string_view bytes, int& error);
