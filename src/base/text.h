#pragma once
// Small text operations shared by the file readers, the exports and the settings engine.
// All texts are 8-bit characters; nothing here is re-encoded.

#include "base/line_buffer.h"

#include <iosfwd>
#include <string>
#include <string_view>

// Copies the text's first maxLen characters (fewer if it ends or holds a NUL earlier), without
// leading and trailing spaces, into destination, which must hold maxLen + 1 characters.
// Returns the number of characters stored. The window is cut before trimming.
int copyTrimmed(char* destination, std::string_view text, int maxLen);
// The same window as a view into the text.
std::string_view trimmedWindow(std::string_view text, int maxLen);
// The same into a string or any text that takes a string_view.
template <typename Text>
int assignTrimmed(Text& destination, std::string_view text, int maxLen)
{
    destination = trimmedWindow(text, maxLen);
    return static_cast<int>(destination.size());
}

// Places text in width cells from column (left-aligned, cut at the width, filled with spaces);
// a width of 0 or below right-aligns the trimmed front of the text in -width cells and leaves
// the cells to its left as they are. Returns the column after the field. Never terminates.
int putField(LineBuffer& line, std::string_view text, int column, int width);

// Splits a NUL-terminated line in place into at most count fields at the separator (and at the
// terminator, which also raises terminatorSeen). Leading spaces of each field are skipped.
// Returns the number of separators consumed.
int splitFields(char* line, char separator, char** fields, int count, char terminator, bool& terminatorSeen);

// The text with every byte below 0x20 and 0x7F replaced by "?": a value written into a line of
// a text file can then neither end that line nor add one.
std::string oneLineText(std::string_view text);
// The same appended to destination.
void appendOneLine(std::string& destination, std::string_view text);

// White space or a control character: what the trims below cut.
bool isBlank(char c);
std::string trimRight(std::string_view text);
std::string trimBoth(std::string_view text);
// The same without a copy, as views into the text.
std::string_view trimRightView(std::string_view text);
std::string_view trimBothView(std::string_view text);
// A letter a to z upper-cased, any other byte as it is: ASCII's upper case, the same in every
// locale (the window runs in the user's), so that a call reads alike wherever it is read.
constexpr char upperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
// Whether every character of the text (none for an empty one) is a decimal digit: '0' to '9'
// in every locale, tested without a library call for each.
bool allDecimalDigits(std::string_view text);
// The text upper-cased, as upperAscii does.
std::string upperCase(std::string_view text);
// The text trimmed at both ends and upper-cased, as calls, locators and marks are compared.
std::string upperTrimmed(std::string_view text);
// Upper-cases the text in place and returns a copy of it.
std::string upperCase(std::string& text);

// Case-insensitive comparison of the texts as NUL-terminated texts.
int compareNoCase(std::string_view a, std::string_view b);
int compareNoCaseN(std::string_view a, std::string_view b, int count);

// The power of a decibel figure: 10^(x/10) + 0.05 formatted "%.2f" (0.05 is always added).
std::string dbToPowerText(std::string_view text);

// True if the stream opened; otherwise shows "Failed to open <description> (<fileName>)".
bool checkOpen(const std::ios& stream, const std::string& fileName, const std::string& description);
