/*
 * Puts the program's name, and the file being worked on, in front of messages and questions before
 * they go to the collapsing stream.
 */
#include "cli/cli_messages.h"

#include <ostream>

std::string CliMessageSink::prefix(const std::string& text) const
{
    // A message that starts with the file's name already is not given it twice.
    const bool named = !file_.empty() && text.starts_with(file_ + ": ");
    // With the file a.qzv, both "bad line" and "a.qzv: bad line" are shown as "tavrin-cli: a.qzv:
    // bad line".
    return "tavrin-cli: " + (file_.empty() || named ? std::string() : file_ + ": ");
}

void CliMessageSink::showMessage(const std::string& text)
{
    ++shown_;
    stream_.showMessage(prefix(text) + text);
}

void CliMessageSink::note(const std::string& line)
{
    // Flushed first so that messages shown earlier appear before this line.
    stream_.flush();
    err_ << printableLine(line) << '\n';
}

bool CliMessageSink::askOkCancel(const std::string& caption, const std::string& text)
{
    return stream_.askOkCancel(prefix(caption) + caption, text);
}

bool CliMessageSink::enquireValue(const std::string& prompt, std::string& value)
{
    return stream_.enquireValue(prefix(prompt) + prompt, value);
}

MessagesAbout::MessagesAbout(CliMessageSink& messages, std::string file)
    : messages_(messages), previous_(messages.file())
{
    messages_.setFile(std::move(file));
}

MessagesAbout::~MessagesAbout()
{
    // Restores the earlier name instead of clearing it, so scopes can be nested.
    messages_.setFile(previous_);
}
