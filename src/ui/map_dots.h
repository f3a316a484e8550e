#pragma once
// The stations' dots, tens of thousands of them: each is a small disc stamped straight into the
// pixels of a layer that is then laid over the map at once. A painter call per dot costs far
// more than the few dozen pixels the dot changes.

#include <QImage>
#include <QPoint>

#include <vector>

class DotSprite {
public:
    // The disc's pixels that show, from an image in premultiplied ARGB32.
    explicit DotSprite(const QImage& disc);

    // Lays the disc over a premultiplied ARGB32 layer at each top left, as a painter draws an
    // image (source over); what falls outside the layer is left out.
    void stamp(QImage& layer, const std::vector<QPoint>& topLefts) const;

private:
    struct Pixel {
        int x, y;
        QRgb colour; // premultiplied
    };
    // Opaque pixels replace what lies under them; the disc's antialiased edge is blended.
    std::vector<Pixel> opaque_, edge_;
    QSize size_;
};
