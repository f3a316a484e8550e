// The calculator window: leaving a field fills in the station's other fields, "Calc" the
// distance; the core calculator given the same texts is the measure of what the fields show.

#include "ui/loc_calc_form.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Sends the focus-out event straight to the field, so a form that was never shown can be tested.
// sendEvent is synchronous: the form's reaction is complete when this returns, and the other
// fields can be read at once.
void leave(QLineEdit* field)
{
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &focusOut);
}

// What the core calculator puts into a station's fields after leaving one of them.
locator_calculator expected(int field, const std::string& text)
{
    // A fresh calculator for every call, so what it holds comes from this one text and not from an
    // earlier conversion.
    locator_calculator calculator;
    calculator.setText(field, text);
    calculator.convertFromField(field);
    return calculator;
}

} // namespace

// The form and a separate locator_calculator are given the same texts, and their results are
// compared as strings, so no expected grid reference or distance is written out here. Fields are
// filled with setText and left through leave() where the conversion is under test, or typed with
// key events where the typing itself is. The forms stay hidden except in the last case, which
// needs real focus and an active window.
class LocCalcTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typingUpperCases();
    void leavingEachKindOfField();
    void failedConversionsEmptyTheOthers();
    void calc();
    void enterCalculatesAndEscapeCloses();
};

