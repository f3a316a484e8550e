#include "exchange/adif/adif_tables.h"
#include "exchange/export_writer.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

TEST(Writer, WritesLinesWithCrLfRulesAndPageBreaks)
{
    TempDir dir;
    int handle = ::open(dir.file("out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(handle, 0);
    {
        writer out(handle);
        out.buffer.format("%-6s|%3d", "G4ABC", 7);
        out.writeBuffer();
        out.writeLine("second");
        out.writeRule();
        out.writeNewLine();
        out.writePageBreak();
    }
    ::close(handle);
    EXPECT_EQ(dir.read("out.txt"), "G4ABC |  7\r\nsecond\r\n" + std::string(80, '_') + "\r\n\r\n\f");
}

TEST(Writer, LargeOutputsWholeFromAnyStartingOffset)
{
    // Megabytes of lines of varied lengths, past many chunks and blocks, written from the start
    // of the file and after a first writer left the offset off a block; the handle's flags are
    // as they were after each writer, so that a later one writes as it always did.
    for (const std::string& before : {std::string(), std::string("head\r\n")}) {
        SCOPED_TRACE(before.size());
        TempDir dir;
        int handle = ::open(dir.file("out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(handle, 0);
        const int flags = ::fcntl(handle, F_GETFL);
        std::string expected = before;
        {
            writer first(handle);
            first.writeBytes(before);
        }
        {
            writer out(handle);
            for (int i = 0; i < 40000; ++i) {
                const std::string line = std::to_string(i) + std::string(std::size_t(i % 97), 'x');
                out.writeLine(line);
                expected += line + "\r\n";
            }
        }
        EXPECT_EQ(::fcntl(handle, F_GETFL), flags);
        {
            writer last(handle);
            last.writeLine("tail");
            expected += "tail\r\n";
        }
        ::close(handle);
        EXPECT_EQ(dir.read("out.txt"), expected);
    }
}

TEST(AdifField, TagsLengthAndValue)
{
    std::string record = "<EOR>";
    appendAdifField(record, "CALL", "");
    EXPECT_EQ(record, "<EOR>");
    appendAdifField(record, "TIME_ON", "1234");
    EXPECT_EQ(record, "<EOR><TIME_ON:4>1234");
    appendAdifField(record, "RST_SENT", 0);
    appendAdifField(record, "SRX", -12);
    EXPECT_EQ(record, "<EOR><TIME_ON:4>1234<RST_SENT:1>0<SRX:3>-12");
}
