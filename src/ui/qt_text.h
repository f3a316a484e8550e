#pragma once
// The core keeps 8-bit texts in the system code page and file paths in the local encoding;
// these turn them into Qt's strings and back.

#include "ui/file_system_text.h"

#include <QFile>
#include <QString>

#include <string>

inline QString toQt(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A text that is only shown, never taken back into the contest (the map's legend and titles):
// read as file names are, UTF-8 where it is well-formed UTF-8 (another program's entry), else
// Latin-1 as toQt reads it. Edited texts keep toQt, so that fromQt gives back their very bytes.
inline QString shownText(const std::string& text)
{
    return fileSystemText(text);
}

inline std::string fromQt(const QString& text)
{
    return text.toLatin1().toStdString();
}

inline QString pathToQt(const std::string& path)
{
    return fileSystemText(path);
}

inline std::string pathFromQt(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}
