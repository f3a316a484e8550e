#pragma once
// The window's answer to the core's messages and questions: modal boxes, and the enquiry
// dialog for values.

#include "ui/core.h"
#include "ui/enquire_dlg.h"

class GuiMessageSink : public MessageSink {
public:
    void showMessage(const std::string& text) override;
    bool askOkCancel(const std::string& caption, const std::string& text) override;
    bool enquireValue(const std::string& prompt, std::string& value) override;

private:
    TEnquireDlg enquiry_;
};
