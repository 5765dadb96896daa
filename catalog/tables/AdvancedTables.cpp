/*
 * Defines the variable tables for the QoS, trunking, mirroring, port control and error, port
 * security, storm control, loop detection, IGMP, CoS priority and DHCP relay pages, plus the
 * option lists their coded columns use. Each row pairs an OID, formed by string-literal
 * concatenation onto QSR_VENDOR_ROOT, with a label, a value type, an access mode and optionally a
 * KxOptionList. Each option list defined here sits just above the first table that uses it, while
 * the others come from the included headers. Most OIDs lie under .11.63.1.1.2 below the root;
 * storm control uses .12.25 and DHCP relay uses .12.42. Each table ends with an empty {} entry.
 */
#include "catalog/tables/VariableTables.h"

#include "catalog/tables/SharedOptions.h"
#include "snmp/KxOptionList.h"
#include "snmp/VendorRoot.h"

namespace qsr {

// The "Advanced Configuration" menu.

const KxOptionList OptMechanismControl{{1, "strict"}, {2, "weightfair"}, {3, "none"}};

// "QoS Mechanism Control"
const VariableDefinition QOSMechanism1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.3.5", "Mechanism Control", integer, readwrite, &OptMechanismControl},
    {},
};

// "QoS Bandwidth Control"
const VariableDefinition IngrPortBwControl1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.3.1.1.1", "Index", integer, notaccess},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.3.1.1.2", "RX Rate", integer, readwrite},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.3.1.1.3", "TX Rate", integer, readwrite},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.3.1.1.4", "RADIUS RX Rate", integer, readonly},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.3.1.1.5", "RADIUS TX Rate", integer, readonly},
    {},
};

// "QoS Scheduling Entry"
const VariableDefinition EgressPortBwControl1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.3.2.1.1", "Class Index", integer, notaccess},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.3.2.1.4", "Max Weight", integer, readwrite},
    {},
};

// "QoS 8021p User Priority Entry"
const VariableDefinition N8021pUserPriorityEntry1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.3.3.1.1", "Index", integer, notaccess},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.3.3.1.2", "Class", integer, readwrite},
    {},
};

// "QoS 8021p Default Priority Entry"
const VariableDefinition N8021pDefaultPriorityEntry1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.3.4.1.1", "Index", integer, notaccess},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.3.4.1.2", "Priority", integer, readwrite},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.3.4.1.3", "RADIUS Priority", integer, readonly},
    {},
};

// The codes start at 2, so a trunk algorithm value of 1 has no text here. Code 4 hashes on source
// and destination MAC together.
const KxOptionList OptTrunkAlgorithm{{2, "mac-source"}, {3, "mac-destination"}, {4, "mac-source-dest"}};

// "Trunk Information"
const VariableDefinition TrunkInformation1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.4.1", "Max Entries", integer, readonly},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.4.2", "Max Port Members", integer, readonly},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.4.4", "Algorithm", integer, readwrite, &OptTrunkAlgorithm},
    {},
};

// This list belongs to the writable Type column of the port trunk table. A trunk row is created
// and removed through its State column, which uses OptActiveCreateDestroy.
const KxOptionList OptTrunkType{{1, "static"}, {2, "lacp"}};

// "Port Trunk Table"
const VariableDefinition PortTrunk1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.4.3.1.1", "Index", integer, notaccess},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.4.3.1.2", "Master Port", integer, readwrite},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.4.3.1.3", "Port List", bitstr, readwrite},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.4.3.1.4", "Type", integer, readwrite, &OptTrunkType},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.4.3.1.5", "Active Port", bitstr, readonly},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.4.3.1.6", "State", integer, readwrite, &OptActiveCreateDestroy},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.4.3.1.7", "Flooding Port", integer, readonly},
    {},
};

// These are the two LACP modes a trunk member port can be set to. Only the LACP port entry table
// uses this list.
const KxOptionList OptTrunkLACPPortState{{1, "active"}, {2, "passive"}};

// "LACP Port Entry"
const VariableDefinition LACPPortEntry1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.4.5.1.1", "Trunk LACP Port Index", integer, notaccess},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.4.5.1.2", "Trunk LACP Port State", integer, readwrite, &OptTrunkLACPPortState},
    {},
};

// "Trunk VLAN Table"
const VariableDefinition TrunkVLANTable1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.4.6.1.1", "Trunk VLAN Port", integer, notaccess},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.4.6.1.2", "Trunk VLAN State", integer, readwrite, &OptEnabledDisabled},
    {},
};

