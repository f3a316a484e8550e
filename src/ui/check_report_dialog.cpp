/*
 * Builds a list that leads from findings to contacts. showLines stores each line's grid row with
 * its list item; activating the item reads that row back and emits rowChosen, leaving the editing
 * to whoever is connected. The row is a plain number, so it holds only while the grid keeps its
 * order.
 */
#include "ui/check_report_dialog.h"

#include "ui/core.h"
#include "ui/qt_text.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TCheckReportDialog::TCheckReportDialog(QWidget* owner)
    : QDialog(owner), Report(new QListWidget), CloseButton(new QPushButton(QStringLiteral("Close")))
{
    setWindowTitle(QStringLiteral("Check Entry"));
    Report->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Report->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(Report, &QListWidget::itemActivated, this, [this](const QListWidgetItem* item) {
        const int row = item->data(Qt::UserRole).toInt();
        // A finding without a contact has row -1, and activating it does nothing.
        if (row >= 0)
            Q_EMIT rowChosen(row);
    });
    // Enter in the list leads to a contact; it must not close the dialog as well.
    CloseButton->setAutoDefault(false);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Report);
    layout->addLayout(buttons);
    resize(640, 400);
}

void TCheckReportDialog::showLines(const std::vector<ReportLine>& lines)
{
    Report->clear();
    for (const ReportLine& line : lines) {
        // Giving Report as the parent appends the item and makes the list its owner; clear() above
        // deletes the earlier ones.
        auto* item = new QListWidgetItem(toQt(printableText(line.text, true)), Report);
        item->setData(Qt::UserRole, line.row);
        if (line.row >= 0)
            item->setToolTip(QStringLiteral("Double-click or Enter: edit the contact"));
    }
    if (Report->count() > 0)
        Report->setCurrentRow(0);
}
