// The line splitter of the readers: every line end the sources use, alone and mixed, empty
// lines, a last line without an end, and a file of CR-ended lines read in one pass.

#include "exchange/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> linesOf(std::string_view bytes)
{
    std::vector<std::string> lines;
    TextLines reader(bytes);
    for (std::string_view line; reader.next(line);) {
        lines.emplace_back(line);
        EXPECT_EQ(reader.number(), static_cast<int>(lines.size()));
    }
    return lines;
}

using Lines = std::vector<std::string>;

} // namespace

TEST(TextLines, EveryLineEndAloneOrMixed)
{
    struct Case {
        std::string bytes;
        Lines lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}}, // CR alone before an LF further on
        {"a\n\r\nb\r", {"a", "", "b"}},
        {"\r", {""}},
        {"\n\r", {"", ""}},
        {"x;y\r\n[END]", {"x;y", "[END]"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(linesOf(c.bytes), c.lines) << "\"" << c.bytes << "\"";
}

TEST(TextLines, ALargeFileOfCrEndedLines)
{
    std::string bytes;
    for (int i = 0; i < 20000; ++i)
        bytes += "line " + std::to_string(i) + "\r";
    bytes += "last\n";
    const Lines lines = linesOf(bytes);
    ASSERT_EQ(lines.size(), 20001u);
    EXPECT_EQ(lines[19999], "line 19999");
    EXPECT_EQ(lines.back(), "last");
}
