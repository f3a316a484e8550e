#pragma once
// The about box: the program's name, version, copyright line and comment, read from the
// version information the program carries.

#include <QDialog>

class QLabel;
class QPushButton;
class TRCVersion;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* owner = nullptr);

    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    QLabel* Comments;
    QPushButton* OKButton;
    TRCVersion* RCVersion1;
};
