#pragma once
// What an adjudicator would question in the current entry, as a list beside the grid: each
// finding about a contact opens it for editing (double-click or Enter).

#include <QDialog>

#include <string>
#include <vector>

class QListWidget;
class QPushButton;

// One line of the list and the grid row of its contact, or -1.
struct ReportLine {
    std::string text;
    int row = -1;
};

class TCheckReportDialog : public QDialog {
    Q_OBJECT
public:
    explicit TCheckReportDialog(QWidget* owner);

    void showLines(const std::vector<ReportLine>& lines);

    QListWidget* Report;
    QPushButton* CloseButton;

Q_SIGNALS:
    // A finding was chosen: the grid row of its contact.
    void rowChosen(int row);
};
