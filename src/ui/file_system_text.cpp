/*
 * Tries the whole text as UTF-8 first; one invalid sequence anywhere turns all of it to Latin-1.
 */
#include "ui/file_system_text.h"

#include <QByteArrayView>
#include <QStringDecoder>

QString fileSystemText(const std::string& bytes)
{
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // Stateless makes a sequence cut off at the end count as an error, instead of being kept for a
    // next chunk.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(view);
    return utf8.hasError() ? QString::fromLatin1(view) : text;
}
