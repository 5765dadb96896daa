/*
 * Declares the SNMP V3 menu's arrays of VariableDefinition, which another translation unit
 * defines. The declarations give no bound, so sizeof cannot count their entries from this header.
 */
#pragma once

#include "snmp/VariableDefinition.h"

namespace qsr {

// "SNMP V3" menu: engine, message processing, target, user-based security,
// view-based access control, notification and community objects.

extern const VariableDefinition snmpEngine1Vars[];
extern const VariableDefinition MessageProcessingandDispatching1Vars[];
extern const VariableDefinition TargetObjectsVars[];
extern const VariableDefinition TargetAddrTableVars[];
extern const VariableDefinition TargetParamsTableVars[];
extern const VariableDefinition StatisticsVars[];
extern const VariableDefinition UserTableVars[];
extern const VariableDefinition SecurityGroupTableVars[];
extern const VariableDefinition AccessTableVars[];
extern const VariableDefinition ViewMIBTreeTableVars[];
extern const VariableDefinition NotifyTableVars[];
extern const VariableDefinition NotifyFilterProfileTableVars[];
extern const VariableDefinition NotifyFilterEntryTableVars[];
extern const VariableDefinition SNMPCommunityTableVars[];
// This is a separate array from TargetAddrTableVars despite the near-identical name, so code must
// use the exact name of the one it means.
extern const VariableDefinition TargetAddressTableVars[];

} // namespace qsr
