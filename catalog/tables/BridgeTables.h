/*
 * Declares the VariableDefinition arrays of the "Bridge", "VLAN", "RMON" and "Advanced
 * Configuration" menus as extern const arrays of unknown bound. Code that includes only this
 * header therefore cannot take their length with sizeof. The "Bridge" arrays mark their end with
 * an empty entry.
 */
#pragma once

#include "snmp/VariableDefinition.h"

namespace qsr {

// "Bridge", "VLAN", "RMON" and "Advanced Configuration" menus.

// "Bridge"
extern const VariableDefinition Information1Vars[];
// Columns of "Bridge 802.1d Port Table": a not-accessible port number followed by four read-only
// columns, then the closing empty entry.
extern const VariableDefinition PortTable1Vars[];
// Holds a single variable, the writable "STP Forward BPDU" switch whose values OptDisabledEnabled
// names, before its closing empty entry.
extern const VariableDefinition STPManagement1Vars[];
// Per-port STP columns after a not-accessible "STP Port" column. "STP Port Protocol Migration" is
// flagged readwrite | action, unlike the plain writable columns.
extern const VariableDefinition STPPortInformation1Vars[];

// "VLAN"
extern const VariableDefinition BasicConfigure2Vars[];
extern const VariableDefinition BasicConfigureVars[];

// "RMON"
extern const VariableDefinition RMONState1Vars[];

// "Advanced Configuration"
extern const VariableDefinition QOSMechanism1Vars[];
extern const VariableDefinition IngrPortBwControl1Vars[];
extern const VariableDefinition EgressPortBwControl1Vars[];
extern const VariableDefinition N8021pUserPriorityEntry1Vars[];
extern const VariableDefinition N8021pDefaultPriorityEntry1Vars[];
extern const VariableDefinition TrunkInformation1Vars[];
extern const VariableDefinition PortTrunk1Vars[];
extern const VariableDefinition LACPPortEntry1Vars[];
extern const VariableDefinition TrunkVLANTable1Vars[];
extern const VariableDefinition PortMirror1Vars[];
extern const VariableDefinition PortInformation1Vars[];
extern const VariableDefinition PortControl1Vars[];
extern const VariableDefinition TrafficSegment1Vars[];
extern const VariableDefinition PortErrorTable1Vars[];
extern const VariableDefinition PortLockManagement1Vars[];
extern const VariableDefinition PacketStormControl2Vars[];
extern const VariableDefinition PacketStorm1Vars[];
extern const VariableDefinition LoopDetectionControl1Vars[];
extern const VariableDefinition LoopDetectionPortManagement1Vars[];
extern const VariableDefinition IGMPInformation1Vars[];
extern const VariableDefinition IGMPControlTable1Vars[];
extern const VariableDefinition IGMPQuery1Vars[];
extern const VariableDefinition IGMPTable1Vars[];
extern const VariableDefinition IGMPAccessAuthenticationTable1Vars[];
extern const VariableDefinition COSPriorityTable1Vars[];
extern const VariableDefinition COSPortPRITable1Vars[];
extern const VariableDefinition COSMACBasePRITable1Vars[];
extern const VariableDefinition COSTOSPRITable1Vars[];
extern const VariableDefinition CoSDSCPPRITable1Vars[];
extern const VariableDefinition DHCPRelayConfiguration1Vars[];
extern const VariableDefinition DHCPRelayOption821Vars[];
extern const VariableDefinition DHCPRelayOption601Vars[];
extern const VariableDefinition DHCPRelayOption60DefaultTable1Vars[];
extern const VariableDefinition DHCPRelayOption60Table1Vars[];
extern const VariableDefinition DHCPRelayOption611Vars[];
extern const VariableDefinition DHCPRelayOption61Table1Vars[];

} // namespace qsr
