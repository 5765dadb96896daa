/*
 * Paints each cell as the style does, then Midlight lines along its right and bottom edges.
 */
#include "binding/GridLineDelegate.h"

#include <QPainter>

namespace qsr {

void GridLineDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QRect cell = option.rect;
    // Saving and restoring keeps the pen change from reaching later painting.
    painter->save();
    painter->setPen(option.palette.color(QPalette::Midlight));
    painter->drawLine(cell.topRight(), cell.bottomRight());
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    painter->restore();
}

} // namespace qsr
