/*
 * Checks the export's output byte for byte: text lines written to a file through a writer, and
 * ADIF fields appended to a string.
 */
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
    // The padding gives "G4ABC " and "  7", and a rule is 80 underscores.
    EXPECT_EQ(dir.read("out.txt"), "G4ABC |  7\r\nsecond\r\n" + std::string(80, '_') + "\r\n\r\n\f");
}

TEST(AdifField, TagsLengthAndValue)
{
    std::string record = "<EOR>";
    // An empty text adds no field, whereas the number 0 below is written with length 1.
    appendAdifField(record, "CALL", "");
    EXPECT_EQ(record, "<EOR>");
    appendAdifField(record, "TIME_ON", "1234");
    EXPECT_EQ(record, "<EOR><TIME_ON:4>1234");
    appendAdifField(record, "RST_SENT", 0);
    appendAdifField(record, "SRX", -12);
    EXPECT_EQ(record, "<EOR><TIME_ON:4>1234<RST_SENT:1>0<SRX:3>-12");
}
