#pragma once

#include <string>

// The present local time formatted with a strftime pattern.
std::string formatLocalNow(const char* pattern);
