/*
 * Turns the core's messages and questions into modal dialogs, each call blocking until the user
 * answers. Box texts pass through printableLine and fileSystemText here, while the enquiry prompt
 * is handed on as it is because TEnquireDlg converts it itself.
 */
#include "ui/gui_message_sink.h"

#include "ui/application_title.h"
#include "ui/qt_text.h"
#include "ui/whole_caption.h"

#include <QApplication>
#include <QMessageBox>

void GuiMessageSink::showMessage(const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle, fileSystemText(printableLine(text)), QMessageBox::Ok,
                    QApplication::activeWindow());
    keepCaptionWhole(box);
    box.exec();
}

bool GuiMessageSink::askOkCancel(const std::string& caption, const std::string& text)
{
    QMessageBox box(QMessageBox::Question, fileSystemText(printableLine(caption)), fileSystemText(printableLine(text)),
                    QMessageBox::Ok | QMessageBox::Cancel, QApplication::activeWindow());
    keepCaptionWhole(box);
    // Escape or closing the box counts as Cancel, so only OK gives true.
    return box.exec() == QMessageBox::Ok;
}

bool GuiMessageSink::enquireValue(const std::string& prompt, std::string& value)
{
    return enquiry_.enquireValue(prompt, value);
}
