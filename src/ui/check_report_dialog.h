#pragma once
// What an adjudicator would question in the current entry, shown as a read-only report before
// the entry is sent.

#include <QDialog>

#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;

class TCheckReportDialog : public QDialog {
    Q_OBJECT
public:
    TCheckReportDialog(QWidget* owner, const std::vector<std::string>& lines);

    QPlainTextEdit* Report;
    QPushButton* CloseButton;
};
