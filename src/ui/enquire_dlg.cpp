/*
 * Runs a modal dialog whose two texts are refilled on each call, so one instance can serve any
 * number of enquiries.
 */
#include "ui/enquire_dlg.h"

#include "ui/core.h"
#include "ui/ok_cancel_row.h"
#include "ui/qt_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TEnquireDlg::TEnquireDlg(QWidget* owner)
    : QDialog(owner), PromptLabel(new QLabel(QStringLiteral("PromptLabel"))), EnqValue(new QLineEdit),
      Button1(new QPushButton(QStringLiteral("OK"))), Button2(new QPushButton(QStringLiteral("Cancel")))
{
    setWindowTitle(QStringLiteral("Enquire value"));
    PromptLabel->setWordWrap(true);
    EnqValue->setMinimumWidth(360);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PromptLabel);
    layout->addWidget(EnqValue);
    layout->addLayout(okCancelRow(this, Button1, Button2));
}

bool TEnquireDlg::enquireValue(const std::string& prompt, std::string& value)
{
    PromptLabel->setText(fileSystemText(printableLine(prompt)));
    EnqValue->setText(pathToQt(value));
    // Escape and closing the window end exec() without Accepted, just as Cancel does.
    if (exec() != QDialog::Accepted)
        return false;
    // Counterpart of the pathToQt call that filled the field: change the two together, or an
    // unedited value may not come back the same.
    value = pathFromQt(EnqValue->text());
    return true;
}
