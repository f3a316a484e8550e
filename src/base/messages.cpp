/*
 * Routes messages and questions through one replaceable sink and turns raw text into printable
 * lines on the way to a stream. The free functions forward to the installed sink, or to one on
 * stderr when none is installed. CollapsingMessageSink builds on StreamMessageSink: a text waits
 * in held_ until findRun sees a repetition there, moves the repeated part to group_ and empties
 * held_. From then on matching texts are only counted, until endRun writes the group and its
 * count.
 */
#include "base/messages.h"
#include "base/control_bytes.h"

#include <algorithm>
#include <iostream>
#include <string_view>

namespace {

StreamMessageSink& defaultSink()
{
    static StreamMessageSink sink(std::cerr);
    return sink;
}

// Not owned: whoever installs a sink keeps it alive until another takes its place.
MessageSink* currentSink = nullptr;

MessageSink& sink()
{
    return currentSink ? *currentSink : defaultSink();
}

} // namespace

std::string printableText(std::string_view text, bool keepTabs)
{
    // Most texts hold nothing to show as a code: a report prints thousands of lines.
    if (!holdsControlByte(text))
        return std::string(text);
    static const char hex[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(text.size());
    for (char c : text) {
        unsigned char byte = static_cast<unsigned char>(c);
        // An escape byte, 0x1B, becomes \x1B: its high half indexes '1' and its low half, 11, 'B'.
        if (isControlByte(byte) && !(keepTabs && c == '\t'))
            shown += {'\\', 'x', hex[byte >> 4], hex[byte & 15]};
        else
            shown += c;
    }
    return shown;
}

// Messages may carry their own line end (file errors do); one line each on a stream.
std::string printableLine(const std::string& text)
{
    // Line ends go before printableText, which would show them as codes: "a\nb\r\n" gives "a b".
    std::string_view rest = text;
    while (!rest.empty() && (rest.back() == '\n' || rest.back() == '\r'))
        rest.remove_suffix(1);
    std::string line(rest);
    for (char& c : line)
        if (c == '\n' || c == '\r')
            c = ' ';
    return printableText(line);
}

MessageSink* setMessageSink(MessageSink* next)
{
    // Null comes back when the default sink was in use, and passing it in again restores that, so
    // nested scopes unwind correctly.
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

namespace {
// The longest group of messages whose repetition is collapsed.
constexpr std::size_t longestGroup = 4;
} // namespace

void CollapsingMessageSink::showMessage(const std::string& text)
{
    // During a run a text is compared only with the next one the group expects. With group A B, a
    // further A and B raise repeats_ from 2 to 3.
    if (!group_.empty()) {
        if (text == group_[matched_]) {
            if (++matched_ == group_.size()) {
                matched_ = 0;
                ++repeats_;
            }
            return;
        }
        endRun();
    }
    held_.push_back(text);
    findRun();
}

void CollapsingMessageSink::findRun()
{
    // Shortest group first. With X A B A B held, size 1 fails and size 2 matches: X is written, A
    // B becomes the group.
    for (std::size_t size = 1; size <= longestGroup && 2 * size <= held_.size(); ++size) {
        const auto second = held_.end() - std::ptrdiff_t(size);
        const auto first = second - std::ptrdiff_t(size);
        if (!std::equal(first, second, second))
            continue;
        // The qualified call matters: a plain showMessage would be this class's override and hold
        // the text again.
        for (auto before = held_.begin(); before != first; ++before)
            StreamMessageSink::showMessage(*before);
        group_.assign(second, held_.end());
        held_.clear();
        matched_ = 0;
        repeats_ = 2;
        return;
    }
    // Two groups of four span eight messages, so the oldest of nine can no longer belong to a run.
    if (held_.size() > 2 * longestGroup) {
        StreamMessageSink::showMessage(held_.front());
        held_.erase(held_.begin());
    }
}

// Writes the group once with its count; a repetition begun but not completed is held again,
// as it may start a run of its own.
void CollapsingMessageSink::endRun()
{
    for (std::size_t i = 0; i + 1 < group_.size(); ++i)
        StreamMessageSink::showMessage(group_[i]);
    const std::string count =
        " (" + std::string(group_.size() == 1 ? "" : "these " + std::to_string(group_.size()) + " lines ") +
        "repeated " + std::to_string(repeats_) + " times)";
    // Cleaned before the count is added; otherwise the message's own line end would become an
    // inner one and leave a space.
    StreamMessageSink::showMessage(printableLine(group_.back()) + count);
    const std::vector<std::string> begun(group_.begin(), group_.begin() + std::ptrdiff_t(matched_));
    group_.clear();
    matched_ = 0;
    repeats_ = 0;
    for (const std::string& text : begun) {
        held_.push_back(text);
        findRun();
    }
}

void CollapsingMessageSink::flush()
{
    // The run goes first, since it is older than the begun repetition endRun puts back into held_.
    while (!group_.empty())
        endRun();
    for (const std::string& text : held_)
        StreamMessageSink::showMessage(text);
    held_.clear();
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
