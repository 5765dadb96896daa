#pragma once

#include "snmp/SnmpCodes.h"
#include "snmp/VariableDefinition.h"

namespace qsr::test {

// MIB-II's system group, which every agent serves, as variable tables for
// tests against the simulator or snmpd: four scalars (the name writable) and
// sysORTable.
inline const VariableDefinition SystemScalars[] = {
    {"1.3.6.1.2.1.1.1", "Description", displaystr, readonly},
    {"1.3.6.1.2.1.1.2", "Object ID", objectid, readonly},
    {"1.3.6.1.2.1.1.3", "Up Time", timeticks, readonly},
    {"1.3.6.1.2.1.1.5", "Name", displaystr, readwrite},
    {},
};
inline constexpr int SystemNameVar = 3;

inline const VariableDefinition SysOrTable[] = {
    {"1.3.6.1.2.1.1.9.1.1", "Index", integer, notaccess},
    {"1.3.6.1.2.1.1.9.1.2", "ID", objectid, readonly},
    {"1.3.6.1.2.1.1.9.1.3", "Description", displaystr, readonly},
    {"1.3.6.1.2.1.1.9.1.4", "Up Time", timeticks, readonly},
    {},
};
inline constexpr int SysOrDescriptionVar = 2;

} // namespace qsr::test
