/*
 * Draws the icon with plain painter calls on a transparent 64-pixel image and wraps it as a QIcon
 * on request.
 */
#include "ui/program_icon.h"

#include <QPainter>
#include <QPixmap>

QImage programImage()
{
    // A Yagi antenna over a log sheet: the program's subject in one glance.
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it is cleared before drawing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 40), 2));
    painter.setBrush(QColor(250, 250, 240));
    painter.drawRoundedRect(6, 22, 40, 38, 3, 3);
    for (int y = 32; y < 56; y += 7)
        painter.drawLine(12, y, 40, y);
    painter.setPen(QPen(QColor(20, 80, 160), 3));
    painter.drawLine(30, 12, 60, 12);
    for (int x = 34; x <= 58; x += 8)
        painter.drawLine(x, 4, x, 20);
    painter.drawLine(50, 12, 50, 40);
    return image;
}

// Goes through QPixmap, which, unlike the QImage, needs a running GUI application.
QIcon programIcon()
{
    return QIcon(QPixmap::fromImage(programImage()));
}
