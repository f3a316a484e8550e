#pragma once
// The dialog in which the user edits the details of a contest entry: a two-column grid of
// captions and values, with OK and Cancel.

#include "ui/core.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

class TContestEntryDetails : public QDialog {
    Q_OBJECT
public:
    explicit TContestEntryDetails(QWidget* owner);

    void loadDetails(contest& log);
    void applyDetails(contest& log) const;

    // Shows the items' values for editing.
    void showItems(const EntryDetails& items);
    // The items with the values as the user left them.
    EntryDetails items() const;
    // The editor of item i: a QLineEdit for text, a QComboBox for the others.
    QWidget* editor(int i) const;

    QTableWidget* O32InspectorGrid1;
    QPushButton* Button1;
    QPushButton* Button2;

private:
    EntryDetails items_;
};
