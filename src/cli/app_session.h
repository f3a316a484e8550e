#pragma once
// The program's start-up for commands that work on contests: "Contest.ini" and the reference
// files of the working set in the current directory, as the window opens them; shutdown follows
// at the end of the scope.

class AppSession {
public:
    AppSession();
    ~AppSession();
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    // False when the settings file could not be opened (its message has been shown).
    bool started() const { return started_; }

private:
    bool started_;
};
