/*
 * Turns an argument list into one command's run and its exit status. runCli wraps the output so
 * that lost writes are noticed and installs the message sink; runCommandLine then registers the
 * commands, parses, changes the folder if asked and calls the run recorded for the chosen
 * subcommand. Parsing ends before the folder changes, so a usage error leaves the working folder
 * alone. A write error found at the end overrides the command's own status.
 */
#include "cli/cli.h"

#include "base/version.h"
#include "cli/checked_output.h"
#include "cli/commands.h"

#include <filesystem>
#include <ostream>
#include <system_error>

namespace {

constexpr int usageStatus = 2;

// A usage error: what was wrong on one line, then where to read more.
std::string usageError(const CLI::App* program, const CLI::Error& error)
{
    std::string what = error.what();
    // CLI11 raises RequiredError for a missing argument of a chosen command too, so the text is
    // replaced only when no subcommand was parsed. Without a filter get_subcommands gives the
    // parsed ones, with a filter the registered ones it accepts.
    if (dynamic_cast<const CLI::RequiredError*>(&error) && program->get_subcommands().empty()) {
        std::vector<std::string> names;
        for (const CLI::App* command : program->get_subcommands([](const CLI::App*) { return true; }))
            names.push_back(command->get_name());
        // What was given instead of a command is left over.
        const std::vector<std::string> leftOver = program->remaining();
        if (leftOver.empty())
            what = "a command is required: " + alternatives(names);
        else if (leftOver.front().starts_with('-'))
            what = "unknown option \"" + leftOver.front() + "\"";
        else
            what = "\"" + leftOver.front() + "\" is not a command: " + alternatives(names);
    }
    // The arguments are in it as given.
    return "tavrin-cli: " + printableText(what) + "\nRun with --help for more information.\n";
}

// -C DIR: the command runs in DIR, and the program's working folder is restored after it so
// that in-process callers keep theirs.
class WorkingFolder {
public:
    bool enter(const std::string& dir)
    {
        std::error_code error;
        previous_ = std::filesystem::current_path(error);
        if (!error)
            std::filesystem::current_path(dir, error);
        if (error) {
            // An empty previous_ tells the destructor that there is nothing to restore.
            previous_.clear();
            showMessage("cannot change into the folder: " + error.message());
            return false;
        }
        return true;
    }
    ~WorkingFolder()
    {
        std::error_code ignored;
        // The error_code form is used because an exception must not leave a destructor.
        if (!previous_.empty())
            std::filesystem::current_path(previous_, ignored);
    }

private:
    std::filesystem::path previous_;
};

int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, CliMessageSink& messages)
{
    CliContext context{out, err, messages, {}};

    CLI::App program("Scores amateur-radio contest logs (.qzv) and writes the entries adjudicators "
                     "expect; converts positions between locators, latitude/longitude and National Grid.",
                     "tavrin-cli");
    program.set_version_flag("--version", std::string("tavrin-cli ") + tavrinVersion, "Print the version and exit");
    std::string dir;
    program.add_option("-C,--dir", dir, "Work in DIR: its Contest.ini, reference files and the paths given")
        ->type_name("DIR");
    program.require_subcommand(1);
    program.fallthrough(); // -C may also follow the command
    program.get_formatter()->label("SUBCOMMAND", "COMMAND");
    program.get_formatter()->label("Subcommands", "Commands");
    program.failure_message(usageError);
    addCommands(program, context);
    // After the commands, which would take it over as their own.
    program.footer("Run 'tavrin-cli COMMAND --help' for a command's arguments.\n"
                   "Exit status: 0 done, 1 failed (the messages say why), 2 a usage error.");

    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        program.parse(reversed);
    } catch (const CLI::ParseError& error) {
        // --help and --version arrive here as a ParseError too, and exit gives 0 for them after
        // printing; CLI11's other codes all become 2.
        return program.exit(error, out, err) == 0 ? 0 : usageStatus;
    }

    // Lives until the function returns, so the command's run is over before the old folder comes
    // back.
    WorkingFolder folder;
    if (!dir.empty()) {
        // Its scope ends with this block, so the command's later messages do not carry the
        // folder's name.
        MessagesAbout about(messages, dir);
        if (!folder.enter(dir))
            return 1;
    }
    // There is a front element because require_subcommand(1) makes a parse without a command
    // throw.
    const CLI::App* chosen = program.get_subcommands().front();
    for (const CliContext::Command& command : context.commands)
        if (command.subcommand == chosen)
            return command.run();
    return usageStatus;
}

} // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    CheckedOutput checked(out);
    std::ostream output(&checked);
    CliMessageSink messages(err);
    ScopedMessageSink scope(messages);
    const int status = runCommandLine(args, output, err, messages);
    // Checked whatever the status is, so even a usage error's 2 becomes 1 when output was lost.
    if (const int error = checked.finish()) {
        messages.note(writeErrorText(error));
        return 1;
    }
    return status;
}
