/*
 * Shows a contest's map in a widget that the user zooms with the wheel, drags, and reads through
 * tooltips. showContest lays the map out once; from then on zoom_ and pan_ change, and transform()
 * turns them and the widget's size into the one mapping that painting, zooming and hit tests
 * share. paintEvent copies a kept image, which drawing() first brings up to date, shifting it and
 * painting just the uncovered strips where it can. A left click on a worked square emits that
 * square's entries.
 */
#include "ui/map_view.h"

#include "ui/map_picture.h"
#include "ui/qt_text.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr double mapWidth = 1000; // of the map in map pixels; the view scales it
constexpr double hitRadius = 6;   // view pixels around a station's dot that hover it
constexpr double clickSlack = 4;  // view pixels a click may move and stay a click
constexpr double smallestZoom = 0.5;
constexpr double largestZoom = 40;

} // namespace

MapView::MapView(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setMinimumSize(200, 150);
    setObjectName(QStringLiteral("MapView"));
}

MapView::~MapView() = default;

void MapView::showContest(contest* log)
{
    // drawing() compares size, scale and position but not the map, so a kept image would still
    // show the old contest.
    drawing_ = {};
    // picture_ holds a reference to *map_, so it goes before the map does.
    picture_.reset();
    map_.reset();
    if (log) {
        map_ = std::make_unique<ContestMap>(contestMap(*log, mapWidth));
        picture_ = std::make_unique<MapPicture>(*map_);
    }
    zoom_ = 1;
    pan_ = {};
    update();
}

QTransform MapView::transform() const
{
    if (!map_)
        return {};
    // At zoom 1 the whole page fits, centred. A 1000 by 800 page in a 500 by 600 view has fit 0.5;
    // at zoom 2 the scale is 1 and the offset (-250, -100) plus pan_.
    const double fit = std::min(width() / map_->width, height() / map_->pageHeight);
    const double scale = fit * zoom_;
    QTransform t;
    // Points are scaled first and then moved, so pan_ stays in view pixels at any zoom.
    t.translate((width() - map_->width * scale) / 2 + pan_.x(), (height() - map_->pageHeight * scale) / 2 + pan_.y());
    t.scale(scale, scale);
    return t;
}

void MapView::zoomAt(QPointF at, double factor)
{
    if (!map_)
        return;
    const QPointF before = transform().inverted().map(at);
    zoom_ = std::clamp(zoom_ * factor, smallestZoom, largestZoom);
    // Brings the map point under the pointer back there. With fit 1 in a 1000 wide view, zooming
    // from 1 to 2 at x 700 moves that point to 900, so pan_ gets -200.
    pan_ += at - transform().map(before);
    update();
}

const MapStation* MapView::stationAt(QPointF at) const
{
    if (!map_)
        return nullptr;
    const QPointF p = transform().inverted().map(at);
    // Converted to map pixels, so the target keeps its size on screen: at scale 2 it is 3 map
    // pixels.
    const double reach = hitRadius / transform().m11();
    const MapStation* nearest = nullptr;
    double best = reach * reach;
    for (const MapStation& station : map_->stations) {
        const double dx = station.at.x - p.x();
        const double dy = station.at.y - p.y();
        if (dx * dx + dy * dy <= best) {
            best = dx * dx + dy * dy;
            nearest = &station;
        }
    }
    return nearest;
}

const MapSquare* MapView::squareAt(QPointF at) const
{
    if (!map_)
        return nullptr;
    const QPointF p = transform().inverted().map(at);
    if (p.y() > map_->height)
        return nullptr; // the legend
    for (const MapSquare& square : map_->squares) {
        QPolygonF outline;
        for (const MapPoint& corner : square.outline)
            outline << QPointF(corner.x, corner.y);
        if (outline.containsPoint(p, Qt::OddEvenFill))
            return &square;
    }
    return nullptr;
}

QString MapView::titleAt(QPointF at) const
{
    // Stations come first, since their dots are drawn over the squares.
    if (const MapStation* station = stationAt(at))
        return shownText(stationTitle(*station));
    if (const MapSquare* square = squareAt(at))
        return shownText(squareTitle(*square));
    return {};
}

bool MapView::event(QEvent* event)
{
    // The kept image has the window colour painted into it.
    if (event->type() == QEvent::PaletteChange)
        drawing_ = {};
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString title = titleAt(help->pos());
        if (title.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), title, this);
        return true;
    }
    return QWidget::event(event);
}

void MapView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!picture_) {
        painter.fillRect(rect(), palette().window());
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("No contest open"));
        return;
    }
    painter.drawImage(0, 0, drawing());
}

const QImage& MapView::drawing()
{
    const QTransform t = transform();
    const double ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    const QPointF moved(t.dx() - drawnAt_.dx(), t.dy() - drawnAt_.dy());
    const QPoint step = moved.toPoint();
    // Starts as the whole view. After a drag 10 pixels to the right, just the strip 10 wide at the
    // left remains.
    QRegion fresh(rect());
    // A drawing can be shifted when it moves by whole pixels, of the view and of the screen.
    if (drawing_.size() == pixels && qFuzzyCompare(drawing_.devicePixelRatio(), ratio) &&
        qFuzzyCompare(ratio, std::round(ratio)) && qFuzzyCompare(t.m11(), drawnAt_.m11()) && moved == QPointF(step)) {
        if (step.isNull())
            return drawing_;
        QImage shifted(pixels, QImage::Format_ARGB32_Premultiplied);
        shifted.setDevicePixelRatio(ratio);
        QPainter copy(&shifted);
        // The new image's pixels are uninitialised, so the old ones must replace them, not blend
        // with them.
        copy.setCompositionMode(QPainter::CompositionMode_Source);
        copy.drawImage(step, drawing_);
        copy.end();
        drawing_ = std::move(shifted);
        fresh -= rect().translated(step);
    } else {
        drawing_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        drawing_.setDevicePixelRatio(ratio);
    }
    drawnAt_ = t;
    QPainter painter(&drawing_);
    // Each piece on its own, so that only the map under it is drawn.
    for (const QRect& piece : fresh) {
        painter.save();
        painter.setClipRect(piece);
        painter.fillRect(piece, palette().window());
        painter.setTransform(t);
        picture_->paint(painter, t.m11());
        painter.restore();
    }
    return drawing_;
}

void MapView::wheelEvent(QWheelEvent* event)
{
    // A usual notch of 120 zooms by about 1.2, and one back undoes it unless the zoom was clamped.
    zoomAt(event->position(), std::pow(1.0015, event->angleDelta().y()));
    event->accept();
}

void MapView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    pressed_ = true;
    pressedAt_ = lastDragAt_ = event->position();
}

void MapView::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_)
        return QWidget::mouseMoveEvent(event);
    pan_ += event->position() - lastDragAt_;
    lastDragAt_ = event->position();
    setCursor(Qt::ClosedHandCursor);
    update();
}

void MapView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed_ || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    pressed_ = false;
    unsetCursor();
    // Moving by (2, 2) is still a click, by (3, 2) a drag.
    if ((event->position() - pressedAt_).manhattanLength() > clickSlack)
        return;
    // A copy: whoever hears of the choice may redraw this map, and the square with it.
    if (const MapSquare* square = squareAt(event->position()))
        Q_EMIT squareChosen(std::vector<int>(square->entries));
}