// "Mirror Management"
const VariableDefinition PortMirror1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.6.2", "Port Mirror RX Port List", bitstr, readwrite},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.6.3", "Port Mirror TX Port List", bitstr, readwrite},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.6.4", "Port Mirror Target Port", integer, readwrite},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.6.5", "Port Mirror State", integer, readwrite, &OptDisabledEnabled},
    {},
};

// "Port Information Table"
const VariableDefinition PortInformation1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.2.1.1.1", "PortIndex", integer, notaccess},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.2.1.1.4", "Link Status", integer, readonly, &OptLinkStatus},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.2.1.1.5", "Nway Status", integer, readonly, &OptNwayStatus},
    {},
};

// Code 6 is absent, so a Nway State of 6 has no text in this list. Code 7 is the gigabit
// full-duplex setting. This list serves the writable Port Control column, while the read-only Nway
// Status column uses OptNwayStatus.
const KxOptionList OptNwayState{
    {1, "nway-auto"}, {2, "nway-disabled-10Mbps-Half"}, {3, "nway-disabled-10Mbps-Full"},
    {4, "nway-disabled-100Mbps-Half"}, {5, "nway-disabled-100Mbps-Full"}, {7, "nway-disabled-1Gigabps-Full"},
};
// Code 1 selects automatic MDI/MDIX detection, and codes 2 and 3 fix the cable mode. Only the Port
// Control table's MDIX State column uses this list.
const KxOptionList OptMDIXState{{1, "auto"}, {2, "normal"}, {3, "cross"}};

// "Port Control Table"
const VariableDefinition PortControl1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.2.2.1.1", "Port Index", integer, readonly},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.2.2.1.2", "Admin State", integer, readwrite, &OptDisabledEnabled},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.2.2.1.3", "Nway State", integer, readwrite, &OptNwayState},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.2.2.1.4", "Flow Control State", integer, readwrite, &OptDisabledEnabled},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.2.2.1.5", "Description", displaystr, readwrite},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.2.2.1.7", "MAC Notify State", integer, readwrite, &OptDisabledEnabled},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.2.2.1.10", "MDIX State", integer, readwrite, &OptMDIXState},
    {},
};

// "Traffic Segment"
const VariableDefinition TrafficSegment1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.12.1.1.1", "Traffic Segment Port", integer, notaccess},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.12.1.1.2", "Traffic Segment Forward Ports", bitstr, readwrite},
    {},
};

// Here disabled is 1 and enabled is 2, which is the reverse order of lists such as
// OptDisable2Enable3. The Port Error table's state column and the three storm status columns share
// this list.
const KxOptionList OptDisabled1Enabled2{{1, "disabled"}, {2, "enabled"}};
// Port Error Port Status is read-only, so this list only turns codes into text and is never
// offered for writing.
const KxOptionList OptPortErrorPortStatus{{1, "other"}, {2, "err-disabled"}};
// This gives the reason a port was error-disabled, as either a spanning-tree loop-back detection
// or a storm-control trigger. Like the status column, it is read-only.
const KxOptionList OptPortErrorPortReason{{1, "stp-lbd"}, {2, "storm-control"}};

// "Port Error Table"
const VariableDefinition PortErrorTable1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.2.3.1.1", "Port Error Port Index", integer, notaccess},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.2.3.1.2", "Port Error Port State", integer, readonly, &OptDisabled1Enabled2},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.2.3.1.3", "Port Error Port Status", integer, readonly, &OptPortErrorPortStatus},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.2.3.1.4", "Port Error Port Reason", integer, readonly, &OptPortErrorPortReason},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.2.3.1.5", "Port Error Description", displaystr, readonly},
    {},
};

// The codes start at 2, so a Security Mode of 1 has no text here. The three codes decide when
// locked addresses are removed: never, on timeout, or on reset.
const KxOptionList OptSecurityMode{{2, "permanent"}, {3, "deleteOnTimeout"}, {4, "deleteOnReset"}};
// This list has the same code-to-text pairs as OptEnable2Disable3 in the access-control tables,
// but it is a separate object, so changing one does not change the other.
const KxOptionList OptSecurityAdminState{{2, "enable"}, {3, "disable"}};

// "Port Security Management"
const VariableDefinition PortLockManagement1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.15.1.1.1", "Port Index", integer, notaccess},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.15.1.1.2", "Max Lern Address", integer, readwrite},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.15.1.1.3", "Security Mode", integer, readwrite, &OptSecurityMode},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.15.1.1.4", "Security Admin State", integer, readwrite, &OptSecurityAdminState},
    {},
};

