#pragma once

#include "catalog/tables/RecordLayout.h"
#include "snmp/KxOptionList.h"

namespace qsr {

// The dedicated windows' variable tables are defined in DedicatedTables.cpp,
// declared and registered with the others in VariableTables.h, and named by
// their windows' rows of the feature catalog (CatalogEntry::windowTables).

// Row status of a static VLAN: 1 "Active", 4 "CreateAndGo", 6 "Destroy".
extern const KxOptionList OptVlanStaticStatus;
// Status of a static filtering entry: 1 "other" to 5 "deleteOnTimeout".
extern const KxOptionList OptStaticStatus;
// Status of a forwarding-database entry: 1 "other" to 5 "mgmt".
extern const KxOptionList OptFdbStatus;

// The fields of the summer-time records that choose from a list.
extern const KxOptionList OptSummerTimeMonth;   // 1 "Jan" to 12 "Dec"
extern const KxOptionList OptSummerTimeWeek;    // week of the month: 1 "1st" to 4 "4th", 0 "last"
extern const KxOptionList OptSummerTimeWeekday; // 1 "Sun" to 7 "Sat"

// The summer-time records, their fields in the order they are shown.
extern const RecordLayout SummerTimeRepeatingRule; // 6 bytes: month, week, weekday, hour, minute
extern const RecordLayout SummerTimeFixedDate;     // 4 bytes: day, month, hour, minute

} // namespace qsr
