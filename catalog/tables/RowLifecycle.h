#pragma once

#include <QString>

namespace qsr {

class KxOptionList;
struct VariableDefinition;

// How the rows of a table are made and removed through its status column,
// known from the column's option set. The texts are labels of that set;
// null where the set has no such step.
//
// A row is made in one of two ways: with `go` written together with its
// columns (the row is then in service), or with `wait` written alone first,
// then its columns, and last `inService` when the row is to serve. A table
// without either makes a row when its columns are written with the status
// the row is to have.
struct RowLifecycle {
    const KxOptionList *status;
    const char *go;        // "createAndGo"
    const char *wait;      // "createAndWait", "createRequest"
    const char *inService; // "active", "valid"
    const char *remove;    // "destroy", "invalid"

    // The status value of a label of this lifecycle as the option set spells
    // it, or an empty text for a null label.
    QString Label(const char *label) const;
    // True when a status text is the in-service label (without regard to case).
    bool InService(const QString &statusText) const;
};

// The lifecycle of a status column's option set; null for a column that is
// no status column.
const RowLifecycle *FindRowLifecycle(const KxOptionList *statusOptions);

// The status column of a table: the first writable column whose option set
// has a lifecycle; -1 for a table whose rows cannot be made or removed.
int StatusColumnOf(const VariableDefinition *table);

} // namespace qsr