// Code 4 "both" means traps are sent both when a storm occurs and when it clears. This is the only
// entry of the Packet Storm Control page.
const KxOptionList OptTrapControl{{1, "none"}, {2, "stormOccurred"}, {3, "stormCleared"}, {4, "both"}};

// "Packet Storm Control"
const VariableDefinition PacketStormControl2Vars[] = {
    {QSR_VENDOR_ROOT ".12.25.1.2", "Trap Control", integer, readwrite, &OptTrapControl},
    {},
};

// Chooses what happens on a port that exceeds its storm threshold: code 1 shuts the port down and
// code 2 drops the excess packets.
const KxOptionList OptActionStatus{{1, "shutdown"}, {2, "drop"}};
// Here yes is 1 and no is 2. The Shutdown Forever column that uses this list is read-only, unlike
// the writable Action Status column next to it.
const KxOptionList OptShutdownForever{{1, "yes"}, {2, "no"}};

// "Packet Storm Control Table"
const VariableDefinition PacketStorm1Vars[] = {
    {QSR_VENDOR_ROOT ".12.25.3.1.1.1", "Port Index", integer, notaccess},
    {QSR_VENDOR_ROOT ".12.25.3.1.1.2", "Threshold", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.25.3.1.1.3", "Broadcast Status", integer, readwrite, &OptDisabled1Enabled2},
    {QSR_VENDOR_ROOT ".12.25.3.1.1.4", "Multicast Status", integer, readwrite, &OptDisabled1Enabled2},
    {QSR_VENDOR_ROOT ".12.25.3.1.1.5", "Unicast Status", integer, readwrite, &OptDisabled1Enabled2},
    {QSR_VENDOR_ROOT ".12.25.3.1.1.6", "Action Status", integer, readwrite, &OptActionStatus},
    {QSR_VENDOR_ROOT ".12.25.3.1.1.7", "Count Down", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.25.3.1.1.8", "Time Interval", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.25.3.1.1.9", "Shutdown Forever", integer, readonly, &OptShutdownForever},
    {},
};

// "Loop Detection Control"
const VariableDefinition LoopDetectionControl1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.18.1.1", "Admin State", integer, readwrite, &OptEnabledDisabled},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.18.1.2", "Interval", integer, readwrite},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.18.1.3", "Recover Time", integer, readwrite},
    {},
};

// This list gives the read-only loop status of a port. The port's writable Port State column uses
// OptEnabledDisabled instead.
const KxOptionList OptPortLoopStatus{{1, "normal"}, {2, "loop"}, {3, "error"}};

// "Loop Detection Port Management"
const VariableDefinition LoopDetectionPortManagement1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.18.2.1.1.1", "Port Index", integer, notaccess},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.18.2.1.1.2", "Port State", integer, readwrite, &OptEnabledDisabled},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.18.2.1.1.4", "Port Loop Status", integer, readonly, &OptPortLoopStatus},
    {},
};

// "IGMP Information"
const VariableDefinition IGMPInformation1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.7.1", "Max Supported VLANs", integer, readonly},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.7.2", "Max IP Group Num Per VLAN", integer, readonly},
    {},
};

// Code 2 is disabled and code 3 is enabled, with 1 meaning other. This differs from
// OptDisabled1Enabled2, so each column must keep its own list.
const KxOptionList OptQueryState{{1, "other"}, {2, "disabled"}, {3, "enabled"}};
// This list gives whether the switch is currently the IGMP querier for the VLAN, and it is
// attached only to the read-only Current State column.
const KxOptionList OptCurrentState{{1, "other"}, {2, "querier"}, {3, "non-querier"}};
// Two IGMP control columns, Ctrl State and Fast Leave, share this list, so a given code has the
// same meaning for both.
const KxOptionList OptOtherDisableEnable{{1, "other"}, {2, "disable"}, {3, "enable"}};

// "IGMP Control Table"
const VariableDefinition IGMPControlTable1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.7.3.1.1", "VID", integer, notaccess},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.7.3.1.2", "Query Interval", integer, readwrite},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.7.3.1.3", "Query Max Response Time", integer, readwrite},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.7.3.1.4", "Robustness", integer, readwrite},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.7.3.1.5", "Query Interval", integer, readwrite},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.7.3.1.6", "Host Timeout", integer, readwrite},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.7.3.1.7", "Route Timeout", integer, readwrite},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.7.3.1.8", "Leave Timer", integer, readwrite},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.7.3.1.9", "Query State", integer, readwrite, &OptQueryState},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.7.3.1.10", "Current State", integer, readonly, &OptCurrentState},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.7.3.1.11", "Ctrl State", integer, readwrite, &OptOtherDisableEnable},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.7.3.1.12", "Fast Leave", integer, readwrite, &OptOtherDisableEnable},
    {},
};

