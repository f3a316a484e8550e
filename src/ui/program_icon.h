#pragma once
// The program's icon, drawn rather than loaded so that it needs no image plugin; the icon file
// installed for the desktop's menu is written from the same drawing.

#include <QIcon>
#include <QImage>

// The drawing, 64 pixels square; needs no running application.
QImage programImage();
QIcon programIcon();
