// The window program: the main window with its message boxes and the enquiry dialog.
// `tavrin FILE...` opens those contest files once the window has started.

#include "base/signal_cleanup.h"
#include "ui/application_title.h"
#include "ui/base_app_form.h"
#include "ui/gui_message_sink.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char** argv)
{
    installSignalCleanup();
    QApplication application(argc, argv);
    QApplication::setApplicationName(applicationTitle);
    // Start-up may move to the working folder: the files are named from where the user was.
    QStringList files;
    for (const QString& argument : QApplication::arguments().mid(1))
        files << QFileInfo(argument).absoluteFilePath();
    GuiMessageSink messages;
    ScopedMessageSink seam(messages);
    TBaseAppForm form;
    form.show();
    form.openContests(files);
    return QApplication::exec();
}
