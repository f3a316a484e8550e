#pragma once
// A fresh file open for writing through a low-level handle, as the exports get it, and what
// was written to it.

#include "support/temp_dir.h"

#include <string>

class OutputFile {
public:
    OutputFile();
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    int handle() const { return handle_; }
    std::string path() const { return dir_.file("out.txt"); }
    std::string contents() const { return dir_.read("out.txt"); }

private:
    TempDir dir_;
    int handle_;
};
