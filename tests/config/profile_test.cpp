/*
 * Tests the profile functions, which work on one open settings file shared by the whole process
 * and fall back on defaults where it has no entry. openProfile has to succeed before a setting can
 * reach the file; changes then wait in memory until flushProfile or closeProfile writes them. The
 * fixture makes a fresh folder the working directory, so the bare name Contest.ini means the
 * test's own file.
 */
#include "config/profile.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

// A working directory holding "Contest.ini", with the profile closed again at the end.
class ProfileTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so a pending write still finds the folder and working
    // directory in place. Without it the shared profile would stay open into the next test.
    void TearDown() override { closeProfile(); }
    void open(const std::string& text)
    {
        dir.write("Contest.ini", text);
        // A failed ASSERT returns from open alone; the calling test goes on.
        ASSERT_TRUE(openProfile("Contest.ini"));
    }
    TempDir dir;
    ScopedWorkingDir cwd{dir.path()};
    MessageRecorder recorder;
};

TEST_F(ProfileTest, StartUpFailsOnAMissingOrSectionlessFile)
{
    EXPECT_FALSE(openProfile("Contest.ini"));
    EXPECT_EQ(profileFile(), nullptr);

    const std::string comments = "; settings go here\n\n";
    dir.write("Contest.ini", comments);
    EXPECT_FALSE(openProfile("Contest.ini"));
    EXPECT_EQ(profileFile(), nullptr);
    EXPECT_EQ(dir.read("Contest.ini"), comments);

    EXPECT_EQ(recorder.messages, (std::vector<std::string>{
                                     "Initialisation file \"Contest.ini\" not found.",
                                     "Initialisation file \"Contest.ini\" invalid (no sections).",
                                 }));
}

TEST_F(ProfileTest, StringsComeFromTheFileOrTheirDefaults)
{
    const std::string longValue(300, 'x');
    open("[General]\nCall=G0ABC\nOperator=\n[Multipliers]\ntlc=IO80\n[Long]\nv=" + longValue + "\n");
    EXPECT_EQ(getProfileString("general", "call", "none"), "G0ABC");
    // An empty value is still a value, so the default isn't used.
    EXPECT_EQ(getProfileString("General", "Operator", "none"), "");
    EXPECT_EQ(getProfileString("General", "Missing", "none"), "none");
    EXPECT_EQ(getProfileString("Absent", "Call", "none"), "none");
    EXPECT_EQ(getProfileString("Long", "v"), longValue.substr(0, 254));

    // An entry carries its own section, key and default: peTLC finds tlc under Multipliers, and
    // peEditor, absent from the file, gives "edit".
    EXPECT_EQ(getProfileEntry(peCall), "G0ABC");
    EXPECT_EQ(getProfileEntry(peTLC), "IO80");
    EXPECT_EQ(getProfileEntry(peEditor), "edit");
    EXPECT_EQ(getProfileEntry(peKeyerModule), "kxmodule.dll");
    EXPECT_EQ(getProfileEntry(peLocation), "");
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(ProfileTest, BoolIsSetByAnyNonZeroValue)
{
    open("[Multipliers]\nEU=0\nAS=2\nAF=junk\n");
    // The call returns the number and sets flag when it isn't 0. AF=junk reads as 0, so it gives
    // false although the default is true; the default counts just for OC, which is absent.
    struct Case {
        const char* key;
        bool def;
        int value;
        bool flag;
    } cases[] = {
        {"EU", true, 0, false}, {"AS", false, 2, true},  {"AF", true, 0, false},
        {"OC", true, 1, true},  {"OC", false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Starts as the opposite of the expected flag, so a call that left it untouched would
        // fail.
        bool flag = !c.flag;
        EXPECT_EQ(getProfileBool("Multipliers", c.key, flag, c.def), c.value);
        EXPECT_EQ(flag, c.flag);
    }
}

TEST_F(ProfileTest, WrittenSettingsReachTheFileOnFlushOrClose)
{
    open("[CurrentContests]\n1=a.qzv\n2=b.qzv\n[427]\ntemplate=t.427\n");
    EXPECT_EQ(getProfileKeys("CurrentContests"), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(getProfileKeys("Nothing").empty());

    // Clearing keeps the header, so the new key lands in the section's old place ahead of [427].
    clearProfileSection("CurrentContests");
    EXPECT_TRUE(getProfileKeys("CurrentContests").empty());
    writeProfileString("CurrentContests", "3", "c.qzv");
    flushProfile();
    EXPECT_EQ(dir.read("Contest.ini"), "[CurrentContests]\n3=c.qzv\n[427]\ntemplate=t.427\n") << "its own line ends";

    // No flush follows these two changes; closeProfile has to save them.
    clearProfileSection("CurrentContests");
    writeProfileString("427", "template", std::nullopt);
    closeProfile();
    EXPECT_EQ(profileFile(), nullptr);
    EXPECT_EQ(dir.read("Contest.ini"), "[CurrentContests]\n[427]\n");
}

TEST_F(ProfileTest, AccessorsWithoutAnOpenProfileGiveDefaults)
{
    bool flag = false;
    EXPECT_EQ(getProfileBool("Multipliers", "EU", flag, true), 1);
    EXPECT_TRUE(flag);
    EXPECT_EQ(getProfileEntry(peEditor), "edit");
    EXPECT_TRUE(getProfileKeys("CurrentContests").empty());
    // With no profile open, the write and the flush must not create a file.
    writeProfileString("S", "k", "v");
    flushProfile();
    EXPECT_FALSE(std::filesystem::exists(dir.file("Contest.ini")));
}

} // namespace
