#pragma once

#include "snmp/VariableDefinition.h"

// Variable tables over the two tables with holes that the private snmpd
// serves (holes-table.sh).
namespace qsr::test {

#define QSR_HOLES "1.3.6.1.4.1.32473.999"
// Key column 1 has rows 1, 2, 3; column 2 rows 1, 3; column 3 rows 2, 3.
inline const VariableDefinition HolesTable[] = {
    {QSR_HOLES ".1.1.1", "Index", integer, notaccess},
    {QSR_HOLES ".1.1.1", "Key", integer, readonly},
    {QSR_HOLES ".1.1.2", "Name", displaystr, readonly},
    {QSR_HOLES ".1.1.3", "Value", integer, readonly},
    {},
};
// A column followed directly by a column ".10".
inline const VariableDefinition SparseTable[] = {
    {QSR_HOLES ".2.1.1", "Index", integer, notaccess},
    {QSR_HOLES ".2.1.1", "Value", integer, readonly},
    {},
};
// The first column ends before the others and lacks the first row.
inline const VariableDefinition FirstEndsEarlyTable[] = {
    {QSR_HOLES ".1.1.1", "Index", integer, notaccess},
    {QSR_HOLES ".1.1.3", "Value", integer, readonly},
    {QSR_HOLES ".1.1.1", "Key", integer, readonly},
    {},
};
#undef QSR_HOLES

} // namespace qsr::test
