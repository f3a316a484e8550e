#pragma once
// The example contest shipped in examples/: a 144 MHz UK contest of about a hundred contacts
// with duplicates, a few multipliers and comments, written through the contest store's own
// save operations so that its bytes are what the program itself writes.

#include <string>

// Writes the example as a new contest file at path; false (after the store's message) when
// the file exists or cannot be made, or a contact cannot be written. The contest is written in
// a bare context, apart from any running application.
bool writeExampleContest(const std::string& path);
