#include "ui/map_dots.h"

namespace {

constexpr int quadPixels = 4;

// Each channel of a premultiplied pixel times alpha / 255, rounded as the painter rounds, so
// that a stamped dot equals a drawn one.
QRgb channelsTimes(QRgb pixel, uint alpha)
{
    uint redBlue = (pixel & 0xff00ff) * alpha;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    uint alphaGreen = ((pixel >> 8) & 0xff00ff) * alpha;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return alphaGreen | redBlue;
}

QRgb over(QRgb colour, QRgb under)
{
    return colour + channelsTimes(under, 255 - static_cast<uint>(qAlpha(colour)));
}

#if defined(__SSE2__)
// 255 - alpha of two pixels, in each of their channels' 16-bit lanes.
__m128i inverseAlphas(QRgb first, QRgb second)
{
    const auto lanes = [](QRgb pixel) {
        const auto inverse = static_cast<short>(255 - qAlpha(pixel));
        return _mm_set1_epi16(inverse);
    };
    return _mm_unpacklo_epi64(lanes(first), lanes(second));
}

// The same sum as channelsTimes, two pixels of 16-bit channels at once.
__m128i channelsTimes(__m128i channels, __m128i alphas)
{
    const __m128i product = _mm_mullo_epi16(channels, alphas);
    const __m128i rounded = _mm_add_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), _mm_set1_epi16(0x80));
    return _mm_srli_epi16(rounded, 8);
}
#endif

} // namespace

DotSprite::DotSprite(const QImage& disc)
    : width_((disc.width() + quadPixels - 1) / quadPixels * quadPixels), height_(disc.height())
{
    pixels_.assign(static_cast<std::size_t>(width_ * height_), 0);
    for (int y = 0; y < disc.height(); ++y) {
        const auto* const row = reinterpret_cast<const QRgb*>(disc.constScanLine(y));
        std::copy(row, row + disc.width(), pixels_.begin() + y * width_);
    }
    for (std::size_t first = 0; first < pixels_.size(); first += quadPixels) {
        const QRgb* const p = &pixels_[first];
#if defined(__SSE2__)
        quads_.push_back({_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), inverseAlphas(p[0], p[1]),
                          inverseAlphas(p[2], p[3])});
#else
        quads_.push_back({{p[0], p[1], p[2], p[3]}});
#endif
    }
}

void DotSprite::stampInside(QRgb* corner, qsizetype stride) const
{
    const Quad* quad = quads_.data();
    for (int y = 0; y < height_; ++y, corner += stride)
        for (int x = 0; x < width_; x += quadPixels, ++quad) {
            QRgb* const under = corner + x;
#if defined(__SSE2__)
            const __m128i zero = _mm_setzero_si128();
            const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(under));
            const __m128i low = channelsTimes(_mm_unpacklo_epi8(pixels, zero), quad->inverseLow);
            const __m128i high = channelsTimes(_mm_unpackhi_epi8(pixels, zero), quad->inverseHigh);
            // A premultiplied colour plus what shows through it never passes 255 in a channel.
            const __m128i laid = _mm_add_epi8(quad->colour, _mm_packus_epi16(low, high));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(under), laid);
#else
            for (int i = 0; i < quadPixels; ++i)
                under[i] = over(quad->colour[i], under[i]);
#endif
        }
}

void DotSprite::stamp(QImage& layer, const std::vector<QPoint>& topLefts) const
{
    const QRect bounds = layer.rect();
    const qsizetype stride = layer.bytesPerLine() / 4;
    auto* const bits = reinterpret_cast<QRgb*>(layer.bits());
    for (const QPoint& topLeft : topLefts) {
        if (bounds.contains(QRect(topLeft, QSize(width_, height_)))) {
            stampInside(bits + topLeft.y() * stride + topLeft.x(), stride);
            continue;
        }
        // A dot cut by the layer's edge, pixel by pixel.
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (const QPoint on = topLeft + QPoint(x, y); bounds.contains(on)) {
                    QRgb& under = bits[on.y() * stride + on.x()];
                    under = over(pixels_[static_cast<std::size_t>(y * width_ + x)], under);
                }
    }
}
