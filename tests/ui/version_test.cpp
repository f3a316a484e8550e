// The version information compiled into the program, read by name, and the about box made
// from it.

#include "base/version.h"
#include "ui/about_box.h"
#include "ui/rc_version.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// The build's version in the four parts of a file version, from its numbers.
QString builtFileVersion()
{
    return QStringLiteral("%1.%2.%3.0").arg(tavrinVersionMajor).arg(tavrinVersionMinor).arg(tavrinVersionPatch);
}

} // namespace

// Each test makes its own version object or about box, so they share no state and can run in any
// order.
class VersionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void programValues();
    void otherModules();
    void writingATextBeeps();
    void aboutBox();
};

void VersionTest::programValues()
{
    TRCVersion version;
    QCOMPARE(version.ProductName(), QString()); // nothing is read before the form is loaded
    version.Loaded();
    QCOMPARE(version.CompanyName(), QStringLiteral("Tavrin"));
    QCOMPARE(version.FileDescription(), QStringLiteral("Tavrin Contest Log Export Program"));
    QCOMPARE(version.ProductName(), QStringLiteral("Tavrin Contest Log Export Program"));
    // The one version of the program, as the command line's --version shows it too.
    QCOMPARE(version.FileVersion(), QString::fromLatin1(tavrinFileVersion));
    // The version text and the three version numbers are separate constants; comparing both with
    // the same value catches one being changed without the other.
    QCOMPARE(version.FileVersion(), builtFileVersion());
    QCOMPARE(version.ProductVersion(), QString::fromLatin1(tavrinFileVersion));
    QCOMPARE(version.Comments(), QStringLiteral("Beta version"));
    QVERIFY(!version.LegalCopyright().isEmpty());
    QCOMPARE(version.SpecialBuild(), QString());
    // An unknown name reads as an empty string, just like the unset special build above, so
    // callers cannot tell the two apart by the value.
    QCOMPARE(version.GetValue(QStringLiteral("NoSuchKey")), QString());
    QCOMPARE(version.MajorVersion(), QString::number(tavrinVersionMajor));
    QCOMPARE(version.MinorVersion(), QString::number(tavrinVersionMinor));
    QCOMPARE(version.Release(), QString::number(tavrinVersionPatch));
}

void VersionTest::otherModules()
{
    version_resource module;
    // The low half is the language and the high half the code page, while the table name puts the
    // language first: 0x04B00809 leads to "080904b0".
    module.translations = {0x04B00809}; // British English, Unicode
    module.strings["\\StringFileInfo\\080904b0\\FileVersion"] = "7";
    // A decoy under another language and code page: its text would come back if the lookup ignored
    // the module's translation.
    module.strings["\\StringFileInfo\\040904e4\\FileVersion"] = "wrong table";

    TRCVersion version;
    // No Loaded call is needed here: the values are expected to be readable as soon as the
    // instance is set.
    version.setInstance(&module);
    QCOMPARE(version.InfoFrom(), TRCVersion::ifDLL);
    QCOMPARE(version.FileVersion(), QStringLiteral("7"));
    QCOMPARE(version.MajorVersion(), QStringLiteral("7")); // no dot: the whole text for each part
    QCOMPARE(version.Release(), QStringLiteral("7"));

    // A null instance goes back to the program's own version information, and the value read from
    // the module must not linger.
    version.setInstance(nullptr);
    QCOMPARE(version.InfoFrom(), TRCVersion::ifEXE);
    QCOMPARE(version.FileVersion(), builtFileVersion());

    // There is a string table but no translation to lead to it, so the file version must be empty,
    // neither "1.0" nor the program's version read just before.
    version_resource untranslated;
    untranslated.strings["\\StringFileInfo\\040904e4\\FileVersion"] = "1.0";
    version.setInstance(&untranslated);
    QCOMPARE(version.FileVersion(), QString());
}

void VersionTest::writingATextBeeps()
{
    TRCVersion version;
    version.Loaded();
    int beeps = 0;
    // Replaces the beep with a counter, so the test can count the refusals without making a sound.
    version.beep = [&beeps] { ++beeps; };
    version.setProductName(QStringLiteral("Something else"));
    // An empty text counts as a write too: it beeps and leaves the comments as they were.
    version.setComments(QString());
    QCOMPARE(beeps, 2);
    QCOMPARE(version.ProductName(), QStringLiteral("Tavrin Contest Log Export Program"));
    QCOMPARE(version.Comments(), QStringLiteral("Beta version"));
}

void VersionTest::aboutBox()
{
    // The labels are checked right after construction, without showing the box, so the constructor
    // itself must have loaded the version information and filled them in.
    TAboutBox box;
    QCOMPARE(box.windowTitle(), QStringLiteral("About"));
    QCOMPARE(box.ProductName->text(), QStringLiteral("Tavrin Contest Log Export Program"));
    QCOMPARE(box.Version->text(), QStringLiteral("Version ") + builtFileVersion());
    QCOMPARE(box.Copyright->text(), box.RCVersion1->LegalCopyright());
    QCOMPARE(box.Comments->text(), QStringLiteral("Beta version"));
    QVERIFY(box.OKButton->isDefault());
}

QTEST_MAIN(VersionTest)
#include "version_test.moc"
