#pragma once
// The command-line program, callable in-process so tests can run every command.

#include <iosfwd>
#include <string>
#include <vector>

// Runs one command line (without the program name). Messages of the model go to err,
// one line each. Returns the exit status.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The usage text: every command with its arguments and summary.
void writeUsage(std::ostream& to);
