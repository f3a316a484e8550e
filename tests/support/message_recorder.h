#pragma once
// Records every message and question the model raises, and answers questions from a script.

#include "base/messages.h"

#include <deque>
#include <string>
#include <vector>

class MessageRecorder : public MessageSink {
public:
    MessageRecorder() : scope_(*this) {}

    void showMessage(const std::string& text) override { messages.push_back(text); }
    bool askOkCancel(const std::string& caption, const std::string& text) override;
    bool enquireValue(const std::string& prompt, std::string& value) override;

    // Answers for the next questions, in order; an unscripted question is answered with Cancel.
    void answerOkCancel(bool ok) { okAnswers_.push_back(ok); }
    void answerEnquiry(bool ok, std::string value) { enquiryAnswers_.push_back({ok, std::move(value)}); }

    std::vector<std::string> messages;
    std::vector<std::string> questions; // "caption|text" or the enquiry prompt

private:
    struct Enquiry {
        bool ok;
        std::string value;
    };
    std::deque<bool> okAnswers_;
    std::deque<Enquiry> enquiryAnswers_;
    ScopedMessageSink scope_;
};
