/*
 * Draws a grid cell in two stages. The paint method fills the background, sets pen and font for
 * the cell's state and hands its text on; the text function then has layoutCellText choose a font
 * height and positions, and draws the pieces clipped to the cell.
 */
#include "ui/cell_delegate.h"

#include "ui/cell_layout.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

QFont fontOfHeight(QFont font, int height)
{
    // Only the size counts, not its sign, and Qt refuses a pixel size of 0: -12 gives 12, 0 gives
    // 1.
    font.setPixelSize(std::max(1, std::abs(height)));
    return font;
}

} // namespace

void drawCellText(QPainter& painter, const QRect& rect, const QString& text, int baseline)
{
    const QFont cellFont = painter.font();
    // pixelSize() is -1 for a font set in points; the measured height stands in.
    const int startHeight = cellFont.pixelSize() > 0 ? cellFont.pixelSize() : QFontMetrics(cellFont).height();
    const MeasureText measure = [&cellFont](const std::string& piece, int height) {
        const QFontMetrics metrics(fontOfHeight(cellFont, height));
        return TextExtent{metrics.horizontalAdvance(QString::fromStdString(piece)), metrics.height()};
    };
    // Right and bottom lie one past the last pixel: left 10 and width 50 give 60, where
    // QRect::right() gives 59.
    const CellRect cell{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
    const CellLayout layout = layoutCellText(cell, text.toStdString(), baseline, startHeight, measure);

    painter.save();
    painter.setClipRect(rect);
    painter.setFont(fontOfHeight(cellFont, layout.fontHeight));
    // drawText wants the baseline, while the pieces carry the top.
    const int ascent = painter.fontMetrics().ascent();
    for (const CellPiece& piece : layout.pieces)
        painter.drawText(piece.x, piece.y + ascent, QString::fromStdString(piece.text));
    painter.restore();
}

void QsoCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(option.rect, option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    // The grid's font with what the model's font role sets over it (a deleted contact's strike-out).
    const QVariant font = index.data(Qt::FontRole);
    painter->setFont(font.isValid() ? qvariant_cast<QFont>(font).resolve(option.font) : option.font);
    drawCellText(*painter, option.rect, index.data().toString(), -1);
}
