#pragma once
// The one seam through which the model tells the user something or asks a question.
// The window shows these as modal boxes, the command-line program prints them on stderr,
// and tests record them, so every text the user can see is testable.

#include <string>
#include <string_view>
#include <vector>

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // A modal information box with a fixed text.
    virtual void showMessage(const std::string& text) = 0;
    // A box with OK and Cancel buttons; true for OK.
    virtual bool askOkCancel(const std::string& caption, const std::string& text) = 0;
    // The value enquiry: a prompt and one editable value; true when confirmed with OK.
    virtual bool enquireValue(const std::string& prompt, std::string& value) = 0;
};

// Installs the sink every later message goes to and returns the previous one.
// Passing nullptr restores the default sink, which writes to stderr and answers Cancel.
MessageSink* setMessageSink(MessageSink* sink);

void showMessage(const std::string& text);
bool askOkCancel(const std::string& caption, const std::string& text);
bool enquireValue(const std::string& prompt, std::string& value);

// Writes each message as one line on a stream and answers every question with Cancel.
// The command-line program uses it; it is also the default sink.
class StreamMessageSink : public MessageSink {
public:
    explicit StreamMessageSink(std::ostream& out) : out_(out) {}
    void showMessage(const std::string& text) override;
    bool askOkCancel(const std::string& caption, const std::string& text) override;
    bool enquireValue(const std::string& prompt, std::string& value) override;

private:
    std::ostream& out_;
};

// Text from files or arguments as shown to people: every byte below 0x20 and 0x7F shown as
// \xNN, so that such bytes cannot steer a terminal; with keepTabs, tabs stay (a report's
// columns).
std::string printableText(std::string_view text, bool keepTabs = false);
// A message as one line for a terminal: its own line ends dropped, inner ones made spaces, and
// the rest as printableText.
std::string printableLine(const std::string& text);

// A StreamMessageSink that writes a run of identical messages once, followed by
// " (repeated N times)" with the length of the run, and a run of a group of up to four messages
// that repeats (a failed write, then the save it failed) as the group once, its last line
// followed by " (these K lines repeated N times)". Messages are held back until it is clear
// whether they start a run: they are written when the run ends, before a question, on flush()
// and at the end of the sink's life.
class CollapsingMessageSink : public StreamMessageSink {
public:
    explicit CollapsingMessageSink(std::ostream& out) : StreamMessageSink(out) {}
    ~CollapsingMessageSink() override { flush(); }
    void showMessage(const std::string& text) override;
    bool askOkCancel(const std::string& caption, const std::string& text) override;
    bool enquireValue(const std::string& prompt, std::string& value) override;
    void flush();

private:
    // Starts a run when the held messages end with a group twice over.
    void findRun();
    void endRun();

    std::vector<std::string> held_;  // not yet written, no run found in them
    std::vector<std::string> group_; // the group of the run; empty when there is none
    std::size_t matched_ = 0;        // messages of the group's next repetition seen so far
    long repeats_ = 0;               // whole repetitions of the group
};

// Shows nothing and answers every question with Cancel: for fuzzing and benchmarks, where
// messages are expected and nobody reads them.
class SilentMessageSink : public MessageSink {
public:
    void showMessage(const std::string&) override {}
    bool askOkCancel(const std::string&, const std::string&) override { return false; }
    bool enquireValue(const std::string&, std::string&) override { return false; }
};

// Installs a sink for the lifetime of a scope and restores the previous one after.
class ScopedMessageSink {
public:
    explicit ScopedMessageSink(MessageSink& sink) : previous_(setMessageSink(&sink)) {}
    ~ScopedMessageSink() { setMessageSink(previous_); }
    ScopedMessageSink(const ScopedMessageSink&) = delete;
    ScopedMessageSink& operator=(const ScopedMessageSink&) = delete;

private:
    MessageSink* previous_;
};
