/*
 * Checks the routing of messages and questions to whichever sink is installed, and the way text is
 * made printable on its way out. A sink is in force for the life of its scope object, and the one
 * before it then returns. The recorder answers from a script, while the stream sinks write lines
 * and answer every question with Cancel. The collapsing sink also folds repeated lines into one
 * with a count.
 */
#include "base/messages.h"
#include "support/message_recorder.h"

#include <gtest/gtest.h>
#include <sstream>

TEST(Messages, RecorderCollectsMessagesAndAnswersQuestionsFromItsScript)
{
    // Constructing the recorder is enough to install it; the calls below name no sink.
    MessageRecorder recorder;
    showMessage("Short read");
    recorder.answerOkCancel(true);
    EXPECT_TRUE(askOkCancel("Contest", "Do you wish to edit the file?"));
    EXPECT_FALSE(askOkCancel("Contest", "again")); // unscripted: Cancel
    recorder.answerEnquiry(true, "other.QZV");
    std::string value = "test.QZV";
    EXPECT_TRUE(enquireValue("File test.QZV already exists; Replace?", value));
    EXPECT_EQ(value, "other.QZV");

    EXPECT_EQ(recorder.messages, std::vector<std::string>{"Short read"});
    // The unscripted question is recorded as well, so two confirmations and one enquiry make
    // three.
    ASSERT_EQ(recorder.questions.size(), 3u);
    EXPECT_EQ(recorder.questions[0], "Contest|Do you wish to edit the file?");
}

TEST(Messages, StreamSinkWritesOneLinePerMessageAndAnswersCancel)
{
    std::ostringstream out;
    StreamMessageSink sink(out);
    ScopedMessageSink scope(sink);
    // A line end at the close of a message is dropped and one inside it becomes a space, which
    // keeps one line per message.
    showMessage("Failed to open file: No such file or directory\n");
    showMessage("two\nlines");
    std::string value = "x";
    EXPECT_FALSE(enquireValue("Replace?", value));
    EXPECT_EQ(value, "x");
    EXPECT_EQ(out.str(), "Failed to open file: No such file or directory\ntwo lines\nReplace? x (Cancel)\n");
}

TEST(Messages, ScopedSinkRestoresThePreviousOne)
{
    MessageRecorder outer;
    {
        // Scopes have to nest: inner goes first and hands back to outer, which must not have seen
        // inner's message.
        MessageRecorder inner;
        showMessage("inner");
        EXPECT_EQ(inner.messages.size(), 1u);
    }
    showMessage("outer");
    EXPECT_EQ(outer.messages, std::vector<std::string>{"outer"});
}

TEST(Messages, ControlBytesAreShownAsHexSoAFileCannotSteerTheTerminal)
{
    EXPECT_EQ(printableLine("Invalid contest file format (\x1B[2J, 0.41 expected)"),
              "Invalid contest file format (\\x1B[2J, 0.41 expected)");
    // The literal is split because a hex escape would swallow the following c. Bytes from 0x80 up
    // pass unchanged, so UTF-8 survives, and the closing CR and LF are dropped.
    EXPECT_EQ(printableLine(std::string("a\tb\x7F"
                                        "c\0d\xC3\xA9\r\n",
                                        11)),
              std::string("a\\x09b\\x7Fc\\x00d\xC3\xA9"));
}

TEST(Messages, CollapsingSinkWritesARunOfIdenticalMessagesOnce)
{
    std::ostringstream out;
    {
        // The sink must be gone before out is read, because the last run gets its count only once
        // nothing more can follow. The scope is declared later and so is destroyed first, while
        // the sink still exists.
        CollapsingMessageSink sink(out);
        ScopedMessageSink scope(sink);
        for (int i = 0; i < 3; ++i)
            showMessage("Short read\n");
        showMessage("Invalid block number in contact block 2");
        showMessage("Short read");
        showMessage("Short read");
        askOkCancel("Contest", "Do you wish to edit the file?"); // a question ends the run
        showMessage("\x1B[2J");
        showMessage("\x1B[2J");
    }
    EXPECT_EQ(out.str(), "Short read (repeated 3 times)\n"
                         "Invalid block number in contact block 2\n"
                         "Short read (repeated 2 times)\n"
                         "Contest: Do you wish to edit the file? (Cancel)\n"
                         "\\x1B[2J (repeated 2 times)\n");
}

TEST(Messages, PrintableTextKeepsTabsOnlyWhenAsked)
{
    const std::string text = "G4\x1B]0;PWN\x07\tIO91\r\n";
    // Unlike printableLine, this keeps the closing CR and LF, as escapes.
    EXPECT_EQ(printableText(text), "G4\\x1B]0;PWN\\x07\\x09IO91\\x0D\\x0A");
    EXPECT_EQ(printableText(text, true), "G4\\x1B]0;PWN\\x07\tIO91\\x0D\\x0A");
}

// A disk that fills during an import fails each save with the same two messages in turn.
TEST(Messages, CollapsingSinkWritesAGroupThatRepeatsOnce)
{
    std::ostringstream out;
    {
        CollapsingMessageSink sink(out);
        ScopedMessageSink scope(sink);
        showMessage("opened");
        for (int i = 0; i < 1000; ++i) {
            showMessage("Failed to write t.QZV: No space left on device");
            showMessage("contact not saved");
        }
        showMessage("Failed to write t.QZV: No space left on device"); // a repetition begun
        showMessage("closed");
        for (int i = 0; i < 3; ++i)
            for (const char* text : {"a", "b", "c"})
                showMessage(text);
        // This begins a fourth round of a, b, c that never completes, so it has to come out as a
        // plain line when the sink is destroyed.
        showMessage("a");
    }
    EXPECT_EQ(out.str(), "opened\n"
                         "Failed to write t.QZV: No space left on device\n"
                         "contact not saved (these 2 lines repeated 1000 times)\n"
                         "Failed to write t.QZV: No space left on device\n"
                         "closed\n"
                         "a\nb\nc (these 3 lines repeated 3 times)\n"
                         "a\n");
}
