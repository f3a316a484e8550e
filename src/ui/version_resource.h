#pragma once
// A module's version information as the about box reads it: the language/code-page pairs it
// is written in and its text values, each under "\StringFileInfo\<pair>\<key>".

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct version_resource {
    // As stored: the language in the low half, the code page in the high half.
    std::vector<std::uint32_t> translations;
    std::map<std::string, std::string> strings;
};

// The version information compiled into the program.
const version_resource& programVersionResource();
