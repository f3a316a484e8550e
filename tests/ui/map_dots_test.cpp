// Dots stamped into a layer's pixels come out as the painter draws the same disc as an image:
// overlapping, cut by the layer's edges, over a layer that already holds something.

#include "ui/map_dots.h"

#include <QPainter>
#include <QtTest>

#include <vector>

class MapDotsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stampsAsThePainterDraws();
};

namespace {

QImage disc(QColor colour, double diameter)
{
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(4, 4), diameter / 2, diameter / 2);
    return image;
}

} // namespace

void MapDotsTest::stampsAsThePainterDraws()
{
    // Half of the layer is translucent already; dots overlap there and across its edges.
    QImage drawn(30, 20, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter(&drawn).fillRect(0, 0, 15, 20, QColor(0x20, 0x60, 0xA0, 0x80));
    QImage stamped = drawn;
    const std::vector<QPoint> topLefts{{2, 2}, {4, 3}, {5, 3}, {12, 8}, {-3, 5}, {25, 15}, {10, -6}, {40, 40}};
    const std::vector<QImage> discs{disc(Qt::white, 7.2), disc(QColor(0xC0, 0x30, 0x20), 6),
                                    disc(QColor(0x30, 0x80, 0x30, 0x90), 5)};
    for (const QImage& image : discs) {
        QPainter painter(&drawn);
        for (const QPoint& at : topLefts)
            painter.drawImage(at, image);
        painter.end();
        DotSprite(image).stamp(stamped, topLefts);
    }
    QCOMPARE(stamped, drawn);
}

QTEST_MAIN(MapDotsTest)
#include "map_dots_test.moc"
