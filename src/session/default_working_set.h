#pragma once
// The default working set (settings, reference files, cover-sheet template), built into the
// program from the project's data folder so `init` works wherever the program is installed.

#include "base/embedded_file.h"

#include <span>

std::span<const EmbeddedFile> defaultWorkingSet();
