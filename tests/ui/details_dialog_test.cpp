// The entry details dialog as people use it: values without padding, Tab from value to value,
// the wheel that only scrolls, a locator upper-cased and checked as typed, texts held to their
// field's width, and a size that fits a small screen.

#include "ui/core.h"
#include "ui/details_dialog.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

#include <optional>

namespace {

// The items of a new contest: its texts are blanks, as a new contest file holds them.
EntryDetails blankItems()
{
    // Each text is filled with blanks to its full width, or with 8 where no maximum is set.
    EntryDetails items = entryDetailItems();
    for (DetailItem& item : items)
        if (item.type == DetailType::text)
            item.text = std::string(item.maxLength ? item.maxLength : 8, ' ');
    // Set after the loop so that no padding can replace them. The editors of both rows are combo
    // boxes, as the wheel test relies on.
    items[9].text = "Points/Km";
    items[6].text = "dbW";
    return items;
}

// Null when the row's editor is not a line edit, which the padding test uses to skip the choices.
// Other callers use the result directly and must name a text row.
QLineEdit* textEditor(const TContestEntryDetails& dialog, int i)
{
    return qobject_cast<QLineEdit*>(dialog.editor(i));
}

// The result refers into items, so the list must outlive its use: a temporary list serves within
// one comparison, while several look-ups need a named copy. An unknown caption throws with the
// caption as its message.
const DetailItem& item(const EntryDetails& items, const char* caption)
{
    for (const DetailItem& each : items)
        if (QString::fromLatin1(each.caption) == QLatin1String(caption))
            return each;
    throw std::runtime_error(caption);
}

// A dialog shown and active, so that keys go where the focus is.
struct ShownDialog {
    ShownDialog()
    {
        dialog.showItems(blankItems());
        dialog.show();
        dialog.activateWindow();
        // Activation arrives through the event loop, and until then there may be no focus widget
        // to send keys to.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
    }
    // Goes to whichever widget has the focus at that moment, not to a named field, so a wrong Tab
    // step shows up as text in the wrong value.
    void type(const QString& keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    TContestEntryDetails dialog{nullptr};
};

} // namespace

// Each test builds its own ShownDialog, so no typed value or focus carries over to the next.
class DetailsDialogTest : public WindowTestCase {
    Q_OBJECT
private Q_SLOTS:
    void fieldsHoldNoPaddingBlanks();
    void tabMovesFromValueToValue();
    void theWheelScrollsAndChangesNoValue();
    void aLocatorIsUpperCasedAndCheckedAsTyped();
    void aTextStopsAtItsFieldWidthAndSaysSo();
    void fitsASmallScreen();
};

void DetailsDialogTest::fieldsHoldNoPaddingBlanks()
{
    ShownDialog shown;
    // The items came in padded with blanks, yet each line edit must show an empty text, or typing
    // would add to the blanks.
    for (int i = 0; i < shown.dialog.O32InspectorGrid1->rowCount(); ++i)
        if (QLineEdit* edit = textEditor(shown.dialog, i))
            QCOMPARE(edit->text(), QString());
    // Typing into a field as it comes is what gets stored.
    textEditor(shown.dialog, 3)->setFocus();
    shown.type("IO91WM");
    QCOMPARE(item(shown.dialog.items(), "Locator").text, std::string("IO91WM"));
}

void DetailsDialogTest::tabMovesFromValueToValue()
{
    ShownDialog shown;
    // Rows 0 to 5 in turn: name, band, callsign, locator, a choice and location. Only the first
    // focus is set by hand; the rest must come from Tab.
    shown.dialog.editor(0)->setFocus();
    shown.type("Trophy");
    shown.key(Qt::Key_Tab);
    shown.type("144 MHz");
    shown.key(Qt::Key_Tab);
    shown.type("G4XYZ");
    shown.key(Qt::Key_Tab);
    shown.type("IO91WM");
    shown.key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), shown.dialog.editor(4)); // a choice is a stop too
    shown.key(Qt::Key_Tab);
    shown.type("Hilltop");
    // Two steps back from row 5 pass the choice in row 4 and end on row 3.
    shown.key(Qt::Key_Backtab);
    shown.key(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), shown.dialog.editor(3));

    // One copy is kept for the five look-ups, since item() returns references into it.
    const EntryDetails items = shown.dialog.items();
    QCOMPARE(item(items, "Contest Name").text, std::string("Trophy"));
    QCOMPARE(item(items, "Band").text, std::string("144 MHz"));
    QCOMPARE(item(items, "Callsign").text, std::string("G4XYZ"));
    QCOMPARE(item(items, "Locator").text, std::string("IO91WM"));
    QCOMPARE(item(items, "Location").text, std::string("Hilltop"));

    // The last value leads to OK, and the view follows the focus down the list.
    const QTableWidget& grid = *shown.dialog.O32InspectorGrid1;
    const int last = grid.rowCount() - 1;
    shown.dialog.editor(last)->setFocus();
    shown.key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), shown.dialog.Button1);
    // Tab has just moved the focus to the button, so it is put back on the last row before
    // checking that the view shows that row.
    shown.dialog.editor(last)->setFocus();
    QVERIFY(grid.visualRect(grid.model()->index(last, 1)).bottom() <= grid.viewport()->height());
}

