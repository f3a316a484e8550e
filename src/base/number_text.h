#pragma once
// Numbers as the exports write them, made with std::to_chars: printf's parsing of a format for
// every field of every line was a fifth of a listing's time.

#include <string>
#include <string_view>

// value with at least digits digits, zeros before them and a sign before those, as "%.*lld"
// writes it.
std::string zeroPaddedNumber(long long value, int digits);
// value as to_chars writes it ("-" and the digits) into buffer, for a line that places it
// without a string of its own.
std::string_view decimalText(long long value, char (&buffer)[24]);
