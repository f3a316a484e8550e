#pragma once
// The grid's title row, drawn like its cells so that a title wider than its column shrinks
// instead of being cut.

#include <QHeaderView>

class QsoHeaderView : public QHeaderView {
    Q_OBJECT
public:
    explicit QsoHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};
