#pragma once
// The program's messages on stderr in the usual form, one line each: "tavrin-cli: message", or
// "tavrin-cli: FILE: message" while a command works on a file.

#include "base/messages.h"

#include <iosfwd>
#include <string>

class CliMessageSink : public MessageSink {
public:
    explicit CliMessageSink(std::ostream& err) : stream_(err) {}
    void showMessage(const std::string& text) override;
    bool askOkCancel(const std::string& caption, const std::string& text) override;
    bool enquireValue(const std::string& prompt, std::string& value) override;

    // The file later messages concern; empty for none.
    const std::string& file() const { return file_; }
    void setFile(std::string file) { file_ = std::move(file); }

private:
    std::string prefix() const;

    StreamMessageSink stream_;
    std::string file_;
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
