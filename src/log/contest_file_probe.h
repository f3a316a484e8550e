#pragma once
// Recognising a contest file before it is replaced: a file of any other kind is never written
// over by a command that makes contests.

#include <string>

// True when path is a regular file whose first block is a contest file's header.
bool isContestFile(const std::string& path);
