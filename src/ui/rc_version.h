#pragma once
// Reads a module's version information and answers its standard text values by name, plus the
// major, minor and release numbers of the file version. The text values are read-only: writing
// one only beeps.

#include "ui/version_resource.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class TRCVersion : public QObject {
    Q_OBJECT
public:
    enum eInfoFrom { ifEXE = 0, ifDLL = 1, ifPackage = 2 };

    explicit TRCVersion(QObject* owner = nullptr);

    // Called once the owning form is built: reads the block.
    void Loaded() { Initialise(); }

    eInfoFrom InfoFrom() const { return infoFrom_; }
    void setInfoFrom(eInfoFrom from);
    // The module to read; a null module means the program itself (ifEXE), any other ifDLL.
    void setInstance(const version_resource* module);

    // The value of key in the block's first translation, or empty.
    QString GetValue(const QString& key) const;

#define TAVRIN_VERSION_TEXT(Name)                                                                                      \
    QString Name() const                                                                                               \
    {                                                                                                                  \
        return GetValue(QStringLiteral(#Name));                                                                        \
    }                                                                                                                  \
    void set##Name(const QString&)                                                                                     \
    {                                                                                                                  \
        beep();                                                                                                        \
    }
    TAVRIN_VERSION_TEXT(CompanyName)
    TAVRIN_VERSION_TEXT(FileDescription)
    TAVRIN_VERSION_TEXT(FileVersion)
    TAVRIN_VERSION_TEXT(InternalName)
    TAVRIN_VERSION_TEXT(LegalCopyright)
    TAVRIN_VERSION_TEXT(LegalTrademarks)
    TAVRIN_VERSION_TEXT(OriginalFilename)
    TAVRIN_VERSION_TEXT(ProductName)
    TAVRIN_VERSION_TEXT(ProductVersion)
    TAVRIN_VERSION_TEXT(Comments)
    TAVRIN_VERSION_TEXT(SpecialBuild)
#undef TAVRIN_VERSION_TEXT

    // Parts of FileVersion split at its dots; a version without a dot gives the whole text
    // for each, a missing part the empty text.
    QString MajorVersion() const
    {
        return versionPart(0);
    }
    QString MinorVersion() const
    {
        return versionPart(1);
    }
    QString Release() const
    {
        return versionPart(2);
    }

    // The system's default beep; replaceable so that the beep can be heard in a test.
    std::function<void()> beep;

private:
    void Initialise();
    QString versionPart(int index) const;

    std::optional<version_resource> block_; // owned copy
    std::uint32_t translation_ = 0;         // first pair, language in the high half
    eInfoFrom infoFrom_ = ifEXE;
    const version_resource* instance_ = nullptr;
};
