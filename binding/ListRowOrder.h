#pragma once

#include <QTreeWidgetItem>
#include <QVariant>
#include <cstdint>

namespace qsr {

class KxOptionList;

// The order of a bound list view's rows when the user sorts them by a
// column: numbers by their value, IP addresses by their four components,
// everything else (option labels, MAC addresses, text) by its text.
class ListRowOrder {
public:
    // The role a cell's sort key is kept in.
    static constexpr int SortKeyRole = Qt::UserRole + 1;

    // The key of a cell's text of the given syntax, or an invalid variant
    // when the cell sorts by its text (options shown as labels, a text that
    // is not a number of the syntax).
    static QVariant SortKey(uint32_t syntax, const KxOptionList *options, const QString &text);
};

// A row of a bound list view: sorts by its cells' keys where both rows have
// one, by their text otherwise.
class ListRowItem : public QTreeWidgetItem {
public:
    bool operator<(const QTreeWidgetItem &other) const override;
};

} // namespace qsr
