#pragma once
// The default working set (settings, reference files, cover-sheet template), built into the
// program from the project's data folder so `init` works wherever the program is installed.

#include <span>
#include <string_view>

struct EmbeddedFile {
    const char* name;
    std::string_view bytes;
};

std::span<const EmbeddedFile> defaultWorkingSet();
