#pragma once
// The table of command-line commands. Each command lives in its own file and is listed
// once in commands.cpp; the usage text is made from this table.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

using CliArgs = std::vector<std::string>;

struct CliCommand {
    const char* name;
    const char* arguments; // as shown in the usage text
    const char* summary;
    std::size_t minArgs;
    std::size_t maxArgs;
    int (*run)(const CliArgs& args, std::ostream& out, std::ostream& err);
};

const std::vector<CliCommand>& cliCommands();
