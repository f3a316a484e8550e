#pragma once
// Puts the files of the default working set into a folder, keeping those already there.

#include <filesystem>
#include <string>

struct EmbeddedFile;

enum class PutFile { kept, written, failed };

// Writes file into dir unless dir has it already; on failure nothing is left behind and
// reason says why.
PutFile putWorkingSetFile(const std::filesystem::path& dir, const EmbeddedFile& file, std::string& reason);
