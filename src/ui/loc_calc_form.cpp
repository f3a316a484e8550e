/*
 * Couples six text fields to a locator_calculator that does the conversions and the arithmetic.
 * Each field carries its calculator number as a property, by which the form's event filter knows
 * what to convert when a field loses focus. Converting and calculating follow the same path:
 * takeTexts copies all the fields into the calculator, the calculator works on them, and showTexts
 * copies its texts back. Without the first step the calculator would work on old texts and the
 * last would overwrite what the user typed.
 */
#include "ui/loc_calc_form.h"

#include "ui/qt_text.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <QValidator>

namespace {

// Each number here needs a field made with it in the constructor, since takeTexts and showTexts
// dereference what fieldEdit finds for it.
constexpr int fieldNumbers[] = {locator_calculator::S1Loc, locator_calculator::S1LatLong, locator_calculator::S1NGR,
                                locator_calculator::S2Loc, locator_calculator::S2LatLong, locator_calculator::S2NGR};
const char* const fieldProperty = "fieldNumber";

// Locators and grid references are upper-cased as they are typed.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        // QLineEdit emits returnPressed only while its validator accepts the text, so any other
        // state would keep Enter from working on that input.
        return Acceptable;
    }
};

QLineEdit* makeField(int number, bool upperCase, bool tabStop, QObject* owner)
{
    auto* edit = new QLineEdit;
    edit->setProperty(fieldProperty, number);
    edit->setMinimumWidth(260);
    if (upperCase)
        edit->setValidator(new UpperCaseValidator(edit));
    // ClickFocus keeps a field out of the Tab order, so Tab goes from one locator to the other and
    // on to Calc.
    edit->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    edit->installEventFilter(owner);
    return edit;
}

QGroupBox* stationBox(const QString& title, QLineEdit* loc, QLineEdit* latLong, QLineEdit* ngr)
{
    auto* box = new QGroupBox(title);
    auto* form = new QFormLayout(box);
    form->addRow(QStringLiteral("Maidenhead"), loc);
    form->addRow(QStringLiteral("Lat/Long"), latLong);
    form->addRow(QStringLiteral("NGR"), ngr);
    return box;
}

} // namespace

TLocCalcForm::TLocCalcForm(QWidget* parent)
    : QWidget(parent, Qt::Window), S1Loc(makeField(locator_calculator::S1Loc, true, true, this)),
      S1LatLong(makeField(locator_calculator::S1LatLong, false, false, this)),
      S1NGR(makeField(locator_calculator::S1NGR, true, false, this)),
      S2Loc(makeField(locator_calculator::S2Loc, true, true, this)),
      S2LatLong(makeField(locator_calculator::S2LatLong, false, false, this)),
      S2NGR(makeField(locator_calculator::S2NGR, true, false, this)),
      CalcButton(new QPushButton(QStringLiteral("Calc"))), Distance(new QLineEdit)
{
    setWindowTitle(QStringLiteral("Locator Calculator"));
    // The calculator is a side window: the program ends with the main window even while it shows.
    setAttribute(Qt::WA_QuitOnClose, false);
    Distance->setReadOnly(true);
    Distance->setFocusPolicy(Qt::ClickFocus); // the result can be selected and copied
    connect(CalcButton, &QPushButton::clicked, this, &TLocCalcForm::calculate);
    for (QLineEdit* locatorField : {S1Loc, S2Loc})
        locatorField->setPlaceholderText(QStringLiteral("IO91WM or IO91WM54"));
    for (QLineEdit* latLong : {S1LatLong, S2LatLong})
        latLong->setPlaceholderText(QStringLiteral("51 31 15 N 0 7 30 W, 52.5 -1.5 or 52.5N 1.5W"));
    for (QLineEdit* grid : {S1NGR, S2NGR})
        grid->setPlaceholderText(QStringLiteral("TQ 301 804"));
    // Enter in a field converts it and calculates; Escape closes (hides) the window.
    for (QLineEdit* field : {S1Loc, S1LatLong, S1NGR, S2Loc, S2LatLong, S2NGR})
        connect(field, &QLineEdit::returnPressed, this, [this, field] {
            // Enter leaves the focus in the field, so no FocusOut comes to convert it. The
            // conversion runs first so that the station's other texts match the new one when the
            // distance is worked out.
            convertFromField(field->property(fieldProperty).toInt());
            calculate();
        });
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::hide);

    auto* result = new QHBoxLayout;
    result->addWidget(CalcButton);
    result->addWidget(Distance, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(stationBox(QStringLiteral("Station 1"), S1Loc, S1LatLong, S1NGR));
    layout->addWidget(stationBox(QStringLiteral("Station 2"), S2Loc, S2LatLong, S2NGR));
    layout->addLayout(result);
    setTabOrder(S1Loc, S2Loc);
    setTabOrder(S2Loc, CalcButton);
}

QLineEdit* TLocCalcForm::fieldEdit(int field) const
{
    for (QLineEdit* edit : {S1Loc, S1LatLong, S1NGR, S2Loc, S2LatLong, S2NGR})
        if (edit->property(fieldProperty).toInt() == field)
            return edit;
    return nullptr;
}

void TLocCalcForm::takeTexts()
{
    for (int field : fieldNumbers)
        calculator_.setText(field, fromQt(fieldEdit(field)->text()));
}

void TLocCalcForm::showTexts()
{
    for (int field : fieldNumbers) {
        const QString text = toQt(calculator_.text(field));
        // setText moves the cursor to the end and clears the selection and undo history, so a
        // field that already shows the text is left alone.
        if (fieldEdit(field)->text() != text)
            fieldEdit(field)->setText(text);
    }
    Distance->setText(toQt(calculator_.distance()));
}

bool TLocCalcForm::convertFromField(int field)
{
    takeTexts();
    // A refused number leaves the fields as they are, though the calculator has already taken
    // their texts.
    if (!calculator_.convertFromField(field))
        return false;
    showTexts();
    return true;
}

void TLocCalcForm::calculate()
{
    takeTexts();
    // Read afresh for each calculation, so a changed score counts from the next one on; without an
    // application object the calculator keeps the score it has.
    if (theApp)
        calculator_.sameSquareScore = theApp->sameSquareScore;
    calculator_.calculate();
    showTexts();
}

bool TLocCalcForm::eventFilter(QObject* watched, QEvent* event)
{
    // FocusOut also comes when another window is activated, so a conversion can run without the
    // user moving to another field.
    if (event->type() == QEvent::FocusOut)
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            convertFromField(edit->property(fieldProperty).toInt());
    // The base returns false, so the field still receives the event and finishes its own focus
    // handling.
    return QWidget::eventFilter(watched, event);
}
