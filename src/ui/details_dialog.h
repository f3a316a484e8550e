#pragma once
// The dialog in which the user edits the details of a contest entry: a two-column grid of
// captions and values, with OK and Cancel. Tab moves from value to value, the wheel only
// scrolls, a locator is upper-cased and checked as it is typed, and a text cannot grow beyond
// its field in the contest file.

#include "ui/core.h"

#include <QDialog>

class QLabel;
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
    QLabel* hint; // what is wrong with the value being typed, or its limit

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchText(int i);
    int rowOf(const QObject* editorWidget) const;

    EntryDetails items_;
};
