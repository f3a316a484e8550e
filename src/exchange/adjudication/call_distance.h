#pragma once
// How far apart two calls are: the edits (a character changed, added or left out) that turn one
// into the other, as a typing or copying slip makes them.

#include <string_view>

// The edit distance of a and b when it is at most limit; limit + 1 otherwise.
int callDistance(std::string_view a, std::string_view b, int limit);
