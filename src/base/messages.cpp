#include "base/messages.h"

#include <iostream>
#include <string_view>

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

} // namespace

// Messages may carry their own line end (file errors do); one line each on a stream.
std::string printableLine(const std::string& text)
{
    std::string_view rest = text;
    while (!rest.empty() && (rest.back() == '\n' || rest.back() == '\r'))
        rest.remove_suffix(1);
    static const char hex[] = "0123456789ABCDEF";
    std::string line;
    line.reserve(rest.size());
    for (char c : rest) {
        unsigned char byte = static_cast<unsigned char>(c);
        if (c == '\n' || c == '\r')
            line += ' ';
        else if (byte < 0x20 || byte == 0x7F)
            line += {'\\', 'x', hex[byte >> 4], hex[byte & 15]};
        else
            line += c;
    }
    return line;
}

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
    out_ << printableLine(text) << '\n';
}

bool StreamMessageSink::askOkCancel(const std::string& caption, const std::string& text)
{
    out_ << printableLine(caption + ": " + text) << " (Cancel)\n";
    return false;
}

bool StreamMessageSink::enquireValue(const std::string& prompt, std::string& value)
{
    out_ << printableLine(prompt + " " + value) << " (Cancel)\n";
    return false;
}

void CollapsingMessageSink::showMessage(const std::string& text)
{
    if (repeats_ > 0 && text == pending_) {
        ++repeats_;
        return;
    }
    flush();
    pending_ = text;
    repeats_ = 1;
}

void CollapsingMessageSink::flush()
{
    if (repeats_ == 0)
        return;
    std::string text = pending_;
    if (repeats_ > 1)
        text = printableLine(text) + " (repeated " + std::to_string(repeats_) + " times)";
    repeats_ = 0;
    pending_.clear();
    StreamMessageSink::showMessage(text);
}

bool CollapsingMessageSink::askOkCancel(const std::string& caption, const std::string& text)
{
    flush();
    return StreamMessageSink::askOkCancel(caption, text);
}

bool CollapsingMessageSink::enquireValue(const std::string& prompt, std::string& value)
{
    flush();
    return StreamMessageSink::enquireValue(prompt, value);
}
