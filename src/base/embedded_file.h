#pragma once
// A file built into the program from the project's data folder (cmake/embed_files.cmake).

#include <string_view>

struct EmbeddedFile {
    const char* name;
    std::string_view bytes;
};
