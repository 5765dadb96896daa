#include "binding/ListRowOrder.h"

#include "snmp/SnmpCodes.h"

#include <QTreeWidget>

namespace qsr {

namespace {

// Four components of 0 to 255 as one number, or an invalid variant.
QVariant ipv4Key(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return {};
    qulonglong key = 0;
    for (const QString &part : parts) {
        bool ok = false;
        const uint component = part.toUInt(&ok);
        if (!ok || component > 255)
            return {};
        key = key << 8 | component;
    }
    return key;
}

} // namespace

QVariant ListRowOrder::SortKey(uint32_t syntax, const KxOptionList *options, const QString &text)
{
    if (options)
        return {};
    bool ok = false;
    switch (syntax) {
    case integer:
    case int8:
    case int16: {
        const qlonglong n = text.toLongLong(&ok);
        return ok ? QVariant(n) : QVariant();
    }
    case counter:
    case guage:
    case counter64:
    case uinteger:
    case uint8:
    case uint16: {
        const qulonglong n = text.toULongLong(&ok);
        return ok ? QVariant(n) : QVariant();
    }
    case ipaddress:
        return ipv4Key(text);
    default:
        return {};
    }
}

bool ListRowItem::operator<(const QTreeWidgetItem &other) const
{
    const QTreeWidget *view = treeWidget();
    const int column = view ? view->sortColumn() : 0;
    const QVariant mine = data(column, ListRowOrder::SortKeyRole);
    const QVariant theirs = other.data(column, ListRowOrder::SortKeyRole);
    if (mine.isValid() && theirs.isValid())
        return QVariant::compare(mine, theirs) == QPartialOrdering::Less;
    return QTreeWidgetItem::operator<(other);
}

} // namespace qsr
