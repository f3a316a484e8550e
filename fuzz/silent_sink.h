#pragma once
// A message sink for fuzzing: messages are expected on bad input and are not shown.

#include "base/messages.h"

#include <string>

class SilentSink : public MessageSink {
public:
    void showMessage(const std::string&) override {}
    bool askOkCancel(const std::string&, const std::string&) override { return false; }
    bool enquireValue(const std::string&, std::string&) override { return false; }
};
