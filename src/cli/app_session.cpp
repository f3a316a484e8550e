/*
 * Brackets a command's work on a contest between the program's start and stop, and gives contest
 * commands their common frame. The run registered by addContestCommand builds an AppSession, opens
 * the path through it, calls the command's own function and weighs the load report before or after
 * it, depending on the use.
 */
#include "cli/app_session.h"

#include "cli/commands.h"
#include "session/contest_app.h"
#include "session/load_report.h"

#include <filesystem>
#include <memory>

AppSession::AppSession(CliMessageSink& messages) : messages_(messages), started_(appStart())
{
    // With an error_code, exists does not throw; a lookup that fails counts as missing and shows
    // the hint too.
    std::error_code error;
    if (!started_ && !std::filesystem::exists("Contest.ini", error))
        showMessage("run `tavrin-cli init` to create the default working set");
}

AppSession::~AppSession()
{
    if (started_)
        appStop();
}

contest* AppSession::open(const std::string& path)
{
    MessagesAbout about(messages_, path);
    // started_ is tested first, so theApp is not used after a failed start.
    return started_ && theApp->openLog(path, false, false, true, -1) ? currentContestLog() : nullptr;
}

CLI::App& addContestCommand(CLI::App& program, CliContext& context, const std::string& name,
                            const std::string& description, std::function<int(contest& log, CliContext& context)> run,
                            ContestUse use)
{
    // Parsing fills in the path after this function has returned, so the option and the run share
    // ownership of the string.
    auto contestPath = std::make_shared<std::string>();
    CLI::App& command = addCommand(program, context, name, description, [=, &context] {
        AppSession session(context.messages);
        contest* log = session.open(*contestPath);
        if (!log)
            return 1;
        if (use == ContestUse::change) {
            // The summary names the file itself.
            if (const LoadReport report = loadReport(log); !report.clean()) {
                showMessage(report.summary("nothing changed"));
                return 1;
            }
            MessagesAbout about(context.messages, *contestPath);
            return run(*log, context);
        }
        const int status = run(*log, context);
        // What was printed is short of what the file holds (or scored without a reference
        // list): say so, and fail.
        const LoadReport report = loadReport(log);
        if (report.clean())
            return status;
        showMessage(report.summary("printed what could be read"));
        return 1;
    });
    command.add_option("CONTEST", *contestPath, "The contest file (.qzv)")->required();
    return command;
}
