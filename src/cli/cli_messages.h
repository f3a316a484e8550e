#pragma once
// The program's messages on stderr in the usual form, one line each: "tavrin-cli: message", or
// "tavrin-cli: FILE: message" while a command works on a file. A run of identical messages is
// written once, with how often it came.

#include "base/messages.h"

#include <iosfwd>
#include <string>

class CliMessageSink : public MessageSink {
public:
    explicit CliMessageSink(std::ostream& err) : err_(err), stream_(err) {}
    void showMessage(const std::string& text) override;
    bool askOkCancel(const std::string& caption, const std::string& text) override;
    bool enquireValue(const std::string& prompt, std::string& value) override;

    // A line of its own on stderr after the messages so far, without the program's name: what
    // a command reports when it is done ("wrote e.LOG: ...").
    void note(const std::string& line);

    // The messages shown so far.
    long shown() const { return shown_; }

    // The file later messages concern; empty for none.
    const std::string& file() const { return file_; }
    void setFile(std::string file) { file_ = std::move(file); }

private:
    std::string prefix(const std::string& text) const;

    std::ostream& err_;
    CollapsingMessageSink stream_;
    std::string file_;
    long shown_ = 0;
};

// Names a file in every message shown while it is in scope.
class MessagesAbout {
public:
    MessagesAbout(CliMessageSink& messages, std::string file);
    ~MessagesAbout();
    MessagesAbout(const MessagesAbout&) = delete;
    MessagesAbout& operator=(const MessagesAbout&) = delete;

private:
    CliMessageSink& messages_;
    std::string previous_;
};
