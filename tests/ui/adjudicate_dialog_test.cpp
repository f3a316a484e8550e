// Contest > Adjudicate...'s run: a folder of entries read with the bar moving to its end, the
// results written beside them, and Stop leaving nothing written.

#include "support/small_contest.h"
#include "support/temp_dir.h"
#include "ui/adjudicate_dialog.h"

#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

class AdjudicateDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void runWritesTheResults();
    void stopWritesNothing();

private:
    static void writeEntries(const TempDir& dir)
    {
        for (const SmallLog& log : smallContest())
            dir.write(log.call + ".edi", ediText(log));
    }
};

void AdjudicateDialogTest::runWritesTheResults()
{
    TempDir dir;
    writeEntries(dir);
    TAdjudicateDialog dialog(nullptr);
    const QString page = dialog.run(QString::fromStdString(dir.path().string()));
    QCOMPARE(page, QString::fromStdString(dir.file("results/results.html")));
    QVERIFY(dir.read("results/results.html").find("G4AAA") != std::string::npos);
    QVERIFY(!dir.read("results/G4DDD.txt").empty());
    QCOMPARE(dialog.Progress->maximum(), 4);
    QCOMPARE(dialog.Progress->value(), 4);
    QVERIFY(!dialog.isVisible());
}

void AdjudicateDialogTest::stopWritesNothing()
{
    TempDir dir;
    writeEntries(dir);
    TAdjudicateDialog dialog(nullptr);
    // Stop pressed while the first entry is read.
    connect(dialog.Progress, &QProgressBar::valueChanged, dialog.StopButton, &QPushButton::click);
    QVERIFY(dialog.run(QString::fromStdString(dir.path().string())).isEmpty());
    QCOMPARE(dialog.Progress->value(), 1);
    QVERIFY(!std::filesystem::exists(dir.path() / "results"));
}

QTEST_MAIN(AdjudicateDialogTest)
#include "adjudicate_dialog_test.moc"
