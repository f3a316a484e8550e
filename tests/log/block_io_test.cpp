/*
 * Checks how a contest's 256-byte blocks reach a file and come back, and how the file grows ahead
 * of the writes. The tests put numbered blocks into the contest's one buffer and send them through
 * its own handle, through a second file's handle or through none. They then compare the bytes on
 * disk, the highest block seen, the extension flag and the recorded messages. Reads land in the
 * same buffer the writes were built in, so a test refills it with begin() before reading, to tell
 * fresh bytes from leftovers.
 */
#include "support/log_fixture.h"

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace {

class BlockIo : public LogTest {
protected:
    // A contest whose own handle is a file of the given number of zero blocks.
    void openBlocks(int blocks)
    {
        log.closeFile();
        dir.write("blocks.qzv", std::string(static_cast<std::size_t>(blocks) * 256, '\0'));
        log.fileHandle = ::open(dir.file("blocks.qzv").c_str(), O_RDWR);
        // A fatal gtest assertion needs a function returning void, and it leaves only this helper,
        // not the test that called it.
        ASSERT_GE(log.fileHandle, 0);
    }
    std::uintmax_t fileBlocks() { return std::filesystem::file_size(dir.file("blocks.qzv")) / 256; }

    // Builds a block carrying number n and writes it through handle.
    int writeNumbered(int handle, int n, int numberInBlock)
    {
        log.block.begin();
        log.block.cursor = 0;
        // The number is the block's first field, which writeBlock compares with n; giving two
        // different values provokes the mismatch message.
        log.block.putNumber(numberInBlock);
        log.block.putField("payload");
        log.block.end();
        return log.writeBlock(handle, n);
    }

    contest log{context};
};

} // namespace

TEST_F(BlockIo, WriteThroughNoHandleIsASilentNoOp)
{
    // The result is still a full 256, so a caller cannot tell from it that nothing was stored.
    EXPECT_EQ(writeNumbered(-1, 3, 3), 256);
    EXPECT_EQ(log.highestBlock, -1);
    EXPECT_FALSE(log.needsExtension);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(BlockIo, WriteThenReadRoundTripsAndTracksTheHighestBlock)
{
    openBlocks(1);
    // The file holds only block 0, so block 2 goes to offset 512, past the present end.
    EXPECT_EQ(writeNumbered(log.fileHandle, 2, 2), 256);
    EXPECT_EQ(log.highestBlock, 2);
    EXPECT_TRUE(log.needsExtension);

    log.block.begin();
    EXPECT_EQ(log.readBlock(2), 256);
    log.block.cursor = 0;
    std::string text;
    log.block.getField(text, 5);
    EXPECT_EQ(text, "2");
    log.block.getField(text, 10);
    EXPECT_EQ(text, "payload");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(BlockIo, AMismatchedBlockNumberIsReportedButWritten)
{
    openBlocks(4);
    EXPECT_EQ(writeNumbered(log.fileHandle, 3, 7), 256);
    EXPECT_EQ(messages.messages, std::vector<std::string>{"Invalid block number for write!!"});
    // Byte 3 * 256 holds the 7: the position comes from the argument, not from the number inside
    // the block.
    EXPECT_EQ(dir.read("blocks.qzv").substr(3 * 256, 2), std::string("7\0", 2));
}

TEST_F(BlockIo, WritesToACopyTargetLeaveTheOwnFileState)
{
    openBlocks(1);
    dir.write("copy.qzv", "");
    int copy = ::open(dir.file("copy.qzv").c_str(), O_RDWR);
    ASSERT_GE(copy, 0);
    writeNumbered(copy, 5, 5);
    ::close(copy);
    EXPECT_EQ(log.highestBlock, -1);
    EXPECT_FALSE(log.needsExtension);
    // Block 5 in an empty file ends at byte 6 * 256; blocks 0 to 4 before it read as zeros.
    EXPECT_EQ(dir.read("copy.qzv").size(), 6u * 256);
}

TEST_F(BlockIo, ReadingPastTheEndIsAShortReadThatLeavesTheFillBytes)
{
    openBlocks(1);
    log.block.begin();
    EXPECT_EQ(log.readBlock(4), 256);
    EXPECT_EQ(messages.messages, std::vector<std::string>{"Short read"});
    EXPECT_EQ(std::string(log.block.bytes(), 256), std::string(256, '#'));
    EXPECT_EQ(log.block.bytes()[256], '\0');
    // A read raises the highest block too, even one that found no data.
    EXPECT_EQ(log.highestBlock, 4);
}

TEST_F(BlockIo, ReadingWithoutAFileReportsTheSeekAndTheShortRead)
{
    log.block.begin();
    log.readBlock(0);
    // The failed seek does not end the call; the read is still tried and adds its own message.
    EXPECT_EQ(messages.messages, (std::vector<std::string>{"Bad seek reply on read", "Short read"}));
}

TEST_F(BlockIo, TheFileGrowsTenBlocksAtATime)
{
    openBlocks(2);
    log.highestBlock = 1;
    log.extendFile();
    EXPECT_EQ(fileBlocks(), 12u);
    log.extendFile();
    // A second call with no write in between adds nothing.
    EXPECT_EQ(fileBlocks(), 12u);

    // Writing block 5 at the end of a 6-block file, then 6, then 7.
    openBlocks(6);
    log.highestBlock = 4;
    writeNumbered(log.fileHandle, 5, 5);
    log.extendFile();
    EXPECT_FALSE(log.needsExtension);
    EXPECT_EQ(fileBlocks(), 16u);
    writeNumbered(log.fileHandle, 6, 6);
    log.extendFile();
    EXPECT_EQ(fileBlocks(), 16u);
    writeNumbered(log.fileHandle, 7, 7);
    // The rescoring pass extends the file when a write asked for it.
    log.startRescore();
    EXPECT_FALSE(log.needsExtension);
    // Ten more are added although the highest block is 7 and the file already reached block 15.
    EXPECT_EQ(fileBlocks(), 26u);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(BlockIo, ExtendingWithoutAFileReportsTheSeek)
{
    log.needsExtension = true;
    log.extendFile();
    // The request is dropped even though the seek failed.
    EXPECT_FALSE(log.needsExtension);
    EXPECT_EQ(messages.messages, std::vector<std::string>{"Bad seek reply on extend seek"});
}
