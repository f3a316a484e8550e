#include "ui/check_report_dialog.h"

#include "ui/core.h"
#include "ui/qt_text.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TCheckReportDialog::TCheckReportDialog(QWidget* owner, const std::vector<std::string>& lines)
    : QDialog(owner), Report(new QPlainTextEdit), CloseButton(new QPushButton(QStringLiteral("Close")))
{
    setWindowTitle(QStringLiteral("Check Entry"));
    Report->setReadOnly(true);
    Report->setLineWrapMode(QPlainTextEdit::NoWrap);
    Report->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QStringList text;
    for (const std::string& line : lines)
        text << toQt(printableText(line, true));
    Report->setPlainText(text.join(u'\n'));
    CloseButton->setDefault(true);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Report);
    layout->addLayout(buttons);
    resize(640, 400);
}
