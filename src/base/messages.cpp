#include "base/messages.h"

#include <iostream>

namespace {

StreamMessageSink& defaultSink()
{
    static StreamMessageSink sink(std::cerr);
    return sink;
}

MessageSink* currentSink = nullptr;

MessageSink& sink()
{
    return currentSink ? *currentSink : defaultSink();
}

// Messages may carry their own line end (file errors do); one line each on a stream.
std::string asOneLine(const std::string& text)
{
    std::string line = text;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    for (char& c : line)
        if (c == '\n' || c == '\r')
            c = ' ';
    return line;
}

} // namespace

MessageSink* setMessageSink(MessageSink* next)
{
    MessageSink* previous = currentSink;
    currentSink = next;
    return previous;
}

void showMessage(const std::string& text)
{
    sink().showMessage(text);
}

bool askOkCancel(const std::string& caption, const std::string& text)
{
    return sink().askOkCancel(caption, text);
}

bool enquireValue(const std::string& prompt, std::string& value)
{
    return sink().enquireValue(prompt, value);
}

void StreamMessageSink::showMessage(const std::string& text)
{
    out_ << asOneLine(text) << '\n';
}

bool StreamMessageSink::askOkCancel(const std::string& caption, const std::string& text)
{
    out_ << asOneLine(caption + ": " + text) << " (Cancel)\n";
    return false;
}

bool StreamMessageSink::enquireValue(const std::string& prompt, std::string& value)
{
    out_ << asOneLine(prompt + " " + value) << " (Cancel)\n";
    return false;
}
