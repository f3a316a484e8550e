/*
 * Reads the clock once and formats it as local time; a result too long for 64 bytes with its NUL
 * comes back empty.
 */
#include "base/local_time.h"

#include <ctime>

std::string formatLocalNow(const char* pattern)
{
    const std::time_t clock = std::time(nullptr);
    std::tm local{};
    localtime_r(&clock, &local);
    char text[64];
    std::size_t length = std::strftime(text, sizeof text, pattern, &local);
    return std::string(text, length);
}
