// Where the program works: the current folder with its Contest.ini, a remembered folder, or the
// user's own folder under XDG_DATA_HOME with the default working set.

#include "session/default_working_set.h"
#include "session/working_folder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for a scope (unset with nullopt), restoring it afterwards.
class ScopedEnv {
public:
    // Only the pointer to the name is kept, so the name must outlive the object; the tests pass
    // string literals. The old value is copied before the change, because a later setenv may
    // invalidate what getenv returned.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            previous_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (previous_)
            setenv(name_, previous_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // A copy would restore the variable a second time, possibly after a later change.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> previous_;
};

// Members are destroyed in reverse order: the variable and the current folder are restored before
// the temporary folders go. Each test starts in the empty folder start, with data as the user's
// data folder.
class WorkingFolderTest : public ::testing::Test {
protected:
    TempDir start, data, other;
    ScopedWorkingDir cwd{start.path()};
    ScopedEnv xdg{"XDG_DATA_HOME", data.path().string()};
};

TEST_F(WorkingFolderTest, ContestIniInTheCurrentFolderWins)
{
    start.write("Contest.ini", "[427]\n");
    // Both folders have settings, so only the order of preference can decide between them.
    other.write("Contest.ini", "[427]\n");
    const WorkingFolder folder = settleWorkingFolder(other.path());
    EXPECT_EQ(folder.path, fs::current_path());
    EXPECT_TRUE(fs::equivalent(folder.path, start.path()));
    EXPECT_FALSE(folder.madeWorkingSet);
    EXPECT_FALSE(fs::exists(data.path() / "tavrin"));
}

TEST_F(WorkingFolderTest, ARememberedFolderWithSettingsComesNext)
{
    other.write("Contest.ini", "[427]\n");
    const WorkingFolder folder = settleWorkingFolder(other.path());
    EXPECT_TRUE(fs::equivalent(fs::current_path(), other.path()));
    EXPECT_FALSE(folder.madeWorkingSet);
}

TEST_F(WorkingFolderTest, OtherwiseTheUsersOwnFolderGetsTheWorkingSetOnce)
{
    const WorkingFolder first = settleWorkingFolder(other.path()); // remembered, but without settings
    const fs::path own = data.path() / "tavrin";
    EXPECT_TRUE(first.error.empty()) << first.error;
    EXPECT_TRUE(first.madeWorkingSet);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), own));
    for (const EmbeddedFile& file : defaultWorkingSet())
        EXPECT_EQ(fileBytes(own / file.name), file.bytes) << file.name;

    // What the user changed there stays; a second start, from elsewhere, writes nothing.
    std::ofstream(own / "Contest.ini", std::ios::trunc) << "[427]\nCall=G4XYZ\n";
    // The first call left the program in its own folder, where the Contest.ini would win as the
    // current folder's. Going back to start makes the second call find that folder by way of
    // XDG_DATA_HOME.
    fs::current_path(start.path());
    const WorkingFolder second = settleWorkingFolder({});
    EXPECT_FALSE(second.madeWorkingSet);
    EXPECT_EQ(fileBytes(own / "Contest.ini"), "[427]\nCall=G4XYZ\n");
}

TEST_F(WorkingFolderTest, WithoutXdgDataHomeTheFolderIsUnderHome)
{
    const ScopedEnv unset("XDG_DATA_HOME", std::nullopt);
    const ScopedEnv home("HOME", other.path().string());
    EXPECT_EQ(userWorkingFolder(), other.path() / ".local" / "share" / "tavrin");
    // A relative XDG_DATA_HOME is ignored, as if it were unset. The three variables are restored
    // in reverse order, so the fixture's value comes back last.
    const ScopedEnv notAbsolute("XDG_DATA_HOME", "relative/data");
    EXPECT_EQ(userWorkingFolder(), other.path() / ".local" / "share" / "tavrin");
}

TEST_F(WorkingFolderTest, AFolderThatCannotBeMadeIsAnErrorAndTheCurrentFolderStays)
{
    // A plain file occupies the name, so the folder cannot be created.
    data.write("tavrin", "a file, not a folder");
    const WorkingFolder folder = settleWorkingFolder({});
    EXPECT_TRUE(folder.path.empty());
    EXPECT_NE(folder.error.find("tavrin"), std::string::npos) << folder.error;
    EXPECT_TRUE(fs::equivalent(fs::current_path(), start.path()));
}

} // namespace
