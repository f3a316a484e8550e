#pragma once
// The program's start-up for commands that work on contests: "Contest.ini" and the reference
// files of the working set in the current directory, as the window opens them; shutdown follows
// at the end of the scope.

#include <functional>
#include <string>

class CliMessageSink;
class contest;

class AppSession {
public:
    // A missing "Contest.ini" adds a hint that `init` makes one.
    explicit AppSession(CliMessageSink& messages);
    ~AppSession();
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    // False when the settings file could not be opened (its message has been shown).
    bool started() const { return started_; }

    // Opens a contest read-only as the window's Open command does and makes it current; its
    // messages name the file. nullptr when it did not open or the start-up failed.
    contest* open(const std::string& path);

private:
    CliMessageSink& messages_;
    bool started_;
};

// A command whose one argument is a contest file: run works on the contest, opened after the
// start-up; a contest that does not open fails the command (status 1), and so does one that
// start-up or the open could not load whole, after run has printed what was read. A run that
// changes the contest is not made on one not loaded whole: scored without a reference list, or
// short of contacts, the file written back would not be the one the user sees.
struct CliContext;
namespace CLI {
class App;
}
enum class ContestUse { read, change };
CLI::App& addContestCommand(CLI::App& program, CliContext& context, const std::string& name,
                            const std::string& description, std::function<int(contest& log, CliContext& context)> run,
                            ContestUse use = ContestUse::read);