// "IGMP Query Information"
const VariableDefinition IGMPQuery1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.2.2.7.4.1.1", "VID", integer, notaccess},
    {QSR_VENDOR_ROOT ".11.63.1.2.2.7.4.1.2", "Query Count", integer, readonly},
    {QSR_VENDOR_ROOT ".11.63.1.2.2.7.4.1.3", "TX Query Count", integer, readonly},
    {},
};

// "IGMP Table"
const VariableDefinition IGMPTable1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.7.5.1.1", "VID", integer, notaccess},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.7.5.1.2", "IP Address", ipaddress, notaccess},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.7.5.1.3", "MAC Address", macaddress, readonly},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.7.5.1.4", "Port Map", bitstr, readonly},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.7.5.1.5", "IP Group Report Count", integer, readonly},
    {},
};

// Two tables share this list: the IGMP access authentication state and the CoS Priority Port PRI
// column. The codes start at 2, so a value of 1 has no text here.
const KxOptionList OptDisable2Enable3{{2, "disable"}, {3, "enable"}};

// "IGMP Access Authentication Table"
const VariableDefinition IGMPAccessAuthenticationTable1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.7.7.1.1", "IGMP Access Authentication Port", integer, notaccess},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.7.7.1.2", "IGMP Access Authentication State", integer, readwrite, &OptDisable2Enable3},
    {},
};

// This list selects how the Ether priority of a port is taken: code 1 turns it off, code 2 uses
// the 802.1p tag, and code 3 uses the MAC-based table.
const KxOptionList OptCoSPriorityEtherPRI{{1, "disable"}, {2, "ether8021p"}, {3, "macBase"}};
// This list selects how the IP priority of a port is taken: code 1 turns it off, code 2 uses the
// ToS value, and code 3 uses the DSCP value. These codes correspond to the CoS ToS and CoS DSCP
// PRI tables defined below.
const KxOptionList OptCoSPriorityIPPRI{{1, "disable"}, {2, "tos"}, {3, "dscp"}};
// Only the CoS Priority None column uses this list, with 1 meaning valid and 2 meaning invalid.
const KxOptionList OptCoSPriorityNone{{1, "valid"}, {2, "invalid"}};

// "CoS Priority Table"
const VariableDefinition COSPriorityTable1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.17.3.1.1.1", "CoS Priority Port", integer, notaccess},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.17.3.1.1.2", "CoS Priority Port PRI", integer, readwrite, &OptDisable2Enable3},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.17.3.1.1.3", "CoS Priority Ether PRI", integer, readwrite, &OptCoSPriorityEtherPRI},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.17.3.1.1.4", "CoS Priority IP PRI", integer, readwrite, &OptCoSPriorityIPPRI},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.17.3.1.1.5", "CoS Priority None", integer, readwrite, &OptCoSPriorityNone},
    {},
};

// "CoS Port PRI Table"
const VariableDefinition COSPortPRITable1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.17.3.2.1.1", "CoS Port PRI Index", integer, notaccess},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.17.3.2.1.2", "CoS Port PRI Class", integer, readwrite},
    {},
};

// "CoS MAC_Based PRI Table"
const VariableDefinition COSMACBasePRITable1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.17.3.3.1.1", "CoS MAC_Based PRI Index", macaddress, notaccess},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.17.3.3.1.2", "CoS MAC_Based PRI Class", integer, readwrite},
    {},
};

// "CoS ToS PRI Table"
const VariableDefinition COSTOSPRITable1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.17.3.4.1.1", "CoS ToS PRI Index", integer, notaccess},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.17.3.4.1.2", "CoS ToS PRI Class", integer, readwrite},
    {},
};

// "CoS DSCP PRI Table"
const VariableDefinition CoSDSCPPRITable1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.17.3.5.1.1", "CoS DSCP PRI Index", integer, notaccess},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.17.3.5.1.2", "CoS DSCP PRI Class", integer, readwrite},
    {},
};

