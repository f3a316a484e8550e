// The value enquiry: OK returns the value as it stands, Cancel leaves it alone; the window's
// message seam asks through the same dialog.

#include "ui/enquire_dlg.h"
#include "ui/gui_message_sink.h"
#include "window_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

// Every case works a real modal dialog: a handler is armed with whenModalShows, the blocking call
// is made, the handler presses a button while the box is up, and the returned result is compared
// afterwards. The data-driven case calls a TEnquireDlg directly, the other goes through
// showMessage, askOkCancel and enquireValue with a GuiMessageSink in scope. Arming has to come
// first, because the call does not return until its box is closed.
class EnquireDlgTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answers_data();
    void answers();
    void messageSeam();
};

void EnquireDlgTest::answers_data()
{
    QTest::addColumn<QString>("typed"); // empty: left as offered
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("value");
    QTest::newRow("OK unedited") << "" << true << true << "old.qzv";
    QTest::newRow("OK edited") << "new.qzv" << true << true << "new.qzv";
    // A new name is typed before Cancel, so an unchanged "old.qzv" shows that the edit was
    // dropped, not that none was made.
    QTest::newRow("Cancel edited") << "new.qzv" << false << false << "old.qzv";
}

void EnquireDlgTest::answers()
{
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(bool, result);
    QFETCH(QString, value);
    TEnquireDlg dialog;
    QString prompt, offered;
    whenModalShows([&](QWidget*) {
        prompt = dialog.PromptLabel->text();
        offered = dialog.EnqValue->text();
        if (!typed.isEmpty())
            dialog.EnqValue->setText(typed);
        (ok ? dialog.Button1 : dialog.Button2)->click();
    });
    // Both input and output: the dialog offers this text, and OK writes the field's text back into
    // it.
    std::string answer = "old.qzv";
    QCOMPARE(dialog.enquireValue("File old.qzv already exists; Replace?", answer), result);
    QCOMPARE(QString::fromStdString(answer), value);
    QCOMPARE(prompt, QStringLiteral("File old.qzv already exists; Replace?"));
    QCOMPARE(offered, QStringLiteral("old.qzv"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Enquire value"));
}

void EnquireDlgTest::messageSeam()
{
    // Declared before the scope that refers to it, so it is destroyed after that scope has ended.
    GuiMessageSink sink;
    ScopedMessageSink scope(sink);

    QString caption, text;
    int width = 0, captionWidth = 0;
    whenModalShows([&](QWidget* box) {
        caption = box->windowTitle();
        text = static_cast<QMessageBox*>(box)->text();
        width = box->width();
        // Measured in the box's own font while it is shown. The text has 17 characters and the
        // caption 26, so a box sized to its text alone could cut the caption off.
        captionWidth = box->fontMetrics().horizontalAdvance(caption);
        static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
    showMessage("File is Read Only");
    QCOMPARE(caption, QStringLiteral("Tavrin Contest Application"));
    QCOMPARE(text, QStringLiteral("File is Read Only"));
    QVERIFY2(width > captionWidth, "a short message's box is wide enough for its caption");

    whenModalShows([](QWidget* box) { static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click(); });
    QVERIFY(askOkCancel("Export", "Overwrite?"));

    whenModalShows([](QWidget* dialog) {
        auto* enquiry = static_cast<TEnquireDlg*>(dialog);
        enquiry->EnqValue->setText(QStringLiteral("other.qzv"));
        enquiry->Button1->click();
    });
    std::string value = "x.qzv";
    QVERIFY(enquireValue("File x.qzv already exists; Replace?", value));
    QCOMPARE(value, std::string("other.qzv"));
}

QTEST_MAIN(EnquireDlgTest)
#include "enquire_dlg_test.moc"
