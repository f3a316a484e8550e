#pragma once
// The dialog in which the user edits the details of a contest entry: a two-column grid of
// captions and values, with OK and Cancel.

#include "ui/detail_items.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

class TContestEntryDetails : public QDialog {
    Q_OBJECT
public:
    explicit TContestEntryDetails(QWidget* owner);

    void loadDetails(const contest& log);
    void applyDetails(contest& log) const;

    // The items with the values as the user left them.
    std::vector<DetailItem> items() const;
    // The editor of item i: a QLineEdit for text, a QComboBox for the others.
    QWidget* editor(int i) const;

    QTableWidget* O32InspectorGrid1;
    QPushButton* Button1;
    QPushButton* Button2;

private:
    void showItems(const std::vector<DetailItem>& items);

    std::vector<DetailItem> items_;
};
