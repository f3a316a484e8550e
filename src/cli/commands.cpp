/*
 * Registers the subcommands and offers helpers for their arguments. Each registration through
 * addCommand pairs a CLI11 subcommand with the function to run in context.commands, so parsing and
 * running stay separate steps.
 */
#include "cli/commands.h"

#include <cctype>

CLI::App& addCommand(CLI::App& program, CliContext& context, const std::string& name, const std::string& description,
                     std::function<int()> run)
{
    CLI::App* command = program.add_subcommand(name, description);
    // The pointer stays owned by program, which must outlive its use through context.
    context.commands.push_back({command, std::move(run)});
    return *command;
}

void addCommands(CLI::App& program, CliContext& context)
{
    addConvertCommand(program, context);
    addDistanceCommand(program, context);
    addTotalsCommand(program, context);
    addExportCommand(program, context);
    addMapCommand(program, context);
    addCheckCommand(program, context);
    addTableCommand(program, context);
    addEditCommand(program, context);
    addAddCommand(program, context);
    addImportCommand(program, context);
    addInitCommand(program, context);
    addAdjudicateCommand(program, context);
}

std::string alternatives(const std::vector<std::string>& names)
{
    std::string text;
    // The last name is tested for by i + 1: of three names, index 1 gets ", " and index 2 gets "
    // or "; a single name gets no separator.
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return text;
}

CLI::Validator oneOf(std::vector<std::string> names)
{
    return CLI::Validator(
        [names](std::string& value) -> std::string {
            std::string lower = value;
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            for (const std::string& name : names) {
                // Only the value is lowered, so names must be given in lower case to match.
                if (lower == name) {
                    // Writing to value changes what the option stores; the empty string returned
                    // tells CLI11 it is accepted.
                    value = lower;
                    return {};
                }
            }
            return "\"" + value + "\" is not " + alternatives(names);
        },
        "");
}
