#pragma once

#include <QStyledItemDelegate>

namespace qsr {

// Draws the cells of a list view as the style does (selection included) and a
// grid line at the right and the bottom of each cell.
class GridLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace qsr
