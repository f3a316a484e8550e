// The window program: the main window with its message boxes and the enquiry dialog.

#include "base/signal_cleanup.h"
#include "ui/application_title.h"
#include "ui/base_app_form.h"
#include "ui/gui_message_sink.h"

#include <QApplication>

int main(int argc, char** argv)
{
    installSignalCleanup();
    QApplication application(argc, argv);
    QApplication::setApplicationName(applicationTitle);
    GuiMessageSink messages;
    ScopedMessageSink seam(messages);
    TBaseAppForm form;
    form.show();
    return QApplication::exec();
}
