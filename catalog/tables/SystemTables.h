/*
 * Declares the Configuration menu's variable tables that SystemTables.cpp defines, for code that
 * names a table directly rather than through the registry. QSR_VARIABLE_TABLES in VariableTables.h
 * also declares the same names with identical types, so both headers may be included together.
 * Each array ends with an empty terminator record, and its key count is kept only in the registry.
 */
#pragma once

#include "snmp/VariableDefinition.h"

namespace qsr {

// "Configuration" menu: system, time, single IP, device, file transfer, console, mail,
// system log, link aggregation, cable diagnostics and the device actions.

extern const VariableDefinition BasicInfo1Vars[];
extern const VariableDefinition MIBCapabilities1Vars[];
extern const VariableDefinition CPUUtilization1Vars[];
extern const VariableDefinition PortUtilization1Vars[];
extern const VariableDefinition IPConfig1Vars[];
extern const VariableDefinition FDBClearAllState1Vars[];
extern const VariableDefinition ARPClearAllState1Vars[];
extern const VariableDefinition TrustHostDelAllState1Vars[];
extern const VariableDefinition InformationVars[];
extern const VariableDefinition SystemTimeVars[];
extern const VariableDefinition SNTP1Vars[];
extern const VariableDefinition SingleIPInformation1Vars[];
extern const VariableDefinition SingleIPControl1Vars[];
extern const VariableDefinition SingleIPMSTable1Vars[];
extern const VariableDefinition SingleIPCasTable1Vars[];
extern const VariableDefinition SingleIPGroupTable1Vars[];
extern const VariableDefinition SingleIPNeighborTable1Vars[];
extern const VariableDefinition DeviceControl1Vars[];
extern const VariableDefinition BasicConfigure1Vars[];
extern const VariableDefinition ConsoleMode1Vars[];
extern const VariableDefinition SMTPInformation1Vars[];
extern const VariableDefinition SMTPMailReceiverTable1Vars[];
extern const VariableDefinition SyslogControl1Vars[];
extern const VariableDefinition SyslogEntry1Vars[];
extern const VariableDefinition PortList1Vars[];
extern const VariableDefinition AggregatorTable1Vars[];
extern const VariableDefinition AggregationPortTable1Vars[];
extern const VariableDefinition CableDiagnosticsInformation1Vars[];
// SaveChanges1Vars and Reset2Vars each hold a single readwrite | action object before the
// terminator.
extern const VariableDefinition SaveChanges1Vars[];
extern const VariableDefinition Reset2Vars[];

} // namespace qsr
