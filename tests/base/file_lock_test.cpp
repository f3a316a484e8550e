/*
 * Exercises FileLock by letting two of them in one process compete for the same target. Shared
 * holders coexist, an exclusive one excludes the other, and busy() is expected only when a holder
 * is the reason for the refusal.
 */
#include "base/file_lock.h"
#include "support/temp_dir.h"

#include <cerrno>
#include <chrono>
#include <gtest/gtest.h>

namespace {

using std::chrono::milliseconds;

// flock locks belong to an open file, so two FileLocks in one process conflict as two
// processes would.
TEST(FileLock, ReadersShareAWriterIsAlone)
{
    TempDir dir;
    const std::string target = dir.file("c.qzv");
    struct Case {
        LockKind held;
        LockKind wanted;
        bool taken;
    };
    const Case cases[] = {
        {LockKind::shared, LockKind::shared, true},
        {LockKind::shared, LockKind::exclusive, false},
        {LockKind::exclusive, LockKind::shared, false},
        {LockKind::exclusive, LockKind::exclusive, false},
    };
    for (const Case& c : cases) {
        FileLock first, second;
        ASSERT_TRUE(first.take(target, c.held, milliseconds(0)));
        // The 50 ms cannot rescue a refused case, since this same thread releases first only
        // afterwards.
        EXPECT_EQ(second.take(target, c.wanted, milliseconds(50)), c.taken);
        EXPECT_EQ(second.busy(), !c.taken);
        first.release();
        // In the shared/shared case second already holds its lock, so this also takes again on a
        // FileLock that has one.
        EXPECT_TRUE(second.take(target, c.wanted, milliseconds(0))) << "free once the holder lets go";
    }
    EXPECT_EQ(lockFileName(target), dir.file(".c.qzv.lock"));
    EXPECT_EQ(beingWrittenText("c.qzv"), "c.qzv is being written by another process");
}

TEST(FileLock, AFolderThatCannotHoldTheLockFileIsAnErrorNotBusy)
{
    FileLock lock;
    EXPECT_FALSE(lock.take("/nonexistent-folder/c.qzv", LockKind::shared, milliseconds(0)));
    EXPECT_FALSE(lock.busy());
    EXPECT_EQ(lock.error(), ENOENT);
}

} // namespace
