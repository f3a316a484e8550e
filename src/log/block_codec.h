#pragma once
// The field codec of contest files. A file is a run of 256-byte blocks; block n starts at
// n * 256. Each block is a run of NUL-terminated text fields packed from offset 0, the first
// being the block's own number; the rest of the block is zero, and a block whose fields end by
// offset 220 carries the marker "\r\n!!BINARY FILE DO NOT EDIT!!\r\n" (and its NUL) at 223.
//
// Blocks are assembled and decoded in the shared `lineBuffer` (256 block bytes and a terminator
// that is 0 after every read). `blockCursor` is the offset of the next field. A sequence is:
// beginBlock() (before a read), blockCursor = 0, then readBlock + getBlock... calls, or
// putBlock... calls + endBlock() + writeBlock. Sequences never interleave.

#include <cstdint>
#include <string>
#include <string_view>

constexpr int blockSize = 256;
// Fields must end by this offset for the marker to fit.
constexpr int markerLimit = 220;
constexpr int markerOffset = 223;
extern const char blockMarker[32]; // the marker text and its NUL

// Offset of the next field to put or get in the block buffer.
extern int blockCursor;

// The 256 block bytes of the shared buffer (the terminator byte follows them).
char* blockBytes();

// Fills the block with '#' and zeroes the terminator; the cursor is left alone.
void beginBlock();
// Puts text without leading and trailing spaces (only what precedes a NUL counts), cut to
// maxChars, then a NUL. A field never runs past offset 254: what would not fit is cut.
void putBlockField(std::string_view text, int maxChars = blockSize);
void putBlockFlag(bool value); // "Y" or "N"
void putBlockNumber(long value); // "%ld"
void putBlockUnsigned(std::uint32_t value); // "%u"
// Zeroes the rest of the block, adds the marker when the fields end by markerLimit, and
// zeroes byte 255.
void endBlock();

// Reads the field at the cursor: keeps its first maxChars characters in out and moves past the
// whole field. At the end of the block it gives an empty text.
void getBlockField(std::string& out, int maxChars);
// A field of "Y" or "y" is true; anything else, or an empty field, is false.
bool getBlockFlag();

// The number a text begins with: optional blanks and sign, then decimal digits up to the first
// non-digit; no digits give 0. Values beyond the range of long saturate.
long leadingNumber(std::string_view text);
// The same number reduced to its low 32 bits, so that "-1" and "4294967295" give the same key.
std::uint32_t leadingNumberLow32(std::string_view text);
