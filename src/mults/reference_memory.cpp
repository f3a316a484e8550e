/*
 * Copies each text byte-aligned into the monotonic runs, giving back its length but no terminating
 * null.
 */
#include "mults/reference_memory.h"

#include <algorithm>

std::string_view reference_memory::keep(std::string_view text)
{
    if (text.empty())
        return {};
    auto* const copy = static_cast<char*>(runs_.allocate(text.size(), 1));
    std::copy(text.begin(), text.end(), copy);
    return {copy, text.size()};
}
