#pragma once

#include <QDateTime>
#include <QString>
#include <map>

namespace qsr {

struct SnapshotTable;

// Where and when a snapshot was taken.
struct SnapshotHeader {
    QString model;       // "QSR-7110F"
    QString address;     // the switch as the console addressed it
    QString sysName;
    QString sysObjectID;
    QString sysUpTime;   // time-ticks text
    QDateTime taken;     // UTC, to the second
    double seconds = 0;  // how long the read took
    QString program;     // "qsr7110f-config 1.0.0"
};

// Orders dotted object identifiers sub-identifier by sub-identifier.
struct OidLess {
    bool operator()(const QString &a, const QString &b) const;
};

// The values of one row: column position (in SnapshotTable::columns) -> value text.
using SnapshotRow = std::map<int, QString>;
// The rows of one table by instance; a table of scalars has the one row "0".
using SnapshotRows = std::map<QString, SnapshotRow, OidLess>;

// A switch's configuration at one moment: the value texts of the objects of
// a SnapshotScope, row by row, as the console shows them.
class Snapshot {
public:
    SnapshotHeader Header;

    void Set(const SnapshotTable &table, const QString &instance, int column, const QString &value);
    // The rows of a table; empty when the snapshot holds none.
    const SnapshotRows &RowsOf(const SnapshotTable &table) const;
    // Objects and table rows held.
    int ObjectCount() const;
    int RowCount() const;

    // The same objects with the same values (the header aside).
    bool SameObjects(const Snapshot &other) const { return m_tables == other.m_tables; }

private:
    std::map<const SnapshotTable *, SnapshotRows> m_tables;
};

} // namespace qsr
