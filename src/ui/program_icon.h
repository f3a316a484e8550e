#pragma once
// The program's icon, drawn rather than loaded so that it needs no image plugin.

#include <QIcon>

QIcon programIcon();
