#include "base/text.h"
#include "base/control_bytes.h"

#include "base/messages.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ios>

namespace {

// The text as a NUL-terminated text would read it.
std::string_view untilNul(std::string_view text)
{
    // Without a NUL find gives npos, and the minimum is then the whole size.
    return text.substr(0, std::min(text.size(), text.find('\0')));
}

int lowered(char c)
{
    // Through unsigned char, since tolower is undefined for negative values other than EOF.
    return std::tolower(static_cast<unsigned char>(c));
}

} // namespace

std::string_view trimmedWindow(std::string_view text, int maxLen)
{
    const std::size_t width = std::min(text.size(), maxLen > 0 ? std::size_t(maxLen) : 0);
    std::size_t first = 0;
    while (first < width && text[first] == ' ')
        ++first;
    // Fixed columns mostly end in a run of blanks: stepped over eight at a time from the end.
    std::size_t end = width;
    while (end >= first + 8 && std::memcmp(text.data() + end - 8, "        ", 8) == 0)
        end -= 8;
    while (end > first && text[end - 1] == ' ')
        --end;
    // A NUL ends the text: only what is kept can hold one that matters, since blanks alone follow it.
    for (std::size_t i = first; i < end; ++i)
        if (text[i] == '\0') {
            end = i;
            while (end > first && text[end - 1] == ' ')
                --end;
            break;
        }
    return text.substr(first, end - first);
}

// The destination needs room for maxLen characters and the closing NUL; its size is not known
// here.
int copyTrimmed(char* destination, std::string_view text, int maxLen)
{
    std::string_view kept = trimmedWindow(text, maxLen);
    std::copy(kept.begin(), kept.end(), destination);
    destination[kept.size()] = '\0';
    return static_cast<int>(kept.size());
}

namespace {

// Copies text into the cells from column on; cells outside the buffer are skipped.
void copyCells(LineBuffer& line, int column, std::string_view text)
{
    const std::size_t skipped = column < 0 ? std::size_t(-column) : 0;
    if (skipped >= text.size())
        return;
    // For a negative column the unsigned sum wraps back to 0: "ABCD" at column -2 skips two
    // characters and puts "CD" at cell 0.
    const std::size_t start = std::size_t(column) + skipped;
    if (start >= LineBuffer::capacity)
        return;
    const std::size_t count = std::min(text.size() - skipped, LineBuffer::capacity - start);
    std::memcpy(line.data() + start, text.data() + skipped, count);
}

// Spaces in count cells from column on; cells outside the buffer are skipped.
void blankCells(LineBuffer& line, int column, int count)
{
    // Column -3 with count 5 blanks cells 0 and 1.
    const int first = std::max(column, 0);
    const int end = std::min(column + count, int(LineBuffer::capacity));
    if (first < end)
        std::memset(line.data() + first, ' ', std::size_t(end - first));
}

} // namespace

// A positive width aligns left and blanks the rest of the field; otherwise the text is trimmed and
// aligned right in -width cells, and the cells before it keep their content. "42" at column 10
// with width -5 fills cells 13 and 14 and returns 15. The result is the column after the field
// even where cells fell outside the buffer, so calls can be chained.
int putField(LineBuffer& line, std::string_view text, int column, int width)
{
    if (width > 0) {
        const std::string_view shown = untilNul(text.substr(0, std::size_t(width)));
        copyCells(line, column, shown);
        blankCells(line, column + int(shown.size()), width - int(shown.size()));
        return column + width;
    }
    int cells = -width;
    std::string_view kept = trimmedWindow(text, cells);
    copyCells(line, column + (cells - static_cast<int>(kept.size())), kept);
    return column + cells;
}

