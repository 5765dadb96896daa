#include "binding/ListRowOrder.h"

#include "snmp/SnmpCodes.h"

#include <QStringList>
#include <QTreeWidget>

namespace qsr {

namespace {

// Four components of 0 to 255 as one number.
std::optional<ListRowOrder::Number> ipv4Number(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    uint64_t key = 0;
    for (const QString &part : parts) {
        bool ok = false;
        const uint component = part.toUInt(&ok);
        if (!ok || component > 255)
            return std::nullopt;
        key = key << 8 | component;
    }
    return ListRowOrder::Number{false, key};
}

} // namespace

bool ListRowOrder::Number::operator<(const Number &other) const
{
    if (negative != other.negative)
        return negative;
    return negative ? magnitude > other.magnitude : magnitude < other.magnitude;
}

std::optional<ListRowOrder::Number> ListRowOrder::NumberOf(uint32_t syntax, const KxOptionList *options,
                                                          const QString &text)
{
    if (options)
        return std::nullopt;
    bool ok = false;
    switch (syntax) {
    case integer:
    case int8:
    case int16: {
        const qlonglong n = text.toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        return Number{n < 0, n < 0 ? 0 - uint64_t(n) : uint64_t(n)};
    }
    case counter:
    case guage:
    case counter64:
    case uinteger:
    case uint8:
    case uint16: {
        const qulonglong n = text.toULongLong(&ok);
        return ok ? std::optional(Number{false, n}) : std::nullopt;
    }
    case ipaddress:
        return ipv4Number(text);
    default:
        return std::nullopt;
    }
}

ListRowItem::ListRowItem(int columns) : m_keys(size_t(std::max(columns, 0))) {}

void ListRowItem::SetCell(int column, const QString &text, uint32_t syntax, const KxOptionList *options)
{
    setText(column, text);
    if (column < 0 || size_t(column) >= m_keys.size())
        return;
    Key &key = m_keys[size_t(column)];
    key.number = ListRowOrder::NumberOf(syntax, options, text);
    if (!key.number) {
        key.folded = text.toCaseFolded();
        key.text = text;
    }
}

bool ListRowItem::operator<(const QTreeWidgetItem &other) const
{
    const QTreeWidget *view = treeWidget();
    const int column = view ? view->sortColumn() : 0;
    const auto *row = dynamic_cast<const ListRowItem *>(&other);
    if (!row || column < 0 || size_t(column) >= m_keys.size() || size_t(column) >= row->m_keys.size())
        return QTreeWidgetItem::operator<(other);
    const Key &mine = m_keys[size_t(column)];
    const Key &theirs = row->m_keys[size_t(column)];
    if (mine.number && theirs.number)
        return *mine.number < *theirs.number;
    if (mine.number || theirs.number) // numbers before what is not one
        return bool(mine.number);
    const int folded = QString::compare(mine.folded, theirs.folded);
    return folded != 0 ? folded < 0 : mine.text < theirs.text;
}

} // namespace qsr
