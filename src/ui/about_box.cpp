/*
 * Builds the about box in its constructor: first the widgets with empty labels, then the texts,
 * which TRCVersion supplies.
 */
#include "ui/about_box.h"

#include "ui/program_icon.h"
#include "ui/rc_version.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TAboutBox::TAboutBox(QWidget* owner)
    : QDialog(owner), ProductName(new QLabel), Version(new QLabel), Copyright(new QLabel), Comments(new QLabel),
      OKButton(new QPushButton(QStringLiteral("OK"))), RCVersion1(new TRCVersion(this))
{
    setWindowTitle(QStringLiteral("About"));

    auto* panel = new QFrame;
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* icon = new QLabel;
    icon->setPixmap(programIcon().pixmap(64, 64));
    icon->setAlignment(Qt::AlignTop);
    Comments->setWordWrap(true);
    auto* labels = new QVBoxLayout;
    for (QLabel* label : {ProductName, Version, Copyright, Comments})
        labels->addWidget(label);
    labels->addStretch();
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->addWidget(icon);
    panelLayout->addLayout(labels, 1);

    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);
    // Keeps the dialog at its size hint, so it cannot be resized by the user and still grows to
    // fit the texts set below.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Comes before the four texts are read from RCVersion1, since the constructor asks for the
    // loading itself.
    RCVersion1->Loaded();
    ProductName->setText(RCVersion1->ProductName());
    Version->setText(QStringLiteral("Version ") + RCVersion1->FileVersion());
    Copyright->setText(RCVersion1->LegalCopyright());
    Comments->setText(RCVersion1->Comments());
}
