/*
 * Copies a version block, the program's or a given module's, and looks its texts up by a path
 * built from the block's first translation.
 */
#include "ui/rc_version.h"

#include <QApplication>
#include <QStringList>

TRCVersion::TRCVersion(QObject* owner) : QObject(owner), beep([] { QApplication::beep(); })
{
}

void TRCVersion::setInfoFrom(eInfoFrom from)
{
    if (from == infoFrom_)
        return;
    infoFrom_ = from;
    Initialise();
}

void TRCVersion::setInstance(const version_resource* module)
{
    instance_ = module;
    infoFrom_ = module ? ifDLL : ifEXE;
    // Reloads even if the source stays ifDLL, since the module itself may differ.
    Initialise();
}

void TRCVersion::Initialise()
{
    // Dropped first, so a module without translations yields empty texts, not the previous
    // block's.
    block_.reset();
    // The component is linked into the program, so the package's block is the program's.
    const version_resource* module = infoFrom_ == ifDLL ? instance_ : &programVersionResource();
    if (!module || module->translations.empty())
        return;
    block_ = *module;
    const std::uint32_t stored = block_->translations.front();
    // Swaps the halves to put the language first: 0x04E40409 becomes 0x040904E4.
    translation_ = stored << 16 | stored >> 16;
}

QString TRCVersion::GetValue(const QString& key) const
{
    if (!block_)
        return {};
    // Padding restores the leading zero that number() drops, giving 040904e4.
    const std::string path = "\\StringFileInfo\\" +
                             QString::number(translation_, 16).rightJustified(8, u'0').toStdString() + "\\" +
                             key.toStdString();
    auto found = block_->strings.find(path);
    return found == block_->strings.end() ? QString() : QString::fromLatin1(found->second.c_str());
}

QString TRCVersion::versionPart(int index) const
{
    const QString version = FileVersion();
    const QStringList parts = version.split(u'.');
    if (parts.size() == 1)
        return version;
    return index < parts.size() ? parts[index] : QString();
}
