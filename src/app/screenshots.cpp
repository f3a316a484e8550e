// tavrin-screenshots DIR CONTEST: pictures of the main window with CONTEST open, of the entry
// details dialog, of a contact being edited with its hints, of the entry check report and of
// the locator calculator, written as PNG files into DIR. Run it in a working folder (settings and reference files) on
// any Qt platform, offscreen included.

#include "ui/base_app_form.h"
#include "ui/check_report_dialog.h"
#include "ui/contact_dialog.h"
#include "ui/core.h"
#include "ui/details_dialog.h"
#include "ui/loc_calc_form.h"
#include "ui/qt_text.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

#include <iostream>

namespace {

bool save(QWidget& widget, const QDir& dir, const QString& name)
{
    widget.show();
    QApplication::processEvents();
    const QString path = dir.filePath(name);
    if (!widget.grab().save(path)) {
        std::cerr << "cannot write " << path.toStdString() << '\n';
        return false;
    }
    std::cout << path.toStdString() << '\n';
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: tavrin-screenshots DIR CONTEST\n";
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // The pictures show the window as it first starts, whatever its user's settings remember.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    TBaseAppForm form;
    // Wide enough for the grid beside the summary, as on a laptop screen.
    form.resize(1100, 560);
    form.show();
    if (!theApp || !theApp->openLog(argv[2], false, false, true, -1))
        return 1;
    form.fillQsoGrid();
    form.rebuildSlotsMenu();
    bool written = save(form, dir, QStringLiteral("main-window.png"));

    TContestEntryDetails details(&form);
    details.loadDetails(*currentContestLog());
    details.resize(520, 700);
    written = save(details, dir, QStringLiteral("details-dialog.png")) && written;

    // The example's contact 013 works 2E0VKQ again: its hints say which contact it duplicates.
    const int duplicate = 12;
    if (duplicate < currentContestLog()->contactTotal() - 1) {
        TContactDialog contact(&form, *currentContestLog());
        contact.showContact(*currentContestLog()->contactAt(duplicate), duplicate);
        written = save(contact, dir, QStringLiteral("contact-dialog.png")) && written;
    }

    form.showFindings(-1);
    written = save(*form.checkReport, dir, QStringLiteral("check-entry.png")) && written;

    TLocCalcForm calculator;
    calculator.S1Loc->setText(QStringLiteral("IO81QL"));
    calculator.convertFromField(locator_calculator::S1Loc);
    calculator.S2Loc->setText(QStringLiteral("JO01EH"));
    calculator.calculate();
    written = save(calculator, dir, QStringLiteral("locator-calculator.png")) && written;
    return written ? 0 : 1;
}