// "DHCP Relay Configuration"
const VariableDefinition DHCPRelayConfiguration1Vars[] = {
    {QSR_VENDOR_ROOT ".12.42.1.1", "DHCP Relay State", integer, readwrite, &OptEnabledDisabled},
    {QSR_VENDOR_ROOT ".12.42.1.2", "DHCP Relay Hop Count", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.42.1.3", "DHCP Relay Time Threshold", integer, readwrite},
    {},
};

// This sets the policy applied to option 82 in relayed DHCP packets: replace it, drop the packet,
// or keep it unchanged.
const KxOptionList OptDHCPRelayOption82Policy{{1, "replace"}, {2, "drop"}, {3, "keep"}};

// "DHCP Relay Option 82"
const VariableDefinition DHCPRelayOption821Vars[] = {
    {QSR_VENDOR_ROOT ".12.42.3.2.1", "DHCP Relay Option 82 State", integer, readwrite, &OptEnabledDisabled},
    {QSR_VENDOR_ROOT ".12.42.3.2.2", "DHCP Relay Option 82 Check State", integer, readwrite, &OptEnabledDisabled},
    {QSR_VENDOR_ROOT ".12.42.3.2.3", "DHCP Relay Option 82 Policy", integer, readwrite, &OptDHCPRelayOption82Policy},
    {},
};

// Three relay columns share this list: the option 60 default mode, the option 61 default mode, and
// the per-row option 61 mode.
const KxOptionList OptRelayDrop{{1, "relay"}, {2, "drop"}};

// "DHCP Relay Option 60"
const VariableDefinition DHCPRelayOption601Vars[] = {
    {QSR_VENDOR_ROOT ".12.42.3.3.1", "DHCP Relay Option 60 State", integer, readwrite, &OptEnabledDisabled},
    {QSR_VENDOR_ROOT ".12.42.3.3.2", "DHCP Relay Option 60 Default Mode", integer, readwrite, &OptRelayDrop},
    {},
};

// "DHCP Relay Option 60 Default Table"
const VariableDefinition DHCPRelayOption60DefaultTable1Vars[] = {
    {QSR_VENDOR_ROOT ".12.42.3.3.3.1.1", "DHCP Relay Option 60 Default Reply IP", ipaddress, notaccess},
    {QSR_VENDOR_ROOT ".12.42.3.3.3.1.2", "DHCP Relay Option 60 Default Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// This list decides whether an option 60 string must match exactly or only partially. It is
// attached to the writable Match Type column, not to the key columns.
const KxOptionList OptDHCPRelayOption60MatchType{{1, "exact"}, {2, "partial"}};

// "DHCP Relay Option 60 Table"
const VariableDefinition DHCPRelayOption60Table1Vars[] = {
    {QSR_VENDOR_ROOT ".12.42.3.3.4.1.1", "DHCP Relay Option 60 String", displaystr, notaccess},
    {QSR_VENDOR_ROOT ".12.42.3.3.4.1.2", "DHCP Relay Option 60 Reply IP", ipaddress, notaccess},
    {QSR_VENDOR_ROOT ".12.42.3.3.4.1.3", "DHCP Relay Option 60 Match Type", integer, readwrite, &OptDHCPRelayOption60MatchType},
    {QSR_VENDOR_ROOT ".12.42.3.3.4.1.4", "DHCP Relay Option 60 Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// "DHCP Relay Option 61"
const VariableDefinition DHCPRelayOption611Vars[] = {
    {QSR_VENDOR_ROOT ".12.42.3.4.1", "DHCP Relay Option 61 State", integer, readwrite, &OptEnabledDisabled},
    {QSR_VENDOR_ROOT ".12.42.3.4.2", "DHCP Relay Option 61 Default Mode", integer, readwrite, &OptRelayDrop},
    {QSR_VENDOR_ROOT ".12.42.3.4.3", "DHCP Relay Option 61 Default Reply IP", ipaddress, readwrite},
    {},
};

// This list is attached to the Client Type column, which is a notaccess key of the option 61
// table, so here the list labels part of the row index rather than a settable value.
const KxOptionList OptDHCPRelayOption61ClientType{{1, "mac"}, {2, "string"}};

// "DHCP Relay Option 61 Table"
const VariableDefinition DHCPRelayOption61Table1Vars[] = {
    {QSR_VENDOR_ROOT ".12.42.3.4.4.1.1", "DHCP Relay Option 61 Client Type", integer, notaccess, &OptDHCPRelayOption61ClientType},
    {QSR_VENDOR_ROOT ".12.42.3.4.4.1.2", "DHCP Relay Option 61 Client ID", displaystr, notaccess},
    {QSR_VENDOR_ROOT ".12.42.3.4.4.1.3", "DHCP Relay Option 61 Mode", integer, readwrite, &OptRelayDrop},
    {QSR_VENDOR_ROOT ".12.42.3.4.4.1.4", "DHCP Relay Option 61 Reply IP", ipaddress, readwrite},
    {QSR_VENDOR_ROOT ".12.42.3.4.4.1.5", "DHCP Relay Option 61 Row Status", integer, readwrite, &OptRowStatus},
    {},
};

} // namespace qsr
