/*
 * Declares, without a bound, the access-control and IP-MAC binding tables that
 * AccessControlTables.cpp defines, so that other files can refer to them.
 */
#pragma once

#include "snmp/VariableDefinition.h"

namespace qsr {

// "Configuration" menu: CPU access control lists and IP-MAC binding.

extern const VariableDefinition ACLControl1Vars[];
// Because no length is declared here, sizeof cannot size these arrays; only the empty closing {}
// entry marks where each one ends.
extern const VariableDefinition CPUACLEthernetTableVars[];
extern const VariableDefinition CPUACLEthernetRuleTableVars[];
extern const VariableDefinition CPUACLIPTableVars[];
extern const VariableDefinition CPUACLIPRuleTableVars[];
extern const VariableDefinition CPUACLPacketControlMaskTableVars[];
extern const VariableDefinition CPUACLPacketControlRuleTableVars[];
extern const VariableDefinition IPMACBindingPortManagent1Vars[];
extern const VariableDefinition IPMACBindingPortTable1Vars[];
extern const VariableDefinition IPMACBindingTable1Vars[];
extern const VariableDefinition IPMACBindingBlockedTable1Vars[];

} // namespace qsr
