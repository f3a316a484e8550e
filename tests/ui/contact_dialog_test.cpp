// The contact dialog as a contact is typed: the hints of the contest beside the fields (the
// country, the distance, the contact duplicated, the new multipliers), the marks on an invalid
// locator and an unknown district, and OK refused while a field holds a value it cannot take.

#include "support/contest_workspace.h"
#include "support/message_recorder.h"
#include "ui/contact_dialog.h"
#include "ui/core.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

namespace {

// A contest that counts squares, countries and districts, with one contact in each of two
// English districts.
struct DistrictContest {
    DistrictContest()
    {
        files.write("districts.qzv",
                    [](contest& log) {
                        log.locatorMult = true;
                        log.countryMult = true;
                        log.districtMult = true;
                    },
                    {Qso{.time = "14:48", .call = "G4ABC", .loc = "IO91VL", .qth = "WI"},
                     Qso{.time = "14:52", .call = "G4DEF", .loc = "IO81QL", .qth = "BS"}});
    }

    ContestWorkspace files;
};

// The dialog over that contest, opened as the window opens it.
struct DialogOverContest : DistrictContest {
    MessageRecorder messages;
    contest& log = files.open("districts.qzv");
    TContactDialog dialog{nullptr, log};
};

void type(TContactDialog& dialog, ContactField field, const QString& text)
{
    dialog.editor(field)->clear();
    QTest::keyClicks(dialog.editor(field), text);
}

} // namespace

class ContactDialogTest : public WindowTestCase {
    Q_OBJECT
private Q_SLOTS:
    void showsTheContactsFields();
    void hintsAsTheContactIsTyped_data();
    void hintsAsTheContactIsTyped();
    void okWithARefusedValueSaysWhyAndStaysOpen();
};

void ContactDialogTest::showsTheContactsFields()
{
    DialogOverContest over;
    contest& log = over.log;
    TContactDialog& dialog = over.dialog;
    dialog.showContact(*log.contactAt(1), 1);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Contact"));
    QCOMPARE(dialog.editor(ContactField::call)->text(), QStringLiteral("G4DEF"));
    QCOMPARE(dialog.editor(ContactField::time)->text(), QStringLiteral("14:52"));
    QCOMPARE(dialog.editor(ContactField::date)->text(), QStringLiteral("14/12/03"));
    QCOMPARE(dialog.editor(ContactField::qth)->text(), QStringLiteral("BS"));
    QVERIFY(!dialog.Deleted->isChecked());
    // Nothing typed: the contact comes back as it was, with nothing to say against it.
    QCOMPARE(dialog.faults(), std::vector<std::string>{});
    QCOMPARE(dialog.notes(), std::vector<std::string>{});
    QCOMPARE(std::string(dialog.contact().callText), std::string(log.contactAt(1)->callText));
    QCOMPARE(std::string(dialog.contact().locValue.loc), std::string(log.contactAt(1)->locValue.loc));
    QVERIFY(dialog.problems->text().isEmpty());

    // Tab goes from field to field in the grid's order, on to the flags, the score and the buttons.
    QWidget* stop = dialog.editor(ContactField::date);
    QStringList stops;
    for (int step = 0; step < 100; ++step, stop = stop->nextInFocusChain())
        if ((stop->focusPolicy() & Qt::TabFocus) && !qobject_cast<QSpinBox*>(stop->parentWidget())) // not its own field
            stops << (qobject_cast<QLineEdit*>(stop) ? QStringLiteral("edit") : stop->metaObject()->className());
    const QStringList expected =
        QStringList(int(contactFields().size()), QStringLiteral("edit")) +
        QStringList{"QCheckBox", "QCheckBox", "QCheckBox", "QCheckBox", "QSpinBox", "QPushButton", "QPushButton"};
    QCOMPARE(stops.mid(0, expected.size()), expected);
    QCOMPARE(over.messages.messages, std::vector<std::string>{});
}

