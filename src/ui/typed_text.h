#pragma once
// How the window's dialogs treat a text field as it is typed: letters upper-cased where only
// capitals make sense (calls, locators), and a value that cannot be taken shown in red.

#include <QApplication>
#include <QLineEdit>
#include <QPalette>

// Upper-cases what the user types into edit, keeping the cursor where it was.
inline void keepUpperCase(QLineEdit* edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        if (text == text.toUpper())
            return;
        const int cursor = edit->cursorPosition();
        edit->setText(text.toUpper());
        edit->setCursorPosition(cursor);
    });
}

// Shows edit's text red while invalid; the property "invalid" says the same to tests and styles.
inline void markInvalid(QLineEdit* edit, bool invalid)
{
    edit->setProperty("invalid", invalid);
    QPalette colours = edit->palette();
    colours.setColor(QPalette::Text, invalid ? QColor(Qt::red) : QApplication::palette(edit).color(QPalette::Text));
    edit->setPalette(colours);
}
