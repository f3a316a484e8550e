/*
 * Runs a cross-check of a folder of entries on the window's own thread while showing its progress.
 * run() picks the rules, hands adjudicate() a callback that moves the bar and reports a stop, and
 * then writes the results. The Stop button only sets stopped_, which the callback reads after
 * letting the waiting events through.
 */
#include "ui/adjudicate_dialog.h"

#include "exchange/adjudication/adjudication.h"
#include "exchange/adjudication/adjudication_rules.h"
#include "exchange/adjudication/results_files.h"
#include "ui/qt_text.h"
#include "ui/wait_cursor.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TAdjudicateDialog::TAdjudicateDialog(QWidget* owner)
    : QDialog(owner), Status(new QLabel), Progress(new QProgressBar),
      StopButton(new QPushButton(QStringLiteral("Stop")))
{
    setWindowTitle(QStringLiteral("Adjudicate"));
    connect(StopButton, &QPushButton::clicked, this, [this] { stopped_ = true; });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(StopButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Status);
    layout->addWidget(Progress);
    layout->addLayout(buttons);
    resize(420, 120);
}

QString TAdjudicateDialog::run(const QString& folder)
{
    const std::string entries = pathFromQt(folder);
    const QString rulesFile = QDir(folder).filePath(QStringLiteral("rules.ini"));
    // A rules.ini that exists but cannot be read ends the run before the dialog shows; the
    // built-in rules do not stand in for it.
    std::optional<AdjudicationRules> rules =
        QFileInfo(rulesFile).isFile() ? readAdjudicationRules(pathFromQt(rulesFile)) : iaruRegion1Rules();
    if (!rules)
        return {};
    // Cleared for each run, or a stop from the run before would end this one at its first
    // callback.
    stopped_ = false;
    show();
    Status->setText(QStringLiteral("Reading the entries..."));
    const WaitCursor wait;
    const Adjudication done = adjudicate({entries}, *rules, [this](std::size_t read, std::size_t total) {
        // The maximum goes first because the bar ignores a value beyond it: 150 of 200 would be
        // lost against the default maximum of 100.
        Progress->setMaximum(static_cast<int>(total));
        Progress->setValue(static_cast<int>(read));
        // The run stays on this thread, as every command does; the bar and Stop still need the events.
        QApplication::processEvents();
        return !stopped_;
    });
    if (stopped_ || done.groups.empty()) {
        hide();
        return {};
    }
    Status->setText(QStringLiteral("Writing the results..."));
    QApplication::processEvents();
    const QString out = QDir(folder).filePath(QStringLiteral("results"));
    const bool written = writeResults(done, *rules, pathFromQt(out), ResultsFormat::files);
    hide();
    return written ? QDir(out).filePath(QStringLiteral("results.html")) : QString();
}
