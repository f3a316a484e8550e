#pragma once
// The command-line program, callable in-process so tests can run every command.

#include <iosfwd>
#include <string>
#include <vector>

// Runs one command line (without the program name): output on out, messages on err, one line
// each. Returns the exit status: 0 done, 1 failed, 2 a usage error. Output that could not be
// written fails the command with "tavrin-cli: write error: REASON".
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