void LocCalcTest::typingUpperCases()
{
    TLocCalcForm form;
    // Key events rather than setText, so the text passes through the field's handling of typed
    // input. The locator and grid reference come out in capitals; the lat/long keeps its small
    // "n".
    QTest::keyClicks(form.S1Loc, QStringLiteral("io91wm"));
    QTest::keyClicks(form.S2NGR, QStringLiteral("su 123"));
    QTest::keyClicks(form.S1LatLong, QStringLiteral("51 n"));
    QCOMPARE(form.S1Loc->text(), QStringLiteral("IO91WM"));
    QCOMPARE(form.S2NGR->text(), QStringLiteral("SU 123"));
    QCOMPARE(form.S1LatLong->text(), QStringLiteral("51 n"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Locator Calculator"));
    // ClickFocus keeps the lat/long field out of the Tab order, while StrongFocus takes both Tab
    // and click.
    QCOMPARE(form.S1LatLong->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(form.S2Loc->focusPolicy(), Qt::StrongFocus);
}

void LocCalcTest::leavingEachKindOfField()
{
    TLocCalcForm form;
    form.S1Loc->setText(QStringLiteral("IO91WM"));
    leave(form.S1Loc);
    locator_calculator fromLocator = expected(locator_calculator::S1Loc, "IO91WM");
    // Without this check the comparison below would also pass if both sides were empty.
    QVERIFY(!form.S1NGR->text().isEmpty());
    QCOMPARE(form.S1NGR->text().toStdString(), fromLocator.text(locator_calculator::S1NGR));
    QCOMPARE(form.S1LatLong->text().toStdString(), fromLocator.text(locator_calculator::S1LatLong));
    // Leaving a field of station 1 must not touch station 2.
    QVERIFY(form.S2NGR->text().isEmpty());

    // A grid reference fills the locator and lat/long but is not rewritten itself.
    form.S2NGR->setText(QStringLiteral(" ST 56601 75817"));
    leave(form.S2NGR);
    locator_calculator fromGrid = expected(locator_calculator::S2NGR, " ST 56601 75817");
    QCOMPARE(form.S2NGR->text(), QStringLiteral(" ST 56601 75817"));
    QVERIFY(!form.S2Loc->text().isEmpty());
    QCOMPARE(form.S2Loc->text().toStdString(), fromGrid.text(locator_calculator::S2Loc));
    QCOMPARE(form.S2LatLong->text().toStdString(), fromGrid.text(locator_calculator::S2LatLong));

    // The lat/long made by the first conversion is fed back in, which keeps its format out of the
    // test. The other two fields are cleared so that whatever they show next comes from this
    // conversion.
    const QString latLong = form.S1LatLong->text();
    form.S1Loc->clear();
    form.S1NGR->clear();
    leave(form.S1LatLong);
    QCOMPARE(form.S1Loc->text().toStdString(),
             expected(locator_calculator::S1LatLong, latLong.toStdString()).text(locator_calculator::S1Loc));
    QVERIFY(!form.S1NGR->text().isEmpty());
}

void LocCalcTest::failedConversionsEmptyTheOthers()
{
    TLocCalcForm form;
    // A good conversion first fills the fields; otherwise finding them empty after the bad one
    // would prove nothing.
    form.S1Loc->setText(QStringLiteral("IO91WM"));
    leave(form.S1Loc);
    form.S1Loc->setText(QStringLiteral("NOTALOC"));
    leave(form.S1Loc);
    QCOMPARE(form.S1NGR->text(), QString());
    QCOMPARE(form.S1LatLong->text(), QString());

    form.S1Loc->setText(QStringLiteral("IO91WM"));
    leave(form.S1Loc);
    // Two latitudes and no longitude, so the text cannot be converted.
    form.S1LatLong->setText(QStringLiteral("52 N 1 N"));
    leave(form.S1LatLong);
    QCOMPARE(form.S1Loc->text(), QString());
    QCOMPARE(form.S1NGR->text(), QString());
}

void LocCalcTest::calc()
{
    TLocCalcForm form;
    form.S1Loc->setText(QStringLiteral("IO81QL"));
    form.S2Loc->setText(QStringLiteral("JO01EH"));
    // click() does not move the focus, so the calculation has to work from the texts without any
    // field having been left.
    form.CalcButton->click();

    locator_calculator calculator;
    calculator.setText(locator_calculator::S1Loc, "IO81QL");
    calculator.setText(locator_calculator::S2Loc, "JO01EH");
    calculator.calculate();
    QVERIFY(form.Distance->text().startsWith(QStringLiteral("Dist ")));
    QVERIFY(form.Distance->text().endsWith(QStringLiteral(" degrees")));
    QCOMPARE(form.Distance->text().toStdString(), calculator.distance());
    QCOMPARE(form.S2NGR->text().toStdString(), calculator.text(locator_calculator::S2NGR));

    // An incomplete or invalid locator leaves the last distance in place.
    const QString shown = form.Distance->text();
    form.S2Loc->setText(QStringLiteral("JO01"));
    form.CalcButton->click();
    QCOMPARE(form.Distance->text(), shown);
    // Station 2 is made valid again, leaving the leading blank in station 1 as the one reason for
    // refusal.
    form.S2Loc->setText(QStringLiteral("JO01EH"));
    form.S1Loc->setText(QStringLiteral(" IO81QL"));
    form.CalcButton->click();
    QCOMPARE(form.Distance->text(), shown);
}

void LocCalcTest::enterCalculatesAndEscapeCloses()
{
    TLocCalcForm form;
    form.show();
    form.activateWindow();
    // Focus and key handling depend on the window being active, so the keys are sent after this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(!form.S1LatLong->placeholderText().isEmpty());
    QVERIFY(!form.S1NGR->placeholderText().isEmpty());
    form.S1Loc->setText(QStringLiteral("IO81QL"));
    form.S2Loc->setFocus();
    QTest::keyClicks(form.S2Loc, QStringLiteral("jo01eh"));
    // The focus stays in S2Loc, so no focus-out converts it: Return itself has to do so before the
    // distance is worked out.
    QTest::keyClick(form.S2Loc, Qt::Key_Return);
    QVERIFY2(form.Distance->text().startsWith(QStringLiteral("Dist ")), qPrintable(form.Distance->text()));
    QVERIFY(!form.S2LatLong->text().isEmpty());             // the field Enter was pressed in is converted too
    QCOMPARE(form.Distance->focusPolicy(), Qt::ClickFocus); // the result can be selected and copied

    QTest::keyClick(form.S2Loc, Qt::Key_Escape);
    QVERIFY(form.isHidden());
}

QTEST_MAIN(LocCalcTest)
#include "loc_calc_test.moc"
