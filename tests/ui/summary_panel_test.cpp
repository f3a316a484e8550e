// The main window's summary: the side panel and the status bar line agree with what the command
// line's totals print, and the grid shows each contact's own mode.

#include "example_contest.h"
#include "support/message_recorder.h"
#include "ui/core.h"
#include "ui/qso_table_model.h"
#include "ui/summary_panel.h"
#include "window_fixture.h"

#include <QLabel>
#include <QStatusBar>
#include <QtTest>

#include <map>
#include <optional>

namespace {

// Cuts each line at its first equals sign: section 0 is the key, and everything from section 1 on
// is the value, so "a=b=c" gives key "a" with value "b=c". Blank lines are skipped, a line without
// the sign maps to an empty value, and a repeated key keeps its last value.
std::map<QString, QString> keyValues(const QString& printed)
{
    std::map<QString, QString> values;
    for (const QString& line : printed.split(u'\n', Qt::SkipEmptyParts))
        values[line.section(u'=', 0, 0)] = line.section(u'=', 1);
    return values;
}

// A count that does not multiply is in brackets: the number either way.
QString count(const QString& shown)
{
    // Works on a copy because remove changes the string in place; "(12)" and "12" both come out as
    // "12".
    return QString(shown).remove(u'(').remove(u')');
}

} // namespace

class SummaryPanelTest : public WindowTestCase {
    Q_OBJECT
private Q_SLOTS:
    void figuresAreThoseOfTheTotalsCommand();
    void followsTheCurrentContest();
    void gridShowsEachContactsOwnMode();
};

void SummaryPanelTest::figuresAreThoseOfTheTotalsCommand()
{
    ContestWorkspace files(true);
    files.stop();
    const std::string example = files.dir.file("144-trophy.qzv");
    QVERIFY(writeExampleContest(example));
    MessageRecorder messages;
    // Starts at a value that means failure, so the check for 0 passes only if the call really
    // stored a success status.
    int status = -1;
    // Left non-const because the lookups below use the map's operator[]. A key the command did not
    // print reads as an empty string there, so the comparison fails as long as the panel shows
    // something.
    auto totals = keyValues(cliPrints({"totals", example}, status));
    QCOMPARE(status, 0);

    Window window;
    window.open(QString::fromStdString(example));
    const SummaryPanel& panel = *window.form->summaryPanel;
    QVERIFY(panel.isVisible());
    QCOMPARE(panel.value("Contacts"), QStringLiteral("101")); // as the export says: "wrote e.LOG: 101 contacts"
    QCOMPARE(panel.value("Points"), totals["scoreTotal"]);
    QCOMPARE(count(panel.value("Countries")), totals["countryTotal"]);
    QCOMPARE(count(panel.value("Districts")), totals["districtTotal"]);
    QCOMPARE(count(panel.value("Locator squares")), totals["squareTotal"]);
    QCOMPARE(panel.value("Multipliers"), totals["multipliers"]);
    QCOMPARE(panel.value("Claimed score"), totals["overallScore"]);
    // Pins the score to a fixed number as well: the panel and the command line agreeing with each
    // other would not reveal both being wrong in the same way.
    QCOMPARE(panel.value("Claimed score"), QStringLiteral("1154425"));
    // toInt returns 0 for text that is not a number, so the lower bound below also catches an
    // empty or garbled figure.
    const int valid = panel.value("Valid QSOs").toInt();
    QVERIFY(valid > 0 && valid < 101); // duplicates claim nothing
    QVERIFY(QRegularExpression("^\\w+ [A-R]{2}[0-9]{2}[A-X]{2} [0-9]+ km$").match(panel.value("Best DX")).hasMatch());
    QCOMPARE(panel.value("Band"), QString::fromLatin1(currentContestLog()->band.c_str()));
    QCOMPARE(panel.value("Callsign"), QString::fromLatin1(currentContestLog()->myCall.c_str()));
    QCOMPARE(panel.value("Locator"), QString::fromLatin1(currentContestLog()->myLocator.loc.c_str()));

    const QString line = window.form->summaryLine->text();
    // The first arg fills %1 with the valid count, then the three-string arg fills %2 to %4 in one
    // pass. Only the start of the line is compared, since the text after "best DX " is not fixed
    // here.
    QVERIFY2(
        line.startsWith(QStringLiteral("101 contacts, %1 valid, %2 points, %3 multipliers, claimed score %4, best DX ")
                            .arg(valid)
                            .arg(totals["scoreTotal"], totals["multipliers"], totals["overallScore"])),
        qPrintable(line));
    QCOMPARE(messages.messages, std::vector<std::string>{});
}

// Takes one window through no contest, a full one, an empty one, back to the full one and then
// none. An empty string stands for no contest and "0" for a contest without contacts, so the two
// states must stay distinct.
void SummaryPanelTest::followsTheCurrentContest()
{
    ContestWorkspace files;
    files.write("full.qzv", nullptr, testQsos);
    files.write("empty.qzv", nullptr, {});
    files.stop();
    MessageRecorder messages;
    Window window;
    const SummaryPanel& panel = *window.form->summaryPanel;
    QCOMPARE(panel.value("Contacts"), QString());
    QCOMPARE(window.form->summaryLine->text(), QString());

    window.open(QString::fromStdString(files.dir.file("full.qzv")));
    QCOMPARE(panel.value("Contacts"), QStringLiteral("3"));
    window.open(QString::fromStdString(files.dir.file("empty.qzv")));
    QCOMPARE(panel.value("Contacts"), QStringLiteral("0"));
    QCOMPARE(panel.value("Best DX"), QString());
    QVERIFY(window.form->summaryLine->text().startsWith("0 contacts, 0 valid, 0 points"));

    // Opening the second file left the first contest open; its slot action makes it current again,
    // and the panel must go back from 0 to 3 contacts.
    window.form->Slots1->actions().at(0)->trigger();
    QCOMPARE(panel.value("Contacts"), QStringLiteral("3"));
    // Two contests are open, so it takes two closes before the panel has nothing to show.
    window.form->CloseAction->trigger();
    window.form->CloseAction->trigger();
    QCOMPARE(panel.value("Contacts"), QString());
}

void SummaryPanelTest::gridShowsEachContactsOwnMode()
{
    ContestWorkspace files;
    // A copy, so the shared test contacts keep their own mode for the other tests.
    Qso cw = testQsos[0];
    cw.mode = "A1A";
    // The contest's mode differs from the first contact's, so a grid that showed the contest's
    // mode in every row would fail on row 0.
    files.write("modes.qzv", [](contest& log) { log.mode = "J3E"; }, {cw, testQsos[1]});
    files.stop();
    MessageRecorder messages;
    Window window;
    window.open(QString::fromStdString(files.dir.file("modes.qzv")));
    const QsoTableModel& grid = *window.form->qsoModel;
    // Confirms that column 4 is the mode before the cells are read by that number; if the columns
    // are reordered, this check points to the cause.
    QCOMPARE(grid.headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Mode"));
    QCOMPARE(grid.index(0, 4).data().toString(), QStringLiteral("A1A"));
    QCOMPARE(grid.index(1, 4).data().toString(), QStringLiteral("J3E"));
}

QTEST_MAIN(SummaryPanelTest)
#include "summary_panel_test.moc"
