#pragma once

#include "catalog/tables/VariableTables.h"
#include "snapshot/Snapshot.h"
#include "snapshot/SnapshotScope.h"
#include "snmp/VariableDefinition.h"
#include "snmp/VendorRoot.h"

#include <gtest/gtest.h>

namespace qsr::test {

// The catalog's snapshot table of a variable table, by the table's name.
inline const SnapshotTable &TableOf(const char *name)
{
    for (const SnapshotTable &t : SnapshotScope::Catalog().Tables())
        if (qstrcmp(t.table->name, name) == 0)
            return t;
    ADD_FAILURE() << "no snapshot table " << name;
    return SnapshotScope::Catalog().Tables().front();
}

// The position of a column in its snapshot table, by label.
inline int ColumnOf(const SnapshotTable &table, const char *label)
{
    for (size_t i = 0; i < table.columns.size(); ++i)
        if (table.columns[i].label == QLatin1String(label))
            return int(i);
    ADD_FAILURE() << "no column " << label << " in " << table.table->name;
    return 0;
}

// Sets one object of a snapshot by table name and label.
inline void Put(Snapshot &snapshot, const char *table, const char *instance, const char *label, const QString &value)
{
    const SnapshotTable &t = TableOf(table);
    snapshot.Set(t, QLatin1String(instance), ColumnOf(t, label), value);
}

} // namespace qsr::test