// Splits in place: separators in line become NULs and fields point into it, so line must outlive
// them. "a; b" with ';' and count 3 gives "a", "b" and "", and returns 1, the number of separators
// consumed. Fields beyond the text point at its closing NUL, so all count pointers are set. The
// last field is not cut and keeps any separators that follow.
int splitFields(char* line, char separator, char** fields, int count, char terminator, bool& terminatorSeen)
{
    terminatorSeen = false;
    int consumed = 0;
    char* p = line;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            // A terminator of NUL switches this test off.
            while (*p && *p != separator && !(terminator && *p == terminator))
                ++p;
            if (*p) {
                if (terminator && *p == terminator)
                    terminatorSeen = true;
                *p++ = '\0';
                ++consumed;
            }
        }
        while (*p == ' ')
            ++p;
        fields[i] = p;
    }
    return consumed;
}

bool isBlank(char c)
{
    // ASCII as every locale has it (control bytes, DEL, white space, the space), without a call
    // per byte of every field trimmed.
    const auto u = static_cast<unsigned char>(c);
    // From 0x80 up the answer depends on the current C locale.
    return u < 0x80 ? u <= ' ' || u == 0x7F : std::iscntrl(u) || std::isspace(u);
}

std::string_view trimRightView(std::string_view text)
{
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view trimBothView(std::string_view text)
{
    text = trimRightView(text);
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string trimRight(std::string_view text)
{
    return std::string(trimRightView(text));
}

std::string trimBoth(std::string_view text)
{
    return std::string(trimBothView(text));
}

bool allDecimalDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string upperCase(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = upperAscii(c);
    return upper;
}

std::string upperTrimmed(std::string_view text)
{
    return upperCase(trimBothView(text));
}

// A non-const std::string picks this overload and is itself changed; const strings, views and
// literals pick the one that leaves its argument alone.
std::string upperCase(std::string& text)
{
    // The explicit view selects the other overload; without it this function would call itself.
    text = upperCase(std::string_view(text));
    return text;
}

int compareNoCase(std::string_view a, std::string_view b)
{
    return compareNoCaseN(a, b, -1);
}

int compareNoCaseN(std::string_view a, std::string_view b, int count)
{
    a = untilNul(a);
    b = untilNul(b);
    // A negative count compares the whole texts. The extra step lets the end of the shorter one
    // count as 0, so "AB" sorts before "abc".
    std::size_t limit = count < 0 ? std::max(a.size(), b.size()) + 1 : std::size_t(count);
    for (std::size_t i = 0; i < limit; ++i) {
        int ca = i < a.size() ? lowered(a[i]) : 0;
        int cb = i < b.size() ? lowered(b[i]) : 0;
        if (ca != cb)
            return ca - cb;
        if (ca == 0)
            return 0;
    }
    return 0;
}

std::string oneLineText(std::string_view text)
{
    std::string kept;
    appendOneLine(kept, text);
    return kept;
}

void appendOneLine(std::string& destination, std::string_view text)
{
    if (!holdsControlByte(text)) {
        destination += text;
        return;
    }
    // Only the appended part is cleaned; what the destination already held stays as it is.
    const std::size_t start = destination.size();
    destination += text;
    // Bounds held in locals and no branches, so that the compiler tests many bytes at a time: a
    // store through char* could change the string, so its bounds would be read again each byte.
    char* const first = destination.data() + start;
    const std::size_t count = destination.size() - start;
    for (std::size_t i = 0; i < count; ++i) {
        const auto byte = static_cast<unsigned char>(first[i]);
        first[i] = isControlByte(byte) ? '?' : static_cast<char>(byte);
    }
}

std::string dbToPowerText(std::string_view text)
{
    // strtod needs a closing NUL, which a view need not have, hence the copy.
    std::string number(untilNul(text));
    double decibels = std::strtod(number.c_str(), nullptr);
    char formatted[64];
    // "10" gives 10 + 0.05, written "10.05"; text without a number reads as 0 and gives "1.05".
    std::snprintf(formatted, sizeof formatted, "%.2f", std::pow(10.0, decibels / 10.0) + 0.05);
    return formatted;
}

bool checkOpen(const std::ios& stream, const std::string& fileName, const std::string& description)
{
    // fail() covers failbit and badbit, so end of file alone does not count as a failure.
    if (!stream.fail())
        return true;
    showMessage("Failed to open " + description + " (" + fileName + ")");
    return false;
}
