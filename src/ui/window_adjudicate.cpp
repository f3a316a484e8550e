// Contest > Adjudicate...: a folder of entries chosen, adjudicated, and its results page opened.

#include "ui/adjudicate_dialog.h"
#include "ui/base_app_form.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

void TBaseAppForm::Adjudicate1Click()
{
    const QString folder =
        fileDialogs_->chooseFolder(this, QStringLiteral("Adjudicate the entries in"), QDir::currentPath());
    if (folder.isEmpty())
        return;
    TAdjudicateDialog dialog(this);
    const QString page = dialog.run(folder);
    if (!page.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}
