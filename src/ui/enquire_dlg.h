#pragma once
// A prompt and one editable value, confirmed with OK or dropped with Cancel.

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class TEnquireDlg : public QDialog {
    Q_OBJECT
public:
    explicit TEnquireDlg(QWidget* owner = nullptr);

    // Shows prompt and value; true with the (possibly edited) value on OK, false with the value
    // unchanged otherwise.
    bool enquireValue(const std::string& prompt, std::string& value);

    QLabel* PromptLabel;
    QLineEdit* EnqValue;
    QPushButton* Button1;
    QPushButton* Button2;
};
