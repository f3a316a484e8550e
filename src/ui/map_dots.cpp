#include "ui/map_dots.h"

namespace {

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

} // namespace

DotSprite::DotSprite(const QImage& disc) : size_(disc.size())
{
    for (int y = 0; y < disc.height(); ++y) {
        const auto* const row = reinterpret_cast<const QRgb*>(disc.constScanLine(y));
        for (int x = 0; x < disc.width(); ++x)
            if (qAlpha(row[x]) == 255)
                opaque_.push_back({x, y, row[x]});
            else if (qAlpha(row[x]) != 0)
                edge_.push_back({x, y, row[x]});
    }
}

void DotSprite::stamp(QImage& layer, const std::vector<QPoint>& topLefts) const
{
    const QRect bounds = layer.rect();
    const qsizetype stride = layer.bytesPerLine() / 4;
    auto* const bits = reinterpret_cast<QRgb*>(layer.bits());
    // The pixels as steps from the top left in this layer's rows, worked out once for all dots.
    const auto steps = [&](const std::vector<Pixel>& pixels) {
        std::vector<std::pair<qsizetype, QRgb>> out;
        for (const Pixel& p : pixels)
            out.emplace_back(p.y * stride + p.x, p.colour);
        return out;
    };
    const auto opaque = steps(opaque_), edge = steps(edge_);
    for (const QPoint& topLeft : topLefts) {
        QRgb* const corner = bits + topLeft.y() * stride + topLeft.x();
        if (bounds.contains(QRect(topLeft, size_))) {
            for (const auto& [step, colour] : opaque)
                corner[step] = colour;
            for (const auto& [step, colour] : edge)
                corner[step] = over(colour, corner[step]);
            continue;
        }
        // A dot cut by the layer's edge, pixel by pixel.
        for (const std::vector<Pixel>* part : {&opaque_, &edge_})
            for (const Pixel& p : *part)
                if (const QPoint on = topLeft + QPoint(p.x, p.y); bounds.contains(on)) {
                    QRgb& under = bits[on.y() * stride + on.x()];
                    under = over(p.colour, under);
                }
    }
}
