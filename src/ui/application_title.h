#pragma once
// The program's title: the main window's caption and the caption of its message boxes.

#include <QString>

inline const QString applicationTitle = QStringLiteral("Tavrin Contest Application");
