#pragma once
// Contest > Adjudicate...: the entries of a folder cross-checked with a progress bar, and the
// results written into the folder's "results" folder.

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class TAdjudicateDialog : public QDialog {
    Q_OBJECT
public:
    explicit TAdjudicateDialog(QWidget* owner);

    // Shows the dialog, adjudicates the entries in folder by the IARU Region 1 rules (or by
    // the folder's "rules.ini" when it has one) and writes the results; the path of
    // results.html, or empty when the run was stopped or nothing could be written (the
    // messages have said why).
    QString run(const QString& folder);

    QLabel* Status;
    QProgressBar* Progress;
    QPushButton* StopButton;

private:
    bool stopped_ = false;
};
