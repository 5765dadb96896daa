#pragma once

#include <QHash>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace qsr {

struct CatalogEntry;
struct RowLifecycle;
struct VariableDefinition;
struct VariableTable;

// One object a snapshot keeps: a scalar, or a column of a table's rows.
struct SnapshotColumn {
    const VariableDefinition *definition;
    QString oid;   // without instance
    QString label; // the catalog's label, without surrounding blanks
    bool compared; // false for a setting the switch changes by itself
};

// One variable table a snapshot reads: its scalars, or its rows.
struct SnapshotTable {
    const VariableTable *table;
    QString caption; // of the window it belongs to, with the tab: "SNMP Target › TargetAddr Table"
    std::vector<SnapshotColumn> columns; // in table order
    int statusColumn = -1;               // position in columns; -1 when rows cannot be made or removed
    const RowLifecycle *lifecycle = nullptr;

    bool HasRows() const;
    // A row's keys as the window shows them ("VLAN ID 20"); nothing when the
    // instance is no row index of the table.
    std::optional<QString> RowKeys(const QString &instance) const;
    // The same, or the instance itself where it cannot be decoded; "" for scalars.
    QString RowText(const QString &instance) const;
};

// What a snapshot holds: every writable object of the windows of the feature
// catalog (dedicated windows and the built-in standard-MIB views included),
// each once, under the first window that shows it; without actions and
// objects that cannot be read back.
class SnapshotScope {
public:
    // The scope of the console's catalog, built once.
    static const SnapshotScope &Catalog();

    const std::vector<SnapshotTable> &Tables() const { return m_tables; }
    // The table keeping an object, with the object's position in its
    // columns; null when no table keeps it.
    const SnapshotTable *FindColumn(const QString &oid, int *column) const;
    // The writable objects left out because they cannot be read back, each once.
    const std::vector<const VariableDefinition *> &Unreadable() const { return m_unreadable; }

private:
    SnapshotScope();
    void AddEntry(const CatalogEntry &entry);
    void AddTable(const VariableTable &table, const QString &caption);

    std::vector<SnapshotTable> m_tables;
    QHash<QString, std::pair<int, int>> m_columns; // object OID -> table, column
    std::vector<const VariableDefinition *> m_unreadable;
};

} // namespace qsr
