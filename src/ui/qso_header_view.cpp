/*
 * Paints a title section by hand: background, right and bottom grid lines, then the text through
 * the shared cell drawing.
 */
#include "ui/qso_header_view.h"

#include "ui/cell_delegate.h"

#include <QPainter>

void QsoHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    painter->fillRect(rect, palette().button());
    painter->setPen(palette().color(QPalette::Mid));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->setFont(font());
    // Leaves out the last column and row of pixels, which hold the grid lines.
    const QRect cell = rect.adjusted(0, 0, -1, -1);
    drawCellText(*painter, cell, model()->headerData(logicalIndex, orientation()).toString(), -1);
    painter->restore();
}
