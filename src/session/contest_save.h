#pragma once
// Save and Save As: the current contest as it is held (the details as edited, every contact)
// written whole to a contest file through the contest-file writer, which then becomes the
// contest's file.

#include <string>

// Writes the current contest to path (its own file for Save) and opens path in its place, in
// the same slot. False after a message; the file at path is untouched then. path is a copy,
// since it is often the name held by the contest that is closed on the way.
bool saveCurrentContest(std::string path);
