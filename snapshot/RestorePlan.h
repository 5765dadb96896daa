#pragma once

#include "snapshot/SnapshotComparison.h"

#include <QString>
#include <vector>

namespace qsr {

class Snapshot;
struct VariableDefinition;

// One object a restore writes.
struct RestoreWrite {
    const VariableDefinition *definition; // syntax and option list of the object
    QString name;                         // the instance written
    QString value;                        // value text, labels for enumerations
};

// One set request of a restore: what it does, and what it writes, in order.
struct RestoreStep {
    QString what; // "System Log Entry: make row System Log Server Index 3"
    std::vector<RestoreWrite> writes;
};

// The set requests that bring the second side of a comparison (the switch)
// back to the first (the snapshot) for some of its differences, in an order
// a standards-conformant agent takes:
//  1. rows the switch lacks are made as their table's status column says:
//     with "createAndGo" written together with their columns, or with
//     "createAndWait" (RMON: "createRequest") written first, then the
//     columns, then "active" ("valid") when the row was in service;
//  2. changed values, one request per row (or per window's scalars), the
//     status last;
//  3. rows the snapshot lacks are removed ("destroy", "invalid"), only when
//     their differences are among those chosen.
// Differences no set request can mend are kept apart with their reasons.
class RestorePlan {
public:
    struct Unmendable {
        SnapshotDifference difference;
        QString reason;
    };

    RestorePlan(const std::vector<SnapshotDifference> &chosen, const Snapshot &snapshot);

    // Whether a set request can mend a difference (a row removal among them).
    static bool Mendable(const SnapshotDifference &difference);
    // Whether a difference is a row the snapshot lacks, removed only on request.
    static bool IsRemoval(const SnapshotDifference &difference);

    const std::vector<RestoreStep> &Steps() const { return m_steps; }
    const std::vector<Unmendable> &Unmended() const { return m_unmended; }
    int WriteCount() const;

    // Every set request before anything is written:
    //   1. System Log Entry: make row System Log Server Index 3
    //        1.3.6.1.4.1.32473.12.12.2.1.2.3 System Log Server IP Address = ipaddress "10.0.0.7"
    QString PreviewText() const;

private:
    void MakeRow(const SnapshotDifference &difference, const Snapshot &snapshot);
    void Change(const std::vector<SnapshotDifference> &row);
    void RemoveRow(const SnapshotDifference &difference);

    std::vector<RestoreStep> m_steps;
    std::vector<Unmendable> m_unmended;
};

} // namespace qsr
