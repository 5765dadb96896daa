/*
 * Maps between the values and labels of an option list in both directions. The value kind set at
 * construction decides how values compare: as 32-bit numbers, as whole texts, or as prefixes. The
 * case flag governs every text comparison. Lookups scan the items in order and take the first
 * match, so among duplicate or overlapping entries the earlier item wins. A conversion that finds
 * no match returns its input unchanged.
 */
#include "snmp/KxOptionList.h"

#include "snmp/SnmpCodes.h"

namespace qsr {

KxOptionList::KxOptionList(std::initializer_list<OptionPair> table, bool caseSensitive)
    : m_valueKind(IntegerValues), m_caseSensitive(caseSensitive)
{
    AddItems(table);
}

KxOptionList::KxOptionList(std::initializer_list<TextOptionPair> table, ValueKind kind, bool caseSensitive)
    : m_valueKind(kind), m_caseSensitive(caseSensitive)
{
    AddItems(table);
}

void KxOptionList::AddItems(std::initializer_list<OptionPair> table)
{
    // Integer pairs leave text empty; text pairs below leave number 0, whatever the list's kind.
    for (const OptionPair &p : table)
        m_items.push_back(Item{p.value, QString(), QString::fromLatin1(p.label)});
}

void KxOptionList::AddItems(std::initializer_list<TextOptionPair> table)
{
    for (const TextOptionPair &p : table)
        m_items.push_back(Item{0, QString::fromLatin1(p.value), QString::fromLatin1(p.label)});
}

QStringList KxOptionList::Labels() const
{
    QStringList result;
    for (const Item &item : m_items)
        result << item.label;
    return result;
}

QString KxOptionList::ValueTextAt(int i) const
{
    const Item &item = ItemAt(i);
    return m_valueKind == IntegerValues ? QString::number(item.number) : item.text;
}

bool KxOptionList::Equal(const QString &a, const QString &b) const
{
    return QString::compare(a, b, m_caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

bool KxOptionList::StartsWith(const QString &text, const QString &prefix) const
{
    return text.startsWith(prefix, m_caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

int KxOptionList::IndexOfLabel(const QString &text) const
{
    for (int i = 0; i < Count(); ++i) {
        const QString &label = m_items[size_t(i)].label;
        // In a prefix list a label only has to begin the text, so a shorter label placed before a
        // longer one shadows it.
        if (m_valueKind == TextPrefixValues ? StartsWith(text, label) : Equal(text, label))
            return i;
    }
    return -1;
}

int KxOptionList::IndexOfValue(const QString &text) const
{
    if (m_valueKind == IntegerValues) {
        // The null marker never matches a value, so ValueToLabel returns it as it is.
        if (text == QLatin1String(NullMarker))
            return -1;
        bool ok = false;
        // Surrounding spaces are ignored; text that is not a whole decimal 32-bit number matches
        // no item.
        const int32_t number = text.trimmed().toInt(&ok);
        if (!ok)
            return -1;
        for (int i = 0; i < Count(); ++i)
            if (m_items[size_t(i)].number == number)
                return i;
        return -1;
    }
    for (int i = 0; i < Count(); ++i) {
        const QString &value = m_items[size_t(i)].text;
        if (m_valueKind == TextPrefixValues ? StartsWith(text, value) : Equal(text, value))
            return i;
    }
    return -1;
}

QString KxOptionList::ValueToLabel(const QString &text) const
{
    const int i = IndexOfValue(text);
    if (i < 0)
        return text;
    const Item &item = ItemAt(i);
    if (m_valueKind == TextPrefixValues)
        return item.label + text.mid(item.text.size());
    return item.label;
}

QString KxOptionList::LabelToValue(const QString &text) const
{
    const int i = IndexOfLabel(text);
    if (i < 0)
        return text;
    const Item &item = ItemAt(i);
    switch (m_valueKind) {
    case IntegerValues:
        return QString::number(item.number);
    case TextValues:
        return item.text;
    case TextPrefixValues:
        // The reverse of ValueToLabel: with the same item, "Port 3" becomes "eth3", since the tail
        // starts after the label's length.
        return item.text + text.mid(item.label.size());
    }
    // Reached only for a kind outside the three enumerators.
    return text;
}

} // namespace qsr
