#pragma once
// What the window remembers between runs for its user (~/.config/tavrin/tavrin.conf), apart
// from the contest settings of Contest.ini.

#include <QSettings>

class WindowSettings : public QSettings {
public:
    WindowSettings() : QSettings(QStringLiteral("tavrin"), QStringLiteral("tavrin")) {}
};
