// File names as the file system's bytes, shown in the window: UTF-8 where they are valid UTF-8,
// byte for byte as Latin-1 otherwise.

#include "ui/file_system_text.h"

#include <QtTest>

class FileSystemTextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decodes();
};

void FileSystemTextTest::decodes()
{
    struct Case {
        std::string bytes;
        QString shown;
    };
    const Case cases[] = {
        {"Troph\xC3\xA9"
         "e.QZV",
         QStringLiteral("Troph\u00E9e.QZV")},
        {"\xD0\x94\xD0\xB5\xD0\xBD.adi", QStringLiteral("\u0414\u0435\u043D.adi")},
        {"Troph\xE9"
         "e.QZV",
         QStringLiteral("Troph\u00E9e.QZV")}, // Latin-1: not UTF-8
        {"G4ABC.qzv", QStringLiteral("G4ABC.qzv")},
        {"", QString()},
    };
    for (const Case& c : cases)
        QCOMPARE(fileSystemText(c.bytes), c.shown);
}

QTEST_APPLESS_MAIN(FileSystemTextTest)
#include "file_system_text_test.moc"