void ContactDialogTest::hintsAsTheContactIsTyped_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("loc");
    QTest::addColumn<QString>("qth");
    QTest::addColumn<QStringList>("shown");   // lines among the hints
    QTest::addColumn<QString>("problem");     // among the problems; empty for none
    QTest::addColumn<QString>("markedField"); // the caption of the field marked invalid
    QTest::newRow("duplicate") << "G4ABC"
                               << "IO91VL"
                               << "WI" << QStringList{"England (G)", "duplicate of 14:48 G4ABC 001"} << ""
                               << "";
    QTest::newRow("new square and district") << "G4XXX"
                                             << "IO70JA"
                                             << "DV" << QStringList{"new district DV", "new square IO70"} << ""
                                             << "";
    QTest::newRow("new country") << "F6XYZ"
                                 << "IN98EA"
                                 << "" << QStringList{"new country F"} << ""
                                 << "";
    QTest::newRow("invalid locator") << "G4XXX"
                                     << "ZZ99ZZ"
                                     << "WI" << QStringList{"England (G)"} << "locator"
                                     << "Loc";
    QTest::newRow("unknown district") << "G4XXX"
                                      << "IO91VL"
                                      << "KTX" << QStringList{"England (G)"} << "unknown district KTX"
                                      << "QTH";
}

void ContactDialogTest::hintsAsTheContactIsTyped()
{
    QFETCH(QString, call);
    QFETCH(QString, loc);
    QFETCH(QString, qth);
    QFETCH(QStringList, shown);
    QFETCH(QString, problem);
    QFETCH(QString, markedField);
    DialogOverContest over;
    contest& log = over.log;
    TContactDialog& dialog = over.dialog;
    contest_contact fresh(log);
    fresh.when = log.contactAt(1)->when;
    dialog.showContact(fresh, -1);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("New Contact"));
    type(dialog, ContactField::call, call.toLower()); // upper-cased as typed
    QCOMPARE(dialog.editor(ContactField::call)->text(), call);
    type(dialog, ContactField::locator, loc);
    type(dialog, ContactField::qth, qth);

    const QStringList lines = dialog.hints->text().split(u'\n');
    for (const QString& line : shown)
        QVERIFY2(lines.contains(line), qPrintable(dialog.hints->text()));
    if (problem.isEmpty())
        QVERIFY2(dialog.problems->text().isEmpty(), qPrintable(dialog.problems->text()));
    else
        QVERIFY2(dialog.problems->text().contains(problem), qPrintable(dialog.problems->text()));
    for (const ContactField field : contactFields())
        QVERIFY2(dialog.editor(field)->property("invalid").toBool() == (markedField == fieldCaption(field)),
                 fieldCaption(field));
    // The log is only read.
    QCOMPARE(log.contactTotal(), 3);
    QCOMPARE(over.messages.messages, std::vector<std::string>{});
}

void ContactDialogTest::okWithARefusedValueSaysWhyAndStaysOpen()
{
    DialogOverContest over;
    contest& log = over.log;
    TContactDialog& dialog = over.dialog;
    dialog.showContact(*log.contactAt(0), 0);
    dialog.show();
    type(dialog, ContactField::serialSent, QStringLiteral("12a"));
    QVERIFY(dialog.editor(ContactField::serialSent)->property("invalid").toBool());
    QCOMPARE(dialog.faults().size(), std::size_t(1));
    QVERIFY(dialog.problems->text().contains(QString::fromStdString(dialog.faults()[0])));
    dialog.Button1->click();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(over.messages.messages, dialog.faults());
    // The contact keeps the serial it had.
    QCOMPARE(std::string(dialog.contact().serialSent), std::string(log.contactAt(0)->serialSent));

    over.messages.messages.clear();
    type(dialog, ContactField::serialSent, QStringLiteral("12"));
    dialog.Button1->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(over.messages.messages, std::vector<std::string>{});
}

QTEST_MAIN(ContactDialogTest)
#include "contact_dialog_test.moc"
