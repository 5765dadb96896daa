/*
 * Defines the variable tables behind the CPU access-control-list pages and the IP-MAC binding
 * pages, together with the option lists that their coded integer columns point at. Each row pairs
 * an OID with a label, a value type, an access mode and, for coded integers, a KxOptionList that
 * maps each numeric code to its text. The OID is built by string-literal concatenation onto
 * QSR_VENDOR_ROOT. Lists used here but not defined here come from the included headers. Every
 * table closes with an empty {} entry, and the header declares the tables without a bound, so that
 * entry is the only end marker they carry. Where a table has leading ID or index columns, they are
 * marked notaccess.
 */
#include "catalog/tables/VariableTables.h"

#include "catalog/tables/SharedOptions.h"
#include "snmp/KxOptionList.h"
#include "snmp/VendorRoot.h"

namespace qsr {

// "CPU ACL Control"
const VariableDefinition ACLControl1Vars[] = {
    {QSR_VENDOR_ROOT ".12.9.1.1", "CPU Interface Filter State", integer, readwrite, &OptEnableDisable},
    {},
};

// Codes 1 to 4 read as other, destination only, source only, and both. For example, a 3 read from
// the Ethernet profile's MAC Address Mask State column shows as "src-mac-addr". Only that column
// uses this list.
const KxOptionList OptMacAddressMaskState{
    {1, "other"}, {2, "dst-mac-addr"}, {3, "src-mac-addr"}, {4, "dst-src-mac-addr"},
};

// CPUEtherTable1, page "CPU ACL Ethernet Table"
const VariableDefinition CPUACLEthernetTableVars[] = {
    {QSR_VENDOR_ROOT ".12.9.4.1.1.1", "CPU ACL Ethernet Profile ID", integer, notaccess},
    {QSR_VENDOR_ROOT ".12.9.4.1.1.2", "CPU ACL Ethernet Use VLAN", integer, readwrite, &OptEnabledDisabled},
    {QSR_VENDOR_ROOT ".12.9.4.1.1.3", "CPU ACL Ethernet MAC Address Mask State", integer, readwrite, &OptMacAddressMaskState},
    {QSR_VENDOR_ROOT ".12.9.4.1.1.4", "CPU ACL Ethernet Source MAC Address Mask", macaddress, readwrite},
    {QSR_VENDOR_ROOT ".12.9.4.1.1.5", "CPU ACL Ethernet Destination MAC Address Mask", macaddress, readwrite},
    {QSR_VENDOR_ROOT ".12.9.4.1.1.6", "CPU ACL Ethernet Use 8021p", integer, readwrite, &OptEnabledDisabled},
    {QSR_VENDOR_ROOT ".12.9.4.1.1.7", "CPU ACL Ethernet Use Ethernet Type", integer, readwrite, &OptEnabledDisabled},
    {QSR_VENDOR_ROOT ".12.9.4.1.1.8", "CPU ACL Ethernet Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// The permit column of all three rule tables in this file (Ethernet, IP and packet content) uses
// this one list, so changing a code or its text here changes it on each of those pages at once.
const KxOptionList OptDenyPermit{{1, "deny"}, {2, "permit"}};

// CPUEtherTable1, page "CPU ACL Ethernet Rule Table"
const VariableDefinition CPUACLEthernetRuleTableVars[] = {
    {QSR_VENDOR_ROOT ".12.9.5.1.1.1", "CPU ACL Ether Rule Profile ID", integer, notaccess},
    {QSR_VENDOR_ROOT ".12.9.5.1.1.2", "CPU ACL Ether Rule Access ID", integer, notaccess},
    {QSR_VENDOR_ROOT ".12.9.5.1.1.3", "CPU ACL Ether Rule VLAN", displaystr, readwrite},
    {QSR_VENDOR_ROOT ".12.9.5.1.1.4", "CPU ACL Ether Rule Source MAC Address", macaddress, readwrite},
    {QSR_VENDOR_ROOT ".12.9.5.1.1.5", "CPU ACL Ether Rule Destination MAC Address", macaddress, readwrite},
    {QSR_VENDOR_ROOT ".12.9.5.1.1.6", "CPU ACL Ether Rule 8021P", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.9.5.1.1.7", "CPU ACL Ether Rule Ether Type", octetstr, readwrite},
    {QSR_VENDOR_ROOT ".12.9.5.1.1.8", "CPU ACL Ether Rule Permit", integer, readwrite, &OptDenyPermit},
    {QSR_VENDOR_ROOT ".12.9.5.1.1.9", "CPU ACL Ether Rule Ether Port", octetstr, readwrite},
    {QSR_VENDOR_ROOT ".12.9.5.1.1.10", "CPU ACL Ether Rule Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// This list has the same four-code layout as OptMacAddressMaskState, only with IP wording: 1 is
// other, 2 is destination, 3 is source and 4 is both. It serves the IP profile table's IP Address
// Mask State column.
const KxOptionList OptIpAddressMaskState{{1, "other"}, {2, "dst-ip-addr"}, {3, "src-ip-addr"}, {4, "dst-src-ip-addr"}};
// Two columns use this list: the writable Use Proto Type column of the IP profile table and the
// read-only Protocol column of the IP rule table. As a result, a given protocol code shows the
// same text on both pages.
const KxOptionList OptIpProtocol{{1, "none"}, {2, "icmp"}, {3, "igmp"}, {4, "tcp"}, {5, "udp"}, {6, "protocolId"}};
// Only the IP profile table's ICMP Option column uses this list. Code 4 selects type and code
// together, which matches the separate Type and Code columns of the IP rule table.
const KxOptionList OptIcmpOption{{1, "none"}, {2, "type"}, {3, "code"}, {4, "type-code"}};
// A single list serves both the TCP Option and the UDP Option columns of the IP profile table, so
// a given code carries the same meaning for both protocols.
const KxOptionList OptL4PortOption{{1, "other"}, {2, "dst-addr"}, {3, "src-addr"}, {4, "dst-src-addr"}};

// CPUIPTabe1, page "CPU ACL IP Table"
const VariableDefinition CPUACLIPTableVars[] = {
    {QSR_VENDOR_ROOT ".12.9.4.2.1.1", "CPU ACL IP Profile ID", integer, notaccess},
    {QSR_VENDOR_ROOT ".12.9.4.2.1.2", "CPU ACL IP Use VLAN", integer, readwrite, &OptEnabledDisabled},
    {QSR_VENDOR_ROOT ".12.9.4.2.1.3", "CPU ACL IP IP Address Mask State", integer, readwrite, &OptIpAddressMaskState},
    {QSR_VENDOR_ROOT ".12.9.4.2.1.4", "CPU ACL IP Source IP Address Mask", ipaddress, readwrite},
    {QSR_VENDOR_ROOT ".12.9.4.2.1.5", "CPU ACL IP Destination IP Address Mask", ipaddress, readwrite},
    {QSR_VENDOR_ROOT ".12.9.4.2.1.6", "CPU ACL IP Use DSCP", integer, readwrite, &OptEnabledDisabled},
    {QSR_VENDOR_ROOT ".12.9.4.2.1.7", "CPU ACL IP Use Proto Type", integer, readwrite, &OptIpProtocol},
    {QSR_VENDOR_ROOT ".12.9.4.2.1.8", "CPU ACL IP ICMP Option", integer, readwrite, &OptIcmpOption},
    {QSR_VENDOR_ROOT ".12.9.4.2.1.9", "CPU ACL IP IGMP Option", integer, readwrite, &OptEnableDisable},
    {QSR_VENDOR_ROOT ".12.9.4.2.1.10", "CPU ACL IP TCP Option", integer, readwrite, &OptL4PortOption},
    {QSR_VENDOR_ROOT ".12.9.4.2.1.11", "CPU ACL IP UDP Option", integer, readwrite, &OptL4PortOption},
    {QSR_VENDOR_ROOT ".12.9.4.2.1.12", "CPU ACL IP TCP or UDP Sourcr Port Mask", octetstr, readwrite},
    {QSR_VENDOR_ROOT ".12.9.4.2.1.13", "CPU ACL IP TCP or UDP Destination Port Mask", octetstr, readwrite},
    {QSR_VENDOR_ROOT ".12.9.4.2.1.14", "CPU ACL IP TCP Flag Bit", integer, readwrite, &OptEnableDisable},
    {QSR_VENDOR_ROOT ".12.9.4.2.1.15", "CPU ACL IP TCP Flag Bit Mask", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.9.4.2.1.16", "CPU ACL IP Protocol ID Option", integer, readwrite, &OptEnableDisable},
    {QSR_VENDOR_ROOT ".12.9.4.2.1.17", "CPU ACL IP Protocol ID Mask", octetstr, readwrite},
    {QSR_VENDOR_ROOT ".12.9.4.2.1.18", "CPU ACL IP Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// CPUIPTabe1, page "CPU ACL IP Rule Table"
const VariableDefinition CPUACLIPRuleTableVars[] = {
    {QSR_VENDOR_ROOT ".12.9.5.2.1.1", "CPU ACL IP Rule Profile ID", integer, notaccess},
    {QSR_VENDOR_ROOT ".12.9.5.2.1.2", "CPU ACL IP Rule Access ID", integer, notaccess},
    {QSR_VENDOR_ROOT ".12.9.5.2.1.3", "CPU ACL IP Rule VLAN", displaystr, readwrite},
    {QSR_VENDOR_ROOT ".12.9.5.2.1.4", "CPU ACL IP Rule Source IP Address", ipaddress, readwrite},
    {QSR_VENDOR_ROOT ".12.9.5.2.1.5", "CPU ACL IP Rule Destination IP Address", ipaddress, readwrite},
    {QSR_VENDOR_ROOT ".12.9.5.2.1.6", "CPU ACL IP Rule Dscp", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.9.5.2.1.7", "CPU ACL IP Rule Protocol", integer, readonly, &OptIpProtocol},
    {QSR_VENDOR_ROOT ".12.9.5.2.1.8", "CPU ACL IP Rule Type", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.9.5.2.1.9", "CPU ACL IP Rule Code", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.9.5.2.1.10", "CPU ACL IP Rule Source Port", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.9.5.2.1.11", "CPU ACL IP Rule Destination Port", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.9.5.2.1.12", "CPU ACL IP Rule Flag Bits", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.9.5.2.1.13", "CPU ACL IP Rule Proto ID", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.9.5.2.1.14", "CPU ACL IP Rule User Mask", octetstr, readwrite},
    {QSR_VENDOR_ROOT ".12.9.5.2.1.15", "CPU ACL IP Rule Permit", integer, readwrite, &OptDenyPermit},
    {QSR_VENDOR_ROOT ".12.9.5.2.1.16", "CPU ACL IP Rule Port", octetstr, readwrite},
    {QSR_VENDOR_ROOT ".12.9.5.2.1.17", "CPU ACL IP Rule Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// CPUPacketControlTable1, page "CPU ACL Packet Control Mask Table"
const VariableDefinition CPUACLPacketControlMaskTableVars[] = {
    {QSR_VENDOR_ROOT ".12.9.4.3.1.1", "CPU ACL Packet Content Mask Profile ID", integer, notaccess},
    {QSR_VENDOR_ROOT ".12.9.4.3.1.2", "CPU ACL Packet Content Mask Offset 0 to 15", octetstr, readwrite},
    {QSR_VENDOR_ROOT ".12.9.4.3.1.3", "CPU ACL Packet Content Mask Offset 16 to 31", octetstr, readwrite},
    {QSR_VENDOR_ROOT ".12.9.4.3.1.4", "CPU ACL Packet Content Mask Offset 32 to 47", octetstr, readwrite},
    {QSR_VENDOR_ROOT ".12.9.4.3.1.5", "CPU ACL Packet Content Mask Offset 48 to 63", octetstr, readwrite},
    {QSR_VENDOR_ROOT ".12.9.4.3.1.6", "CPU ACL Packet Content Mask Offset 64 to 79", octetstr, readwrite},
    {QSR_VENDOR_ROOT ".12.9.4.3.1.7", "CPU ACL Packet Content MaskRow Status", integer, readwrite, &OptRowStatus},
    {},
};

// CPUPacketControlTable1, page "CPU ACL Packet Control Rule Table"
const VariableDefinition CPUACLPacketControlRuleTableVars[] = {
    {QSR_VENDOR_ROOT ".12.9.5.3.1.1", "CPU ACL Packet Content Rule Profile ID", integer, notaccess},
    {QSR_VENDOR_ROOT ".12.9.5.3.1.2", "CPU ACL Packet Content Rule Access ID", integer, notaccess},
    {QSR_VENDOR_ROOT ".12.9.5.3.1.3", "CPU ACL Packet Content Rule Offset 0 to 15", octetstr, readwrite},
    {QSR_VENDOR_ROOT ".12.9.5.3.1.4", "CPU ACL Packet Content Rule Offset 16 to 31", octetstr, readwrite},
    {QSR_VENDOR_ROOT ".12.9.5.3.1.5", "CPU ACL Packet Content Rule Offset 32 to 47", octetstr, readwrite},
    {QSR_VENDOR_ROOT ".12.9.5.3.1.6", "CPU ACL Packet Content Rule Offset 48 to 63", octetstr, readwrite},
    {QSR_VENDOR_ROOT ".12.9.5.3.1.7", "CPU ACL Packet Content Rule Offset 64 to 79", octetstr, readwrite},
    {QSR_VENDOR_ROOT ".12.9.5.3.1.8", "CPU ACL Packet Content Rule Permit", integer, readwrite, &OptDenyPermit},
    {QSR_VENDOR_ROOT ".12.9.5.3.1.9", "CPU ACL Packet Content Rule Port", octetstr, readwrite},
    {QSR_VENDOR_ROOT ".12.9.5.3.1.10", "CPU ACL Packet Content Rule Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// Unlike OptEnable2Disable3 below, this list keeps code 1 as "other". It belongs to the All Port
// State entry, whose access mode combines readwrite with the action flag rather than using
// readwrite alone.
const KxOptionList OptAllPortState{{1, "other"}, {2, "enable"}, {3, "disable"}};
// The codes start at 2, so a value of 1 has no text in this list. Two columns share it: the IP-MAC
// binding trap log state and the per-port Port State column of the port table.
const KxOptionList OptEnable2Disable3{{2, "enable"}, {3, "disable"}};

// "IP MAC Binding Management"
const VariableDefinition IPMACBindingPortManagent1Vars[] = {
    {QSR_VENDOR_ROOT ".12.23.3.1", "All Port State", integer, readwrite | action, &OptAllPortState},
    {QSR_VENDOR_ROOT ".12.23.1.1", "IP MAC Binding Trap Log State", integer, readwrite, &OptEnable2Disable3},
    {},
};

// "IP MAC Binding Port Management"
const VariableDefinition IPMACBindingPortTable1Vars[] = {
    {QSR_VENDOR_ROOT ".12.23.3.2.1.1", "Port Index", integer, notaccess},
    {QSR_VENDOR_ROOT ".12.23.3.2.1.2", "Port State", integer, readwrite, &OptEnable2Disable3},
    {QSR_VENDOR_ROOT ".12.23.3.2.1.3", "Port Zero IP State", integer, readwrite, &OptEnabledDisabled},
    {},
};

// "IP MAC Binding Table"
const VariableDefinition IPMACBindingTable1Vars[] = {
    {QSR_VENDOR_ROOT ".12.23.4.1.1.1", "IP Index", ipaddress, notaccess},
    {QSR_VENDOR_ROOT ".12.23.4.1.1.2", "MAC Address", macaddress, readwrite},
    {QSR_VENDOR_ROOT ".12.23.4.1.1.3", "Status", integer, readwrite, &OptActiveCreateDestroy},
    {QSR_VENDOR_ROOT ".12.23.4.1.1.4", "Ports", bitstr, readwrite},
    {},
};

// This list belongs to the Blocked Type column, which is the only writable column of the blocked
// table and is flagged readwrite | action. Code 3 is "delete". The other columns of that table are
// either keys marked notaccess or readonly.
const KxOptionList OptBlockedType{{1, "other"}, {2, "blockByAddrBind"}, {3, "delete"}};

// "IP MAC Binding Blocked Table"
const VariableDefinition IPMACBindingBlockedTable1Vars[] = {
    {QSR_VENDOR_ROOT ".12.23.4.2.1.1", "Blocked VID", integer, notaccess},
    {QSR_VENDOR_ROOT ".12.23.4.2.1.2", "Blocked MAC", macaddress, notaccess},
    {QSR_VENDOR_ROOT ".12.23.4.2.1.3", "Blocked VLAN Name", displaystr, readonly},
    {QSR_VENDOR_ROOT ".12.23.4.2.1.4", "Blocked Port", integer, readonly},
    {QSR_VENDOR_ROOT ".12.23.4.2.1.5", "Blocked Type", integer, readwrite | action, &OptBlockedType},
    {QSR_VENDOR_ROOT ".12.23.4.2.1.6", "Blocked Time", displaystr, readonly},
    {},
};

} // namespace qsr
