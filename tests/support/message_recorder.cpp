/*
 * Notes each question before looking for a scripted answer, so unscripted ones are recorded too.
 * Each kind of question has its own queue of answers.
 */
#include "message_recorder.h"

bool MessageRecorder::askOkCancel(const std::string& caption, const std::string& text)
{
    questions.push_back(caption + "|" + text);
    if (okAnswers_.empty())
        return false;
    bool ok = okAnswers_.front();
    okAnswers_.pop_front();
    return ok;
}

bool MessageRecorder::enquireValue(const std::string& prompt, std::string& value)
{
    questions.push_back(prompt);
    if (enquiryAnswers_.empty())
        return false;
    Enquiry answer = enquiryAnswers_.front();
    enquiryAnswers_.pop_front();
    // A scripted Cancel leaves the caller's value untouched.
    if (answer.ok)
        value = answer.value;
    return answer.ok;
}
