/*
 * Checks how the application hands out numbered log slots and how it keeps the [CurrentContests]
 * section of Contest.ini in step with the open logs. The first group of tests opens logs or
 * assigns slots directly and reads the result back through theApp. The second starts the
 * application in a temporary working folder, closes logs and reads the section again. The tests
 * share the globals theApp and currentContest, so what is closed depends on which log is current
 * at that moment.
 */
#include "config/profile.h"
#include "support/log_fixture.h"

namespace {

using Strings = std::vector<std::string>;

class Slots : public LogTest {
protected:
    std::string contestFile(int i) { return writeFile("c" + std::to_string(i) + ".qzv", headerFields(0)); }
};

// A working folder with a settings file, and the application started in it.
class Recording : public ::testing::Test {
protected:
    Recording() : cwd(dir.path())
    {
        // Written before appStart, which fails without a settings file. Key 7 matches no open log,
        // so its disappearance shows when the section has been rewritten.
        dir.write("Contest.ini", "[General]\r\n[CurrentContests]\r\n7=stale.qzv\r\n");
        started = appStart();
    }
    ~Recording() override { appStop(); }

    std::string contestFile(int i)
    {
        std::string name = "c" + std::to_string(i) + ".qzv";
        dir.write(name, qzvBlock(headerFields(0)));
        return dir.file(name);
    }
    // The recorded contests as slot number=path, in file order.
    Strings recordedContests()
    {
        Strings lines;
        for (const std::string& key : getProfileKeys("CurrentContests"))
            lines.push_back(key + "=" + getProfileString("CurrentContests", key));
        return lines;
    }
    // Makes the log in slot index current and closes it.
    void closeSlot(int index)
    {
        // closeCurrent works on currentContest, so that is set first. The index counts from 0 and
        // must name an existing slot that holds a log, as nothing here checks it.
        currentContest = theApp->slots[static_cast<std::size_t>(index)]->contest;
        theApp->closeCurrent();
    }

    MessageRecorder messages;
    // Declared before cwd, which is built from its path; members are destroyed in reverse, so cwd
    // goes before the folder does.
    TempDir dir;
    ScopedWorkingDir cwd;
    bool started = false;
};

} // namespace

TEST_F(Slots, ElevenLogsFillTheTenSlotsAndAppendAnEleventh)
{
    for (int i = 1; i <= 11; ++i)
        ASSERT_NE(openCurrent(contestFile(i)), nullptr) << i;
    ASSERT_EQ(theApp->slots.size(), 11u);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(theApp->slots[static_cast<std::size_t>(i)]->number, i + 1);
        EXPECT_EQ(theApp->slots[static_cast<std::size_t>(i)]->contest->fileName,
                  dir.file("c" + std::to_string(i + 1) + ".qzv"));
    }
    // slotOf gives the index, not the number: the eleventh log has index 10 and number 11.
    EXPECT_EQ(theApp->slotOf(currentContest), 10);
    EXPECT_EQ(theApp->firstOpenContest(), theApp->slots[0]->contest);
}

TEST_F(Slots, ExplicitIndexes)
{
    contest a{context}, b{context}, c{context};
    EXPECT_TRUE(theApp->assignSlot(&a, 14));
    ASSERT_EQ(theApp->slots.size(), 15u);
    EXPECT_EQ(theApp->slots[14]->number, 15);
    EXPECT_EQ(theApp->slotOf(&a), 14);
    // The empty slots before index 14 are passed over.
    EXPECT_EQ(theApp->firstOpenContest(), &a);
    EXPECT_FALSE(theApp->assignSlot(&b, 14)); // taken: refused without a message
    EXPECT_TRUE(theApp->assignSlot(&b, 3));
    // Slot order decides, not the order of assignment: index 3 comes before index 14.
    EXPECT_EQ(theApp->firstOpenContest(), &b);
    // Slot numbers are bytes: no slot beyond number 255, and no other negative index.
    EXPECT_FALSE(theApp->assignSlot(&c, 255));
    EXPECT_FALSE(theApp->assignSlot(&c, -2));
    EXPECT_TRUE(theApp->assignSlot(&c, 254));
    EXPECT_EQ(theApp->slots.size(), 255u);
    EXPECT_EQ(theApp->slots[254]->number, 255);
    EXPECT_TRUE(messages.messages.empty());
    // The three contests are locals, so their slots are released before they go out of scope.
    for (const contest* log : {&a, &b, &c})
        theApp->releaseSlot(log);
    EXPECT_EQ(theApp->slotOf(&a), -1);
    EXPECT_EQ(theApp->firstOpenContest(), nullptr);
}

TEST_F(Slots, AFailedOpenLeavesThePreviousLogCurrent)
{
    contest* first = openCurrent(contestFile(1));
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(theApp->openLog(dir.file("missing.qzv"), false, false, true, -1));
    EXPECT_EQ(currentContest, first);
    EXPECT_EQ(theApp->slots[0]->contest, first);
    EXPECT_EQ(theApp->slots[1]->contest, nullptr);

    // An occupied explicit slot fails without a message.
    messages.messages.clear();
    EXPECT_FALSE(theApp->openLog(contestFile(2), false, false, true, 0));
    EXPECT_EQ(currentContest, first);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(Recording, ClosingARecordedLogRewritesTheSection)
{
    ASSERT_TRUE(started);
    // Index 2 stays empty, so the keys can be seen to follow the slot and not a running count.
    for (int index : {0, 1, 3})
        ASSERT_TRUE(theApp->openLog(contestFile(index), false, false, true, index));
    // Opening touches nothing.
    EXPECT_EQ(recordedContests(), Strings{"7=stale.qzv"});

    closeSlot(1);
    // Each key is the index plus one: index 0 gives 1 and index 3 gives 4, while the stale key 7
    // is gone.
    EXPECT_EQ(recordedContests(), (Strings{"1=" + dir.file("c0.qzv"), "4=" + dir.file("c3.qzv")}));

    // A log opened for writing (an import's first open) is not recorded.
    ASSERT_TRUE(theApp->openLog(contestFile(5), false, false, false, -1));
    theApp->closeCurrent();
    EXPECT_EQ(recordedContests().size(), 2u);

    closeSlot(0);
    closeSlot(3);
    EXPECT_TRUE(recordedContests().empty());
    EXPECT_NE(dir.read("Contest.ini").find("[CurrentContests]"), std::string::npos);
}

TEST_F(Recording, TheEleventhLogIsRecordedUnderKey11)
{
    ASSERT_TRUE(started);
    for (int i = 1; i <= 11; ++i)
        ASSERT_TRUE(theApp->openLog(contestFile(i), false, false, true, -1));
    closeSlot(0);
    Strings recorded = recordedContests();
    ASSERT_EQ(recorded.size(), 10u);
    // Closing the first log does not renumber the rest: c11.qzv stays at index 10, key 11.
    EXPECT_EQ(recorded.back(), "11=" + dir.file("c11.qzv"));
}

TEST(AppStart, FailsWithoutASettingsFile)
{
    MessageRecorder messages;
    TempDir dir;
    ScopedWorkingDir cwd(dir.path());
    EXPECT_FALSE(appStart());
    EXPECT_EQ(theApp, nullptr);
    EXPECT_FALSE(messages.messages.empty());
}
