#pragma once
// The locator calculator window: two stations, each typed as a Maidenhead locator, a
// latitude/longitude or a National Grid reference; leaving a field fills in the station's
// other two, and "Calc" gives distance and bearing from station 1 to station 2. It is not
// modal, and closing it only hides it.

#include "ui/core.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

class TLocCalcForm : public QWidget {
    Q_OBJECT
public:
    explicit TLocCalcForm(QWidget* parent = nullptr);

    // Leaving the field with that number (0-2 station 1, 10-12 station 2); false for any
    // other number.
    bool convertFromField(int field);
    void calculate();

    QLineEdit* S1Loc;
    QLineEdit* S1LatLong;
    QLineEdit* S1NGR;
    QLineEdit* S2Loc;
    QLineEdit* S2LatLong;
    QLineEdit* S2NGR;
    QPushButton* CalcButton;
    QLineEdit* Distance;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* fieldEdit(int field) const;
    // The typed texts into the calculator, and its results back into the fields.
    void takeTexts();
    void showTexts();

    locator_calculator calculator_;
};
