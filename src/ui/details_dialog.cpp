#include "ui/details_dialog.h"

#include "ui/ok_cancel_row.h"
#include "ui/qt_text.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A logical item's choices are "True", "False": the first one is true.
QWidget* makeEditor(const DetailItem& item)
{
    if (item.type == DetailType::text) {
        auto* edit = new QLineEdit(toQt(item.text));
        edit->setFrame(false);
        return edit;
    }
    auto* box = new QComboBox;
    for (const std::string& choice : item.choices)
        box->addItem(toQt(choice));
    if (item.type == DetailType::logical)
        box->setCurrentIndex(item.flag ? 0 : 1);
    else
        box->setCurrentIndex(box->findText(toQt(item.text), Qt::MatchFixedString));
    return box;
}

} // namespace

TContestEntryDetails::TContestEntryDetails(QWidget* owner)
    : QDialog(owner), O32InspectorGrid1(new QTableWidget(this)), Button1(new QPushButton(QStringLiteral("OK"))),
      Button2(new QPushButton(QStringLiteral("Cancel")))
{
    setWindowTitle(QStringLiteral("Details of Contest Entry"));
    O32InspectorGrid1->setColumnCount(2);
    O32InspectorGrid1->setColumnWidth(0, 168);
    O32InspectorGrid1->setColumnWidth(1, 236);
    O32InspectorGrid1->horizontalHeader()->hide();
    O32InspectorGrid1->verticalHeader()->hide();
    O32InspectorGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    O32InspectorGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    O32InspectorGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(O32InspectorGrid1);
    layout->addLayout(okCancelRow(this, Button1, Button2));
}

void TContestEntryDetails::loadDetails(contest& log)
{
    EntryDetails items = entryDetailItems();
    ::loadDetails(items, &log);
    showItems(items);
}

void TContestEntryDetails::applyDetails(contest& log) const
{
    ::applyDetails(items(), &log);
}

void TContestEntryDetails::showItems(const EntryDetails& items)
{
    items_ = items;
    O32InspectorGrid1->clearContents();
    O32InspectorGrid1->setRowCount(static_cast<int>(items.size()));
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const DetailItem& item = items[static_cast<std::size_t>(i)];
        O32InspectorGrid1->setItem(i, 0, new QTableWidgetItem(toQt(item.caption)));
        O32InspectorGrid1->setCellWidget(i, 1, makeEditor(item));
    }
    const int frame = 2 * O32InspectorGrid1->frameWidth();
    O32InspectorGrid1->setFixedWidth(168 + 236 + frame);
    O32InspectorGrid1->setMinimumHeight(O32InspectorGrid1->verticalHeader()->length() + frame);
}

QWidget* TContestEntryDetails::editor(int i) const
{
    return O32InspectorGrid1->cellWidget(i, 1);
}

EntryDetails TContestEntryDetails::items() const
{
    EntryDetails values = items_;
    for (int i = 0; i < static_cast<int>(values.size()); ++i) {
        DetailItem& value = values[static_cast<std::size_t>(i)];
        if (auto* edit = qobject_cast<QLineEdit*>(editor(i)))
            value.text = fromQt(edit->text());
        else if (auto* box = qobject_cast<QComboBox*>(editor(i))) {
            value.text = fromQt(box->currentText());
            value.flag = box->currentIndex() == 0;
        }
    }
    return values;
}
