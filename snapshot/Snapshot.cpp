/*
 * Holds value texts in nested maps: table pointer, then instance in OidLess order, then column
 * position. Set creates each level when it is first needed, and the counts walk the whole
 * structure.
 */
#include "snapshot/Snapshot.h"

#include "snapshot/SnapshotScope.h"
#include "snmp/ValueText.h"

namespace qsr {

bool OidLess::operator()(const QString &a, const QString &b) const
{
    return ValueText::CompareOids(a, b) < 0;
}

void Snapshot::Set(const SnapshotTable &table, const QString &instance, int column, const QString &value)
{
    m_tables[&table][instance][column] = value;
}

const SnapshotRows &Snapshot::RowsOf(const SnapshotTable &table) const
{
    // A shared empty map lets a lookup of an absent table return a reference without inserting
    // into m_tables.
    static const SnapshotRows none;
    const auto found = m_tables.find(&table);
    return found == m_tables.end() ? none : found->second;
}

int Snapshot::ObjectCount() const
{
    int count = 0;
    for (const auto &[table, rows] : m_tables)
        for (const auto &[instance, row] : rows)
            count += int(row.size());
    return count;
}

int Snapshot::RowCount() const
{
    int count = 0;
    for (const auto &[table, rows] : m_tables)
        if (table->HasRows())
            count += int(rows.size());
    return count;
}

} // namespace qsr
