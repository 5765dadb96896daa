/*
 * Builds and copies the owned entry list of a DiDARUVarList from definition tables that end at the
 * first entry with a null oid, and answers questions about single entries from their access bits.
 * Each definition becomes a separately allocated VarEntry, so copying a list deep-copies every
 * entry and later changes to one list leave the other untouched. The access tests and counts read
 * only the bit flags and, for writability, the list kind and key count.
 */
#include "snmp/DiDARUVarList.h"

namespace qsr {

// Counts definitions up to the first one whose oid is null; a null table counts as zero, so
// AddDefinitions then adds nothing.
int DefinitionCount(const VariableDefinition *table)
{
    int n = 0;
    if (table)
        while (table[n].oid)
            ++n;
    return n;
}

DiDARUVarList::DiDARUVarList(const VariableDefinition *table, uint8_t kind, int keyCount)
    : KeyCount(keyCount), Kind(kind)
{
    AddDefinitions(table);
}

// Starts from default members, so a copy built this way has an empty IndexSuffix while kind, key
// count, name and entries come from other.
DiDARUVarList::DiDARUVarList(const DiDARUVarList &other)
{
    Assign(other);
}

DiDARUVarList &DiDARUVarList::operator=(const DiDARUVarList &other)
{
    if (this != &other)
        Assign(other);
    return *this;
}

void DiDARUVarList::Clear()
{
    m_entries.clear();
}

static QString optionalText(const char *text)
{
    return text ? QString::fromLatin1(text) : QString();
}

void DiDARUVarList::AddDefinitions(const VariableDefinition *table)
{
    const int n = DefinitionCount(table);
    m_entries.reserve(m_entries.size() + size_t(n));
    for (int i = 0; i < n; ++i) {
        const VariableDefinition &d = table[i];
        auto e = std::make_unique<VarEntry>();
        e->oid = QString::fromLatin1(d.oid);
        e->label = QString::fromLatin1(d.label);
        e->syntax = d.syntax;
        e->access = d.access;
        e->options = d.options;
        e->receiveConversion = optionalText(d.receiveConversion);
        e->sendConversion = optionalText(d.sendConversion);
        e->spare = optionalText(d.spare);
        // A missing default value or current name becomes an empty, non-null string, while the
        // conversions and spare stay null when missing.
        e->value = d.defaultValue ? QString::fromLatin1(d.defaultValue) : QStringLiteral("");
        e->currentName = d.currentName ? QString::fromLatin1(d.currentName) : QStringLiteral("");
        m_entries.push_back(std::move(e));
    }
}

// Changes each stored oid itself, so two calls add two suffixes; ColumnName appends IndexSuffix
// separately on top of this.
void DiDARUVarList::AppendIndexSuffix(const QString &suffix)
{
    for (auto &e : m_entries)
        e->oid += QLatin1Char('.') + suffix;
}

void DiDARUVarList::Assign(const DiDARUVarList &other)
{
    // Without this guard, Clear would destroy the very entries about to be copied.
    if (this == &other)
        return;
    Clear();
    Kind = other.Kind;
    KeyCount = other.KeyCount;
    Name = other.Name;
    m_entries.reserve(other.m_entries.size());
    for (const auto &e : other.m_entries)
        m_entries.push_back(std::make_unique<VarEntry>(*e));
}

bool DiDARUVarList::IsImpliedIndex(int i) const
{
    return EntryAt(i).access & implied;
}

bool DiDARUVarList::IsReadable(int i) const
{
    const uint32_t a = EntryAt(i).access;
    return (a & readonly) && !(a & invalid);
}

bool DiDARUVarList::IsWritable(int i) const
{
    const uint32_t a = EntryAt(i).access;
    if (a & invalid)
        return false;
    // In a table the first KeyCount entries count as writable whatever their other bits; invalid
    // overrides both cases.
    return (a & writeonly) || (IsTable() && i < KeyCount);
}

bool DiDARUVarList::IsShownColumn(int i) const
{
    const uint32_t a = EntryAt(i).access;
    return !(a & (invalid | hidden)) && (a & (notaccess | readonly | derived));
}

int DiDARUVarList::ShownColumnCount() const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        n += IsShownColumn(i);
    return n;
}

bool DiDARUVarList::IsHiddenColumn(int i) const
{
    const uint32_t a = EntryAt(i).access;
    // Only an access of exactly writeonly counts here, so writeonly combined with another bit is
    // not hidden by this test.
    return a == writeonly || (a & (invalid | hidden));
}

int DiDARUVarList::HiddenColumnCount() const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        n += IsHiddenColumn(i);
    return n;
}

int DiDARUVarList::AbsentCount() const
{
    int n = 0;
    for (const auto &e : m_entries)
        n += e->absent;
    return n;
}

void DiDARUVarList::ClearAbsent()
{
    for (auto &e : m_entries)
        e->absent = false;
}

QString DiDARUVarList::ColumnName(int i) const
{
    const QString &oid = EntryAt(i).oid;
    return IndexSuffix.isEmpty() ? oid : oid + QLatin1Char('.') + IndexSuffix;
}

} // namespace qsr
