#pragma once
// Paints the grid's cells: a text that does not fit is wrapped and shrunk rather than cut.

#include <QStyledItemDelegate>

class QPainter;

// Draws text into rect with the painter's font as the cell's starting font; baseline -1 takes
// the first line's baseline from the text's height.
void drawCellText(QPainter& painter, const QRect& rect, const QString& text, int baseline);

class QsoCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
