/*
 * Checks the writing of files so that a failure leaves the earlier contents intact, and the
 * opening of input files without being caught by folders or pipes. A write either replaces the
 * whole target or changes nothing, and leaves no temporary file behind. With SafeFile the order is
 * open, write through the handle, then commit, whose result tells whether the text arrived.
 * Failures come back as errno values.
 */
#include "base/input_file.h"
#include "base/safe_file.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Counts links as entries and does not descend into folders, so a leftover temporary file beside
// the target shows up.
std::size_t entriesIn(const fs::path& dir)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

} // namespace

TEST(SafeFile, ACompleteWriteReplacesTheTargetAndKeepsItsPermissions)
{
    TempDir dir;
    dir.write("out.txt", "old text");
    fs::permissions(dir.file("out.txt"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("out.txt", dir.path() / "link.txt");
    // Starts at -1 so that the 0 below proves success sets it.
    int error = -1;
    ASSERT_TRUE(writeFileSafely(dir.file("link.txt"), "new text", error));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(dir.read("out.txt"), "new text");
    EXPECT_TRUE(fs::is_symlink(dir.path() / "link.txt")) << "the link stays a link";
    EXPECT_EQ(fs::status(dir.file("out.txt")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entriesIn(dir.path()), 2u) << "no temporary file is left";
}

TEST(SafeFile, AWriteThatFailsPartWayLeavesTheTargetAsItWas)
{
    struct Case {
        const char* name;
        bool exists;
    };
    for (const Case& c : {Case{"existing", true}, Case{"new", false}}) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string earlier(3000, 'e');
        if (c.exists)
            dir.write("out.txt", earlier);
        int error = 0;
        {
            // The limit covers only the write under test. The 3000 bytes were stored before it,
            // and the 10000 new ones cross 4096 part way, which gives EFBIG.
            FileSizeLimit disk(4096);
            EXPECT_FALSE(writeFileSafely(dir.file("out.txt"), std::string(10000, 'n'), error));
        }
        EXPECT_EQ(error, EFBIG);
        EXPECT_EQ(fs::exists(dir.file("out.txt")), c.exists);
        if (c.exists) {
            EXPECT_EQ(dir.read("out.txt"), earlier);
        }
        EXPECT_EQ(entriesIn(dir.path()), c.exists ? 1u : 0u) << "the temporary file is removed";
    }
}

TEST(SafeFile, ADeviceIsWrittenInPlaceAndNeverDeleted)
{
    // Renaming a temporary file over a device would put a plain file in its place; the loop at the
    // end checks that both are still character devices.
    SafeFile sink("/dev/null");
    ASSERT_TRUE(sink.open());
    EXPECT_TRUE(writeAll(sink.handle(), "text"));
    EXPECT_TRUE(sink.commit());

    SafeFile full("/dev/full");
    ASSERT_TRUE(full.open());
    EXPECT_FALSE(writeAll(full.handle(), "text"));
    // commit() must fail after a failed write and keep that write's error for error() and
    // reason().
    EXPECT_FALSE(full.commit());
    EXPECT_EQ(full.error(), ENOSPC);
    EXPECT_EQ(full.reason(), "No space left on device");
    for (const char* device : {"/dev/null", "/dev/full"})
        EXPECT_TRUE(fs::is_character_file(device)) << device;
}

TEST(InputFile, OnlyRegularFilesAreReadAndAFifoIsNeverWaitedOn)
{
    TempDir dir;
    dir.write("plain.txt", "bytes");
    fs::create_directory(dir.path() / "folder");
    // Nothing ever writes to this pipe, so an ordinary blocking open for reading would hang the
    // test.
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
    struct Case {
        const char* name;
        InputFault fault;
        const char* bytes;
    };
    const Case cases[] = {
        {"plain.txt", InputFault::none, "bytes"},
        {"absent.txt", InputFault::missing, ""},
        {"folder", InputFault::notRegular, ""},
        {"pipe", InputFault::notRegular, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes;
        int error = 0;
        EXPECT_EQ(readInputFile(dir.file(c.name), bytes, error), c.fault);
        EXPECT_EQ(bytes, c.bytes);
        for (bool forWriting : {false, true}) {
            // Left unset on purpose of the check: openInputFile has to fill it on every path,
            // success included.
            InputFault fault;
            int handle = openInputFile(dir.file(c.name), forWriting, fault, error);
            EXPECT_EQ(fault, c.fault);
            EXPECT_EQ(handle >= 0, c.fault == InputFault::none);
            // An open handle belongs to the caller.
            if (handle >= 0)
                ::close(handle);
        }
    }
}
