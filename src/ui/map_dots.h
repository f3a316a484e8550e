#pragma once
// The stations' dots, tens of thousands of them: each is a small disc stamped straight into the
// pixels of a layer that is then laid over the map at once. A painter call per dot costs far
// more than the few dozen pixels the dot changes.

#include <QImage>
#include <QPoint>

#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

class DotSprite {
public:
    // The disc's pixels that show, from an image in premultiplied ARGB32.
    explicit DotSprite(const QImage& disc);

    // Lays the disc over a premultiplied ARGB32 layer at each top left, as a painter draws an
    // image (source over); what falls outside the layer is left out.
    void stamp(QImage& layer, const std::vector<QPoint>& topLefts) const;

private:
    // Four pixels of a row side by side, laid over four of the layer at once. A clear pixel
    // leaves what lies under it as it is, and an opaque one replaces it, so a whole row can be
    // worked alike.
    struct Quad {
#if defined(__SSE2__)
        __m128i colour;                  // premultiplied
        __m128i inverseLow, inverseHigh; // 255 - alpha in each channel of pixels 0-1 and 2-3
#else
        QRgb colour[4];
#endif
    };
    void stampInside(QRgb* corner, qsizetype stride) const;

    std::vector<QRgb> pixels_; // row after row, each padded with clear pixels to whole quads
    std::vector<Quad> quads_;  // the same, a quad at a time
    int width_, height_;       // the padded width
};
