/*
 * Declares, without their sizes, the constant variable tables that SecurityTables.cpp defines.
 * Code that reads one cannot take its length from the declaration and has to count it up to the
 * empty entry that closes each table.
 */
#pragma once

#include "snmp/VariableDefinition.h"

namespace qsr {

// "Security Management" menu: authentication mode, 802.1X port access, RADIUS,
// MAC-based authentication and SSH.

extern const VariableDefinition AuthenticationModeSetting1Vars[];
// Holds the single System Auth Control switch, on OptEnabledDisabled, where 'enabled' is 1.
extern const VariableDefinition Configuration2Vars[];
extern const VariableDefinition PAESystemConfiguration1Vars[];
extern const VariableDefinition ConfigureAuthen1Vars[];
extern const VariableDefinition AuthenticationStatsInfo1Vars[];
extern const VariableDefinition AuthenticationDiagnostics1Vars[];
extern const VariableDefinition AuthenticationSessionTable1Vars[];
extern const VariableDefinition FowardEAPOLPDU1Vars[];
extern const VariableDefinition FowardEAPOLPDUOnPort1Vars[];
extern const VariableDefinition RadiusServerTable1Vars[];
extern const VariableDefinition AuthenticationInformation1Vars[];
extern const VariableDefinition AuthenticationTable1Vars[];
// Counters and identifier of the RADIUS accounting client; ServerTable1Vars below holds its
// per-server counters.
extern const VariableDefinition BasicInformation1Vars[];
extern const VariableDefinition ServerTable1Vars[];
extern const VariableDefinition MACAuthStateTableVars[];
extern const VariableDefinition MACAuthStatsTableVars[];
extern const VariableDefinition MACAuthDiagTableVars[];
extern const VariableDefinition MACAuthSessionStatsTableVars[];
extern const VariableDefinition SSHManagement1Vars[];
extern const VariableDefinition AlgorithmControl1Vars[];
extern const VariableDefinition AuthenticationMethod1Vars[];
extern const VariableDefinition SSHUserManagement1Vars[];

} // namespace qsr
