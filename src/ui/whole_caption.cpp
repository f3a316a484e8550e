#include "ui/whole_caption.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

void keepCaptionWhole(QMessageBox& box)
{
    // Room beside the caption for the frame's icon and buttons.
    constexpr int frameButtons = 160;
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + frameButtons;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0, 1,
                      grid->columnCount());
}
