#include "base/messages.h"
#include "support/message_recorder.h"

#include <gtest/gtest.h>
#include <sstream>

TEST(Messages, RecorderCollectsMessagesAndAnswersQuestionsFromItsScript)
{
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
    ASSERT_EQ(recorder.questions.size(), 3u);
    EXPECT_EQ(recorder.questions[0], "Contest|Do you wish to edit the file?");
}

TEST(Messages, StreamSinkWritesOneLinePerMessageAndAnswersCancel)
{
    std::ostringstream out;
    StreamMessageSink sink(out);
    ScopedMessageSink scope(sink);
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
        MessageRecorder inner;
        showMessage("inner");
        EXPECT_EQ(inner.messages.size(), 1u);
    }
    showMessage("outer");
    EXPECT_EQ(outer.messages, std::vector<std::string>{"outer"});
}
