#pragma once
// The Map tab: the current contest's map, zoomed with the wheel and moved by dragging; hovering
// a square or a station shows its title, clicking a square chooses its contacts.

#include "ui/core.h"

#include <QImage>
#include <QTransform>
#include <QWidget>

#include <memory>
#include <vector>

class MapPicture;
class contest;

class MapView : public QWidget {
    Q_OBJECT
public:
    explicit MapView(QWidget* parent = nullptr);
    ~MapView() override;

    // Draws the contest's map afresh at the whole-page zoom; nullptr shows "No contest open".
    void showContest(contest* log);
    // The map shown; null when none.
    const ContestMap* map() const { return map_.get(); }

    // Zoom 1 fits the page to the view; the point under the view's point at stays there.
    void zoomAt(QPointF at, double factor);
    double zoom() const { return zoom_; }
    // Map pixels to view pixels: the page fitted and centred, then zoomed and moved.
    QTransform transform() const;
    // The title of the station or worked square under a point of the view; empty when none.
    QString titleAt(QPointF at) const;
    // The worked square under a point of the view; null when none.
    const MapSquare* squareAt(QPointF at) const;

Q_SIGNALS:
    // A worked square was clicked: its contacts, as contactAt indexes.
    void squareChosen(const std::vector<int>& entries);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const MapStation* stationAt(QPointF at) const;
    const QImage& drawing();

    std::unique_ptr<ContestMap> map_;
    std::unique_ptr<MapPicture> picture_;
    double zoom_ = 1;
    QPointF pan_;        // view pixels the page is moved by
    QPointF pressedAt_;  // where the button went down, to tell a click from a drag
    QPointF lastDragAt_; // where the drag was last seen
    bool pressed_ = false;
    // The view as last drawn and the transform it was drawn at: moving the map by whole pixels
    // shifts it and draws only what came into view.
    QImage drawing_;
    QTransform drawnAt_;
};
