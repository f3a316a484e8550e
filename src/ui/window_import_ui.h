#pragma once
// What the Import command asks of the user, answered by the window: the open dialog, the
// enquiry dialog, the entry details dialog, the hourglass, and the slots and grid redrawn.

#include "ui/core.h"

#include <QString>

#include <functional>

class FileDialogs;
class QWidget;

class WindowImportUI : public ImportUI {
public:
    WindowImportUI(QWidget* owner, FileDialogs& dialogs, std::function<void()> logsChanged)
        : owner_(owner), dialogs_(dialogs), logsChanged_(std::move(logsChanged))
    {
    }

    bool chooseImportFile(const ImportFormat& format, std::string& path) override;
    bool enquireValue(const std::string& prompt, std::string& value) override;
    bool editDetails(EntryDetails& items) override;
    void showBusy(bool busy) override;
    void logsChanged() override { logsChanged_(); }

    QString presetSource; // when set, the file to import, without the open dialog

private:
    QWidget* owner_;
    FileDialogs& dialogs_;
    std::function<void()> logsChanged_;
};
