// Showing a generated contest in the main window, against opening and scoring it without one:
// the window should cost at most 1.5 times as much for 60,000 contacts. The window's own Open
// command opens the file, then events run until the grid has painted its visible rows. Closing
// the contest between runs is left out of both figures. And a contact changed in the window:
// Delete on a row, then Undo, each saved, rescored and shown until the grid has painted.

#include "session/contest_app.h"
#include "support/open_and_score.h"
#include "support/working_set.h"
#include "ui/base_app_form.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The open dialog always picks the contest under test.
class ChosenFile : public FileDialogs {
public:
    explicit ChosenFile(QString path) : path_(std::move(path)) {}
    QString openFile(QWidget*, const QString&, const FileRequest&) override { return path_; }
    QString saveFile(QWidget*, const FileRequest&) override { return {}; }
    QString chooseFolder(QWidget*, const QString&, const QString&) override { return {}; }

private:
    QString path_;
};

// Notes each paint of a widget.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    bool painted = false;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Runs events until the watched widget has painted; false when it never does.
bool waitForPaint(PaintWatch& watch)
{
    QElapsedTimer timer;
    timer.start();
    while (!watch.painted) {
        if (timer.hasExpired(60000))
            return false;
        QCoreApplication::processEvents();
    }
    watch.painted = false;
    return true;
}

void openInWindow(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::string file = WorkingSet::instance().contestFile(n);
    appStop(); // the window starts the application itself when it shows

    TBaseAppForm form;
    form.setFileDialogs(std::make_unique<ChosenFile>(QString::fromStdString(file)));
    PaintWatch watch(form.QSOGrid->viewport());
    form.show();
    if (!waitForPaint(watch)) {
        state.SkipWithError("the window never painted");
        return;
    }
    for (auto _ : state) {
        form.FileOpen1->trigger();
        if (!waitForPaint(watch) || form.QSOGrid->model()->rowCount() != n + 1) {
            state.SkipWithError("the contest did not show");
            break;
        }
        state.PauseTiming();
        form.CloseAction->trigger();
        waitForPaint(watch);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
    form.close();
}

// Two changes a run, each as the user makes it: Delete on a contact in the middle of the grid
// marks it deleted, Undo takes it back.
void contactChangeInWindow(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::string file = WorkingSet::instance().contestFile(n);
    appStop();

    TBaseAppForm form;
    form.setFileDialogs(std::make_unique<ChosenFile>(QString::fromStdString(file)));
    PaintWatch watch(form.QSOGrid->viewport());
    form.show();
    waitForPaint(watch);
    form.FileOpen1->trigger();
    if (!waitForPaint(watch)) {
        state.SkipWithError("the contest did not show");
        return;
    }
    form.QSOGrid->selectRow(n / 2);
    waitForPaint(watch);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(form.QSOGrid, &press);
        const bool deleted = form.EditUndo1->isEnabled() && waitForPaint(watch);
        form.EditUndo1->trigger();
        if (!deleted || !waitForPaint(watch) || form.EditUndo1->isEnabled()) {
            state.SkipWithError("the change was not made and taken back");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * 2);
    form.CloseAction->trigger();
    form.close();
}

} // namespace

BENCHMARK(openAndScore)->Arg(60000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(openInWindow)->Arg(60000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(contactChangeInWindow)->Arg(60000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
