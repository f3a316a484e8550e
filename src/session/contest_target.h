#pragma once
// The files a command that makes a contest file (an import, Save, Save As) may write: a new
// name, or a contest file the user may change. Anything else is refused before a byte is written.

#include <string>

class ProtoContest;

// True after a message when name must not be written: a file the program reads, a contest
// open in a slot other than own's, a read-only file, or a file that is not a contest file.
bool refuseContestTarget(const std::string& name, const ProtoContest* own = nullptr);
