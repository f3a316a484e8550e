#pragma once
// The row of a dialog's OK (default, accepts) and Cancel (rejects) buttons, at the right.

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

inline QHBoxLayout* okCancelRow(QDialog* dialog, QPushButton* ok, QPushButton* cancel)
{
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}
