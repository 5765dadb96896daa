#pragma once

#include <QString>
#include <vector>

namespace qsr {

class Snapshot;
class SnapshotScope;
struct SnapshotColumn;
struct SnapshotTable;

// One difference between two snapshots: the first (the one to go back to)
// and the second (the switch as it is, or another snapshot).
struct SnapshotDifference {
    enum class Kind { Changed, OnlyInFirst, OnlyInSecond };

    Kind kind = Kind::Changed;
    const SnapshotTable *table = nullptr;
    QString instance;
    int column = -1; // position in the table's columns; -1: a whole row on one side only
    QString first;   // the object's values; empty for a side without it
    QString second;

    bool WholeRow() const { return column < 0; }
    const SnapshotColumn &Column() const;
};

// The differences in the scope's table order, rows in instance order,
// objects in column order. Objects that change by themselves are not compared.
std::vector<SnapshotDifference> CompareSnapshots(const Snapshot &first, const Snapshot &second,
                                                 const SnapshotScope &scope);

// One difference as a line, the window's caption aside, naming the two sides
// ("snapshot", "switch"):
//   System Log Server IP Address (System Log Server Index 1): snapshot "10.0.0.5", switch "10.0.0.9"
//   row System Log Server Index 3: snapshot only
QString DifferenceText(const SnapshotDifference &difference, const QString &firstName, const QString &secondName);
// All differences as plain text, under the captions of their windows:
//   System Log Entry
//     System Log Server IP Address (System Log Server Index 1): snapshot "10.0.0.5", switch "10.0.0.9"
QString ComparisonText(const std::vector<SnapshotDifference> &differences, const QString &firstName,
                       const QString &secondName);

} // namespace qsr