void DetailsDialogTest::theWheelScrollsAndChangesNoValue()
{
    ShownDialog shown;
    // At its least height the list cannot show all its rows, which gives the scroll bar a range;
    // without one the wheel would have nothing to move.
    shown.dialog.resize(shown.dialog.width(), shown.dialog.minimumSizeHint().height());
    QTableWidget& grid = *shown.dialog.O32InspectorGrid1;
    QVERIFY(grid.verticalScrollBar()->maximum() > 0);
    // The rows edited by combo boxes, which by default change their choice when the wheel turns
    // over them.
    for (int i : {4, 6, 9}) {
        auto* box = qobject_cast<QComboBox*>(shown.dialog.editor(i));
        QVERIFY(box);
        // Starts from the top each time and scrolls only as far as the row needs, leaving room to
        // scroll further down.
        grid.verticalScrollBar()->setValue(0);
        grid.scrollTo(grid.model()->index(i, 1));
        box->setFocus();
        const int before = box->currentIndex();
        // Read after setFocus(), since taking the focus may itself scroll the view.
        const int scrolled = grid.verticalScrollBar()->value();
        const QPoint at = box->rect().center();
        // An angle of -120 is one notch downwards, which would take an ordinary combo box to its
        // next choice.
        QWheelEvent wheel(at, box->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
        QCOMPARE(box->currentIndex(), before);
        // The row number is the failure message, as the loop runs the same check for three rows.
        QVERIFY2(grid.verticalScrollBar()->value() > scrolled, qPrintable(QString::number(i)));
    }
}

void DetailsDialogTest::aLocatorIsUpperCasedAndCheckedAsTyped()
{
    ShownDialog shown;
    QLineEdit* locator = textEditor(shown.dialog, 3);
    locator->setFocus();
    // Four characters are a beginning, not an error to refuse: the text stays, marked invalid and
    // explained in the hint.
    shown.type("io82");
    QCOMPARE(locator->text(), QStringLiteral("IO82"));
    QVERIFY(locator->property("invalid").toBool());
    QVERIFY(shown.dialog.hint->text().startsWith("Locator: not a complete locator"));
    // The sixth character completes the locator, so both the mark and the hint must go again.
    shown.type("xb");
    QCOMPARE(locator->text(), QStringLiteral("IO82XB"));
    QVERIFY(!locator->property("invalid").toBool());
    QCOMPARE(shown.dialog.hint->text(), QString());
    // Typed in the middle, the cursor stays where the typing is.
    locator->setCursorPosition(2);
    // Upper-casing rewrites the text, and setting a line edit's text puts the cursor at the end,
    // here 7. It must be 3, just after the new letter.
    shown.type("j");
    QCOMPARE(locator->text(), QStringLiteral("IOJ82XB"));
    QCOMPARE(locator->cursorPosition(), 3);
    QVERIFY(locator->property("invalid").toBool());
}

void DetailsDialogTest::aTextStopsAtItsFieldWidthAndSaysSo()
{
    ShownDialog shown;
    QLineEdit* mode = textEditor(shown.dialog, 8);
    mode->setFocus();
    shown.type("A1A");
    // The hint appears with the third character, when the field is full, and not first when a
    // fourth is refused.
    QCOMPARE(shown.dialog.hint->text(), QStringLiteral("Mode: at most 3 characters"));
    shown.type("X");
    QCOMPARE(mode->text(), QStringLiteral("A1A"));
    QCOMPARE(mode->toolTip(), QStringLiteral("At most 3 characters"));

    // Typed key by key, 60 characters against a width of 37: the last 23 must be dropped and the
    // first 37 kept.
    const QString longName(60, u'N');
    QLineEdit* name = textEditor(shown.dialog, 0);
    name->setFocus();
    shown.type(longName);
    QCOMPARE(name->text(), longName.left(37));
    QCOMPARE(shown.dialog.hint->text(), QStringLiteral("Contest Name: at most 37 characters"));
}

void DetailsDialogTest::fitsASmallScreen()
{
    ShownDialog shown;
    // The least size is what the layout insists on; if it were larger than the screen, the user
    // could not shrink the dialog to fit. The limit is 668 pixels of a height of 768.
    const QSize smallest = shown.dialog.minimumSizeHint();
    QVERIFY2(smallest.height() <= 768 - 100, qPrintable(QString::number(smallest.height())));
    QVERIFY(smallest.width() <= 1366);
    // The size it opens at is checked too, against the screen the test runs on.
    QVERIFY(shown.dialog.height() <= shown.dialog.screen()->availableGeometry().height());
}

QTEST_MAIN(DetailsDialogTest)
#include "details_dialog_test.moc"
