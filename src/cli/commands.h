#pragma once
// The commands of tavrin-cli and how one is added.
//
// A command is one file, src/cli/NAME_command.cpp, with one function that registers it:
//
//     void addTotalsCommand(CLI::App& program, CliContext& context)
//     {
//         auto contestPath = std::make_shared<std::string>();
//         CLI::App& command = addCommand(program, context, "totals", "prints the score totals",
//                                        [=, &context] { return totals(*contestPath, context); });
//         command.add_option("CONTEST", *contestPath, "the contest file")->required();
//     }
//
// addCommand makes the subcommand (with its own --help) and records what runs when it is the
// one chosen; the function adds the command's arguments and options to it, keeping their values
// in storage the run captures. The run returns the exit status (0 done, 1 failed); usage errors
// (status 2) are CLI11's, found before anything runs, but for those that only the contest can
// show (edit's and add's values), which the run returns after a message and writing nothing. Declare the function
// below, call it from addCommands in commands.cpp (the order there is the order --help lists), and add the file to
// src/cli/CMakeLists.txt.

#include "cli/cli_messages.h"

#include <CLI/CLI.hpp>

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

// What the commands share: the output stream, the messages (stderr, one line each, naming the
// file they concern) and the commands registered so far.
struct CliContext {
    std::ostream& out;
    std::ostream& err;
    CliMessageSink& messages;

    struct Command {
        const CLI::App* subcommand;
        std::function<int()> run;
    };
    std::vector<Command> commands;
};

// Adds a subcommand to the program and what it runs; see above.
CLI::App& addCommand(CLI::App& program, CliContext& context, const std::string& name, const std::string& description,
                     std::function<int()> run);

// A KIND argument: one of names in any letter case, passed on in lower case. Anything else is a
// usage error that lists the names.
CLI::Validator oneOf(std::vector<std::string> names);
// The names as "a, b or c".
std::string alternatives(const std::vector<std::string>& names);

// Every command, in the order --help lists them.
void addCommands(CLI::App& program, CliContext& context);

void addConvertCommand(CLI::App& program, CliContext& context);
void addDistanceCommand(CLI::App& program, CliContext& context);
void addTotalsCommand(CLI::App& program, CliContext& context);
void addExportCommand(CLI::App& program, CliContext& context);
void addMapCommand(CLI::App& program, CliContext& context);
void addCheckCommand(CLI::App& program, CliContext& context);
void addTableCommand(CLI::App& program, CliContext& context);
void addImportCommand(CLI::App& program, CliContext& context);
void addInitCommand(CLI::App& program, CliContext& context);
void addAdjudicateCommand(CLI::App& program, CliContext& context);
void addEditCommand(CLI::App& program, CliContext& context);
void addAddCommand(CLI::App& program, CliContext& context);
