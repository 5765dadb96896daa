/*
 * Builds and compares per-cell sort keys for the rows of a list view. SetCell stores either a
 * Number from NumberOf, or the text with its case-folded form and a flag for comparing digit runs.
 * operator< orders two numbers by value and puts numbers before non-numbers. It then tries the
 * digit-run order, the case-folded order and finally the exact text as a tie-breaker.
 */
#include "binding/ListRowOrder.h"

#include "snmp/SnmpCodes.h"
#include "snmp/ValueText.h"

#include <QTreeWidget>
#include <QtEndian>

namespace qsr {

bool ListRowOrder::ComparesDigitRuns(uint32_t syntax, const KxOptionList *options)
{
    // Any option list means labels are shown, and they sort as text with digit runs.
    if (options)
        return true;
    switch (syntax) {
    case octetstr:
    case macaddress:
    case bitstr:
    case opaque:
        return false; // hexadecimal: "9F" after "10"
    default:
        return true;
    }
}

int ListRowOrder::CompareDigitRuns(QStringView a, QStringView b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (ValueText::IsDigit(a[i]) && ValueText::IsDigit(b[j])) {
            // Leading zeros are skipped, but the last digit is kept, so "007" and "7" compare
            // equal and "000" compares as "0".
            while (i < a.size() - 1 && a[i] == u'0' && ValueText::IsDigit(a[i + 1]))
                ++i;
            while (j < b.size() - 1 && b[j] == u'0' && ValueText::IsDigit(b[j + 1]))
                ++j;
            qsizetype endA = i, endB = j;
            while (endA < a.size() && ValueText::IsDigit(a[endA]))
                ++endA;
            while (endB < b.size() && ValueText::IsDigit(b[endB]))
                ++endB;
            // A longer run is the larger number: "10" against "9" has two digits against one, so
            // it gives 1.
            if (endA - i != endB - j)
                return endA - i < endB - j ? -1 : 1;
            for (; i < endA; ++i, ++j)
                if (a[i] != b[j])
                    return a[i] < b[j] ? -1 : 1;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j] ? -1 : 1;
        ++i;
        ++j;
    }
    const bool restA = i < a.size(), restB = j < b.size();
    // When one text runs out first, the shorter one comes first: "Port" before "Port 1".
    return restA == restB ? 0 : restA ? 1 : -1;
}

bool ListRowOrder::Number::operator<(const Number &other) const
{
    // Negatives come before non-negatives; among negatives the larger magnitude comes first, so -5
    // sorts before -2.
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
        // Unsigned negation gives the magnitude without signed overflow, even for the smallest
        // 64-bit value (magnitude 2^63).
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
    case ipaddress: {
        const std::optional<QByteArray> octets = ValueText::Ipv4FromText(text);
        return octets ? std::optional(Number{false, qFromBigEndian<quint32>(octets->constData())}) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

ListRowItem::ListRowItem(int columns) : m_keys(size_t(std::max(columns, 0))) {}

void ListRowItem::SetCell(int column, const QString &text, uint32_t syntax, const KxOptionList *options)
{
    setText(column, text);
    // The text is set for any column, but a key is kept only for the columns given to the
    // constructor.
    if (column < 0 || size_t(column) >= m_keys.size())
        return;
    Key &key = m_keys[size_t(column)];
    key.number = ListRowOrder::NumberOf(syntax, options, text);
    // The text fields are filled only when the cell has no number.
    if (!key.number) {
        key.digitRuns = ListRowOrder::ComparesDigitRuns(syntax, options);
        key.folded = text.toCaseFolded();
        key.text = text;
    }
}

bool ListRowItem::operator<(const QTreeWidgetItem &other) const
{
    const QTreeWidget *view = treeWidget();
    const int column = view ? view->sortColumn() : 0;
    const auto *row = dynamic_cast<const ListRowItem *>(&other);
    // Rows that are not ListRowItem, and columns without keys, fall back to QTreeWidgetItem's own
    // comparison.
    if (!row || column < 0 || size_t(column) >= m_keys.size() || size_t(column) >= row->m_keys.size())
        return QTreeWidgetItem::operator<(other);
    const Key &mine = m_keys[size_t(column)];
    const Key &theirs = row->m_keys[size_t(column)];
    if (mine.number && theirs.number)
        return *mine.number < *theirs.number;
    // A number against an empty cell: the number comes first.
    if (mine.number || theirs.number) // numbers before what is not one
        return bool(mine.number);
    if (mine.digitRuns && theirs.digitRuns)
        if (const int byRuns = ListRowOrder::CompareDigitRuns(mine.folded, theirs.folded))
            return byRuns < 0;
    const int folded = QString::compare(mine.folded, theirs.folded);
    // Texts equal when folded are ordered by code unit, so "ABC" comes before "abc".
    return folded != 0 ? folded < 0 : mine.text < theirs.text;
}

} // namespace qsr
