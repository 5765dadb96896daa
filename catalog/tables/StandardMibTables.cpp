/*
 * Defines the variables each standard-MIB screen reads and writes, as constant arrays of
 * VariableDefinition. Each entry pairs an OID with a label, a value type and access flags, and
 * some add a pointer to a KxOptionList that names the entry's integer values. Each array ends with
 * an empty {} entry that marks its end. Flags combine with |, as in readonly | hidden or readwrite
 * | changing. SwitchIdentityVars copies Information3Vars entries 0, 1, 2 and 4 by position, so
 * reordering the system group changes which variables identify a switch.
 */
#include "catalog/tables/VariableTables.h"

#include "catalog/tables/SharedOptions.h"
#include "snmp/KxOptionList.h"

namespace qsr {

// The console's own views of the standard MIB groups behind the sibling-program
// entries, as the public MIB modules define them: MIB-II, IF-MIB,
// EtherLike-MIB, BRIDGE-MIB, P-BRIDGE-MIB, Q-BRIDGE-MIB and RMON.

// ------------------------------------------------------------------ MIB-II

// "Information": the system group
const VariableDefinition Information3Vars[] = {
    {"1.3.6.1.2.1.1.1", "System Description", displaystr, readonly},
    {"1.3.6.1.2.1.1.2", "System Object ID", objectid, readonly},
    {"1.3.6.1.2.1.1.3", "System Up Time", timeticks, readonly},
    {"1.3.6.1.2.1.1.4", "System Contact", displaystr, readwrite},
    {"1.3.6.1.2.1.1.5", "System Name", displaystr, readwrite},
    {"1.3.6.1.2.1.1.6", "System Location", displaystr, readwrite},
    {"1.3.6.1.2.1.1.7", "System Services", integer, readonly},
    {},
};

// What tells which switch answers, read by the switch list's test and find:
// the system group's description, object ID, up time and name.
const VariableDefinition SwitchIdentityVars[] = {
    Information3Vars[0], Information3Vars[1], Information3Vars[2], Information3Vars[4], {},
};

// The interface types an Ethernet switch reports (IANAifType).
const KxOptionList OptIfType{
    {1, "other"}, {6, "ethernetCsmacd"}, {24, "softwareLoopback"}, {53, "propVirtual"}, {117, "gigabitEthernet"},
    {131, "tunnel"}, {135, "l2vlan"}, {136, "l3ipvlan"}, {161, "ieee8023adLag"}, {209, "bridge"},
};
// Names the values of Admin Status in IfTable1Vars. Each pair is the number the MIB defines
// followed by its label, so the list maps by value, not by position: a reply of 2 gets the label
// "down". The entry that points here is readwrite, and these three numbers are the whole of
// ifAdminStatus. As with OptIfType above, the numbers must stay exactly as the MIB has them,
// because renumbering a pair would mislabel what every switch reports.
const KxOptionList OptIfAdminStatus{{1, "up"}, {2, "down"}, {3, "testing"}};
// Names Oper Status, which IfTable1Vars marks readonly, so the switch sets it and this list only
// labels it. Its values run from 1 to 7 with no gaps. The first three repeat OptIfAdminStatus, but
// it stays a separate list. Pointing the writable Admin Status here would pair it with states such
// as 5 ("dormant") that ifAdminStatus does not define. For example, an interface that is
// administratively up but whose underlying layer is down reads 7, labelled "lowerLayerDown".
const KxOptionList OptIfOperStatus{
    {1, "up"}, {2, "down"}, {3, "testing"}, {4, "unknown"}, {5, "dormant"}, {6, "notPresent"}, {7, "lowerLayerDown"},
};

// "IF Table": the interfaces
const VariableDefinition IfTable1Vars[] = {
    {"1.3.6.1.2.1.2.2.1.1", "Index", integer, readonly},
    {"1.3.6.1.2.1.2.2.1.2", "Description", displaystr, readonly},
    {"1.3.6.1.2.1.2.2.1.3", "Type", integer, readonly, &OptIfType},
    {"1.3.6.1.2.1.2.2.1.4", "MTU", integer, readonly},
    {"1.3.6.1.2.1.2.2.1.5", "Speed", guage, readonly},
    {"1.3.6.1.2.1.2.2.1.6", "Physical Address", octetstr, readonly},
    {"1.3.6.1.2.1.2.2.1.7", "Admin Status", integer, readwrite, &OptIfAdminStatus},
    {"1.3.6.1.2.1.2.2.1.8", "Oper Status", integer, readonly, &OptIfOperStatus},
    {"1.3.6.1.2.1.2.2.1.9", "Last Change", timeticks, readonly},
    {},
};

// "IF Counters": the interfaces' traffic
const VariableDefinition IFCounter1Vars[] = {
    {"1.3.6.1.2.1.2.2.1.1", "Index", integer, readonly},
    {"1.3.6.1.2.1.2.2.1.2", "Description", displaystr, readonly},
    {"1.3.6.1.2.1.2.2.1.10", "In Octets", counter, readonly},
    {"1.3.6.1.2.1.2.2.1.11", "In Unicast Packets", counter, readonly},
    {"1.3.6.1.2.1.2.2.1.12", "In Non-Unicast Packets", counter, readonly},
    {"1.3.6.1.2.1.2.2.1.13", "In Discards", counter, readonly},
    {"1.3.6.1.2.1.2.2.1.14", "In Errors", counter, readonly},
    {"1.3.6.1.2.1.2.2.1.15", "In Unknown Protocols", counter, readonly},
    {"1.3.6.1.2.1.2.2.1.16", "Out Octets", counter, readonly},
    {"1.3.6.1.2.1.2.2.1.17", "Out Unicast Packets", counter, readonly},
    {"1.3.6.1.2.1.2.2.1.18", "Out Non-Unicast Packets", counter, readonly},
    {"1.3.6.1.2.1.2.2.1.19", "Out Discards", counter, readonly},
    {"1.3.6.1.2.1.2.2.1.20", "Out Errors", counter, readonly},
    {"1.3.6.1.2.1.2.2.1.21", "Out Queue Length", guage, readonly},
    // Not shown: what the rates and the chart take where the switch has it.
    {"1.3.6.1.2.1.31.1.1.1.2", "In Multicast Packets", counter, readonly | hidden},
    {"1.3.6.1.2.1.31.1.1.1.3", "In Broadcast Packets", counter, readonly | hidden},
    {"1.3.6.1.2.1.31.1.1.1.4", "Out Multicast Packets", counter, readonly | hidden},
    {"1.3.6.1.2.1.31.1.1.1.5", "Out Broadcast Packets", counter, readonly | hidden},
    {"1.3.6.1.2.1.31.1.1.1.6", "HC In Octets", counter64, readonly | hidden},
    {"1.3.6.1.2.1.31.1.1.1.7", "HC In Unicast Packets", counter64, readonly | hidden},
    {"1.3.6.1.2.1.31.1.1.1.8", "HC In Multicast Packets", counter64, readonly | hidden},
    {"1.3.6.1.2.1.31.1.1.1.9", "HC In Broadcast Packets", counter64, readonly | hidden},
    {"1.3.6.1.2.1.31.1.1.1.10", "HC Out Octets", counter64, readonly | hidden},
    {"1.3.6.1.2.1.31.1.1.1.11", "HC Out Unicast Packets", counter64, readonly | hidden},
    {"1.3.6.1.2.1.31.1.1.1.12", "HC Out Multicast Packets", counter64, readonly | hidden},
    {"1.3.6.1.2.1.31.1.1.1.13", "HC Out Broadcast Packets", counter64, readonly | hidden},
    {},
};

// Labels Forwarding, one of only two readwrite entries in IPCounters1Vars. The other, Default TTL,
// is a bare integer whose label carries its range [1-255] in brackets, the same form this file
// uses for other writable numbers such as Traffic Class[0-7] or Interval (s)[1-3600]. A device
// that forwards IP datagrams between its interfaces reads 1, "forwarding"; a device that does not
// reads 2. The rest of that group are counters, apart from the readonly Reassembly Timeout.
const KxOptionList OptIpForwarding{{1, "forwarding"}, {2, "not-forwarding"}};

// "IP Counters": the ip group's scalars
const VariableDefinition IPCounters1Vars[] = {
    {"1.3.6.1.2.1.4.1", "Forwarding", integer, readwrite, &OptIpForwarding},
    {"1.3.6.1.2.1.4.2", "Default TTL[1-255]", integer, readwrite},
    {"1.3.6.1.2.1.4.3", "In Receives", counter, readonly},
    {"1.3.6.1.2.1.4.4", "In Header Errors", counter, readonly},
    {"1.3.6.1.2.1.4.5", "In Address Errors", counter, readonly},
    {"1.3.6.1.2.1.4.6", "Forwarded Datagrams", counter, readonly},
    {"1.3.6.1.2.1.4.7", "In Unknown Protocols", counter, readonly},
    {"1.3.6.1.2.1.4.8", "In Discards", counter, readonly},
    {"1.3.6.1.2.1.4.9", "In Delivers", counter, readonly},
    {"1.3.6.1.2.1.4.10", "Out Requests", counter, readonly},
    {"1.3.6.1.2.1.4.11", "Out Discards", counter, readonly},
    {"1.3.6.1.2.1.4.12", "Out No Routes", counter, readonly},
    {"1.3.6.1.2.1.4.13", "Reassembly Timeout", integer, readonly},
    {"1.3.6.1.2.1.4.14", "Reassembly Required", counter, readonly},
    {"1.3.6.1.2.1.4.15", "Reassembled OK", counter, readonly},
    {"1.3.6.1.2.1.4.16", "Reassembly Failures", counter, readonly},
    {"1.3.6.1.2.1.4.17", "Fragmented OK", counter, readonly},
    {"1.3.6.1.2.1.4.18", "Fragmentation Failures", counter, readonly},
    {"1.3.6.1.2.1.4.19", "Fragments Created", counter, readonly},
    {"1.3.6.1.2.1.4.23", "Routing Discards", counter, readonly},
    {},
};

// Labels Type in IPRouting1Vars, which is readwrite. Value 2 ("invalid") does more than describe a
// route: in MIB-II, writing it to a route's Type asks the switch to remove that route. This works
// much as RMON rows are removed by writing invalid to their Status. Direct (3) marks a route to a
// network the switch is attached to, and indirect (4) marks a route reached through the router
// named in Next Hop.
const KxOptionList OptIpRouteType{{1, "other"}, {2, "invalid"}, {3, "direct"}, {4, "indirect"}};
// Labels Protocol in IPRouting1Vars, the readonly field that tells how the switch learned each
// route. The values run from 1 to 14 without gaps, so a reply of 13 gets the label "ospf" and a
// reply of 8 gets "rip". Routes the switch derives from its own configuration report 2, "local".
// Routes entered through network management report 3, "netmgmt". Because Protocol is readonly,
// editing a route through Type, Next Hop or Mask never edits this column directly.
const KxOptionList OptIpRouteProto{
    {1, "other"}, {2, "local"}, {3, "netmgmt"}, {4, "icmp"}, {5, "egp"}, {6, "ggp"}, {7, "hello"},
    {8, "rip"}, {9, "is-is"}, {10, "es-is"}, {11, "ciscoIgrp"}, {12, "bbnSpfIgp"}, {13, "ospf"}, {14, "bgp"},
};

// "IP Routing": the routing table
const VariableDefinition IPRouting1Vars[] = {
    {"1.3.6.1.2.1.4.21.1.1", "Destination", ipaddress, readonly},
    {"1.3.6.1.2.1.4.21.1.2", "Interface", integer, readwrite},
    {"1.3.6.1.2.1.4.21.1.3", "Metric 1", integer, readwrite},
    {"1.3.6.1.2.1.4.21.1.4", "Metric 2", integer, readwrite},
    {"1.3.6.1.2.1.4.21.1.5", "Metric 3", integer, readwrite},
    {"1.3.6.1.2.1.4.21.1.6", "Metric 4", integer, readwrite},
    {"1.3.6.1.2.1.4.21.1.7", "Next Hop", ipaddress, readwrite},
    {"1.3.6.1.2.1.4.21.1.8", "Type", integer, readwrite, &OptIpRouteType},
    {"1.3.6.1.2.1.4.21.1.9", "Protocol", integer, readonly, &OptIpRouteProto},
    {"1.3.6.1.2.1.4.21.1.10", "Age", integer, readwrite | changing},
    {"1.3.6.1.2.1.4.21.1.11", "Mask", ipaddress, readwrite},
    {"1.3.6.1.2.1.4.21.1.12", "Metric 5", integer, readwrite},
    {"1.3.6.1.2.1.4.21.1.13", "Info", objectid, readonly},
    {},
};

// "IP Address Table": the switch's own addresses
const VariableDefinition IPAddressTable1Vars[] = {
    {"1.3.6.1.2.1.4.20.1.1", "Address", ipaddress, readonly},
    {"1.3.6.1.2.1.4.20.1.2", "Interface", integer, readonly},
    {"1.3.6.1.2.1.4.20.1.3", "Subnet Mask", ipaddress, readonly},
    {"1.3.6.1.2.1.4.20.1.4", "Broadcast Address", integer, readonly},
    {"1.3.6.1.2.1.4.20.1.5", "Largest Reassembly", integer, readonly},
    {},
};

// "ICMP Counters": the icmp group
const VariableDefinition ICMPCounters1Vars[] = {
    {"1.3.6.1.2.1.5.1", "In Messages", counter, readonly},
    {"1.3.6.1.2.1.5.2", "In Errors", counter, readonly},
    {"1.3.6.1.2.1.5.3", "In Destination Unreachables", counter, readonly},
    {"1.3.6.1.2.1.5.4", "In Time Exceeded", counter, readonly},
    {"1.3.6.1.2.1.5.5", "In Parameter Problems", counter, readonly},
    {"1.3.6.1.2.1.5.6", "In Source Quenches", counter, readonly},
    {"1.3.6.1.2.1.5.7", "In Redirects", counter, readonly},
    {"1.3.6.1.2.1.5.8", "In Echos", counter, readonly},
    {"1.3.6.1.2.1.5.9", "In Echo Replies", counter, readonly},
    {"1.3.6.1.2.1.5.10", "In Timestamps", counter, readonly},
    {"1.3.6.1.2.1.5.11", "In Timestamp Replies", counter, readonly},
    {"1.3.6.1.2.1.5.12", "In Address Masks", counter, readonly},
    {"1.3.6.1.2.1.5.13", "In Address Mask Replies", counter, readonly},
    {"1.3.6.1.2.1.5.14", "Out Messages", counter, readonly},
    {"1.3.6.1.2.1.5.15", "Out Errors", counter, readonly},
    {"1.3.6.1.2.1.5.16", "Out Destination Unreachables", counter, readonly},
    {"1.3.6.1.2.1.5.17", "Out Time Exceeded", counter, readonly},
    {"1.3.6.1.2.1.5.18", "Out Parameter Problems", counter, readonly},
    {"1.3.6.1.2.1.5.19", "Out Source Quenches", counter, readonly},
    {"1.3.6.1.2.1.5.20", "Out Redirects", counter, readonly},
    {"1.3.6.1.2.1.5.21", "Out Echos", counter, readonly},
    {"1.3.6.1.2.1.5.22", "Out Echo Replies", counter, readonly},
    {"1.3.6.1.2.1.5.23", "Out Timestamps", counter, readonly},
    {"1.3.6.1.2.1.5.24", "Out Timestamp Replies", counter, readonly},
    {"1.3.6.1.2.1.5.25", "Out Address Masks", counter, readonly},
    {"1.3.6.1.2.1.5.26", "Out Address Mask Replies", counter, readonly},
    {},
};

// "UDP Counters", tab "UDP Counters": the udp group's scalars
const VariableDefinition UDPCounters1Vars[] = {
    {"1.3.6.1.2.1.7.1", "In Datagrams", counter, readonly},
    {"1.3.6.1.2.1.7.2", "No Ports", counter, readonly},
    {"1.3.6.1.2.1.7.3", "In Errors", counter, readonly},
    {"1.3.6.1.2.1.7.4", "Out Datagrams", counter, readonly},
    {},
};

// "UDP Counters", tab "UDP Listeners": the udp table
const VariableDefinition UdpListenersVars[] = {
    {"1.3.6.1.2.1.7.5.1.1", "Local Address", ipaddress, readonly},
    {"1.3.6.1.2.1.7.5.1.2", "Local Port", integer, readonly},
    {},
};

// "SNMP Counters": the snmp group
const VariableDefinition SNMPCounters1Vars[] = {
    {"1.3.6.1.2.1.11.1", "In Packets", counter, readonly},
    {"1.3.6.1.2.1.11.2", "Out Packets", counter, readonly},
    {"1.3.6.1.2.1.11.3", "In Bad Versions", counter, readonly},
    {"1.3.6.1.2.1.11.4", "In Bad Community Names", counter, readonly},
    {"1.3.6.1.2.1.11.5", "In Bad Community Uses", counter, readonly},
    {"1.3.6.1.2.1.11.6", "In ASN.1 Parse Errors", counter, readonly},
    {"1.3.6.1.2.1.11.8", "In Too Bigs", counter, readonly},
    {"1.3.6.1.2.1.11.9", "In No Such Names", counter, readonly},
    {"1.3.6.1.2.1.11.10", "In Bad Values", counter, readonly},
    {"1.3.6.1.2.1.11.11", "In Read Onlys", counter, readonly},
    {"1.3.6.1.2.1.11.12", "In General Errors", counter, readonly},
    {"1.3.6.1.2.1.11.13", "In Total Requested Variables", counter, readonly},
    {"1.3.6.1.2.1.11.14", "In Total Set Variables", counter, readonly},
    {"1.3.6.1.2.1.11.15", "In Get Requests", counter, readonly},
    {"1.3.6.1.2.1.11.16", "In Get Nexts", counter, readonly},
    {"1.3.6.1.2.1.11.17", "In Set Requests", counter, readonly},
    {"1.3.6.1.2.1.11.18", "In Get Responses", counter, readonly},
    {"1.3.6.1.2.1.11.19", "In Traps", counter, readonly},
    {"1.3.6.1.2.1.11.20", "Out Too Bigs", counter, readonly},
    {"1.3.6.1.2.1.11.21", "Out No Such Names", counter, readonly},
    {"1.3.6.1.2.1.11.22", "Out Bad Values", counter, readonly},
    {"1.3.6.1.2.1.11.24", "Out General Errors", counter, readonly},
    {"1.3.6.1.2.1.11.25", "Out Get Requests", counter, readonly},
    {"1.3.6.1.2.1.11.26", "Out Get Nexts", counter, readonly},
    {"1.3.6.1.2.1.11.27", "Out Set Requests", counter, readonly},
    {"1.3.6.1.2.1.11.28", "Out Get Responses", counter, readonly},
    {"1.3.6.1.2.1.11.29", "Out Traps", counter, readonly},
    {"1.3.6.1.2.1.11.30", "Enable Authentication Traps", integer, readwrite, &OptEnabledDisabled},
    {"1.3.6.1.2.1.11.31", "Silent Drops", counter, readonly},
    {"1.3.6.1.2.1.11.32", "Proxy Drops", counter, readonly},
    {},
};

// ------------------------------------------------------------------ IF-MIB

// "General Table": the interface tables' sizes and changes
const VariableDefinition GeneralTable1Vars[] = {
    {"1.3.6.1.2.1.2.1", "Number of Interfaces", integer, readonly},
    {"1.3.6.1.2.1.31.1.5", "Interface Table Last Change", timeticks, readonly},
    {"1.3.6.1.2.1.31.1.6", "Stack Table Last Change", timeticks, readonly},
    {},
};

// "IfX Table": names, 64-bit counters and settings of the interfaces
const VariableDefinition IFXTable1Vars[] = {
    {"1.3.6.1.2.1.2.2.1.1", "Index", integer, notaccess},
    {"1.3.6.1.2.1.31.1.1.1.1", "Name", displaystr, readonly},
    {"1.3.6.1.2.1.31.1.1.1.2", "In Multicast Packets", counter, readonly},
    {"1.3.6.1.2.1.31.1.1.1.3", "In Broadcast Packets", counter, readonly},
    {"1.3.6.1.2.1.31.1.1.1.4", "Out Multicast Packets", counter, readonly},
    {"1.3.6.1.2.1.31.1.1.1.5", "Out Broadcast Packets", counter, readonly},
    {"1.3.6.1.2.1.31.1.1.1.6", "HC In Octets", counter64, readonly},
    {"1.3.6.1.2.1.31.1.1.1.7", "HC In Unicast Packets", counter64, readonly},
    {"1.3.6.1.2.1.31.1.1.1.8", "HC In Multicast Packets", counter64, readonly},
    {"1.3.6.1.2.1.31.1.1.1.9", "HC In Broadcast Packets", counter64, readonly},
    {"1.3.6.1.2.1.31.1.1.1.10", "HC Out Octets", counter64, readonly},
    {"1.3.6.1.2.1.31.1.1.1.11", "HC Out Unicast Packets", counter64, readonly},
    {"1.3.6.1.2.1.31.1.1.1.12", "HC Out Multicast Packets", counter64, readonly},
    {"1.3.6.1.2.1.31.1.1.1.13", "HC Out Broadcast Packets", counter64, readonly},
    {"1.3.6.1.2.1.31.1.1.1.14", "Link Up/Down Trap", integer, readwrite, &OptEnabledDisabled},
    {"1.3.6.1.2.1.31.1.1.1.15", "High Speed (Mbit/s)", guage, readonly},
    {"1.3.6.1.2.1.31.1.1.1.16", "Promiscuous Mode", integer, readwrite, &OptTrueFalse},
    {"1.3.6.1.2.1.31.1.1.1.17", "Connector Present", integer, readonly, &OptTrueFalse},
    {"1.3.6.1.2.1.31.1.1.1.18", "Alias", displaystr, readwrite},
    {"1.3.6.1.2.1.31.1.1.1.19", "Counter Discontinuity Time", timeticks, readonly},
    {},
};

// ----------------------------------------------------------- EtherLike-MIB

const KxOptionList OptDuplexStatus{{1, "unknown"}, {2, "halfDuplex"}, {3, "fullDuplex"}};
// Labels Rate Control Status in dot3Statistics1Vars. Its numbering differs from OptDuplexStatus
// just above: there 1 is "unknown" and 3 is "fullDuplex", while here 3 is "unknown". Each list
// maps by value, not by position, so the two cannot share one list even though both have three
// entries. A port that reports 3 in both columns reads as full duplex with unknown rate control.
// Rate Control Ability, listed between them, uses the shared OptTrueFalse because it is a
// TruthValue rather than an enumeration of its own.
const KxOptionList OptRateControlStatus{{1, "rateControlOff"}, {2, "rateControlOn"}, {3, "unknown"}};

// "dot3 Statistics": the Ethernet ports' errors and collisions
const VariableDefinition dot3Statistics1Vars[] = {
    {"1.3.6.1.2.1.10.7.2.1.1", "Index", integer, readonly},
    {"1.3.6.1.2.1.10.7.2.1.2", "Alignment Errors", counter, readonly},
    {"1.3.6.1.2.1.10.7.2.1.3", "FCS Errors", counter, readonly},
    {"1.3.6.1.2.1.10.7.2.1.4", "Single Collision Frames", counter, readonly},
    {"1.3.6.1.2.1.10.7.2.1.5", "Multiple Collision Frames", counter, readonly},
    {"1.3.6.1.2.1.10.7.2.1.6", "SQE Test Errors", counter, readonly},
    {"1.3.6.1.2.1.10.7.2.1.7", "Deferred Transmissions", counter, readonly},
    {"1.3.6.1.2.1.10.7.2.1.8", "Late Collisions", counter, readonly},
    {"1.3.6.1.2.1.10.7.2.1.9", "Excessive Collisions", counter, readonly},
    {"1.3.6.1.2.1.10.7.2.1.10", "Internal MAC Transmit Errors", counter, readonly},
    {"1.3.6.1.2.1.10.7.2.1.11", "Carrier Sense Errors", counter, readonly},
    {"1.3.6.1.2.1.10.7.2.1.13", "Frame Too Longs", counter, readonly},
    {"1.3.6.1.2.1.10.7.2.1.16", "Internal MAC Receive Errors", counter, readonly},
    {"1.3.6.1.2.1.10.7.2.1.18", "Symbol Errors", counter, readonly},
    {"1.3.6.1.2.1.10.7.2.1.19", "Duplex Status", integer, readonly, &OptDuplexStatus},
    {"1.3.6.1.2.1.10.7.2.1.20", "Rate Control Ability", integer, readonly, &OptTrueFalse},
    {"1.3.6.1.2.1.10.7.2.1.21", "Rate Control Status", integer, readonly, &OptRateControlStatus},
    {},
};

// ------------------------------------------------------------- BRIDGE-MIB

// "Port Counters": frames through the transparent bridge's ports
const VariableDefinition PortCounters1Vars[] = {
    {"1.3.6.1.2.1.17.4.4.1.1", "Port", integer, readonly},
    {"1.3.6.1.2.1.17.4.4.1.2", "Max Info", integer, readonly},
    {"1.3.6.1.2.1.17.4.4.1.3", "In Frames", counter, readonly},
    {"1.3.6.1.2.1.17.4.4.1.4", "Out Frames", counter, readonly},
    {"1.3.6.1.2.1.17.4.4.1.5", "In Discards", counter, readonly},
    {},
};

// ----------------------------------------------------------- P-BRIDGE-MIB

// "Priority Information", tab "Port Priority"
const VariableDefinition PortPriorityVars[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port", integer, notaccess},
    {"1.3.6.1.2.1.17.6.1.2.1.1.1", "Default User Priority[0-7]", integer, readwrite},
    {"1.3.6.1.2.1.17.6.1.2.1.1.2", "Traffic Classes[1-8]", integer, readwrite},
    {},
};

// "Priority Information", tab "User Priority Regeneration"
const VariableDefinition UserPriorityRegenVars[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port", integer, notaccess},
    {"1.3.6.1.2.1.17.6.1.2.2.1.1", "User Priority", integer, notaccess},
    {"1.3.6.1.2.1.17.6.1.2.2.1.2", "Regenerated Priority[0-7]", integer, readwrite},
    {},
};

// "Priority Information", tab "Traffic Classes"
const VariableDefinition TrafficClassVars[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port", integer, notaccess},
    {"1.3.6.1.2.1.17.6.1.2.3.1.1", "Priority", integer, notaccess},
    {"1.3.6.1.2.1.17.6.1.2.3.1.2", "Traffic Class[0-7]", integer, readwrite},
    {},
};

// "Port Capability": the 802.1Q features of each port, as BITS
// (dot1qDot1qTagging, dot1qConfigurableAcceptableFrameTypes, dot1qIngressFiltering)
const VariableDefinition PortCapbility1Vars[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port", integer, notaccess},
    {"1.3.6.1.2.1.17.6.1.1.4.1.1", "Capabilities", bitstr, readonly},
    {},
};

// ----------------------------------------------------------- Q-BRIDGE-MIB

// "Forwarding/Filtering", tab "Filtering Databases"; the base scalars are BasicConfigureVars
const VariableDefinition FilteringDatabaseVars[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "Database ID", guage, notaccess},
    {"1.3.6.1.2.1.17.7.1.2.1.1.2", "Dynamic Entries", counter, readonly},
    {},
};

// -------------------------------------------------------------------- RMON

// RMON's rows carry an EntryStatus (OptEntryStatus): a row is made with
// createRequest and removed with invalid.

// "Statistics": Ethernet statistics per data source
const VariableDefinition Statistics1Vars[] = {
    {"1.3.6.1.2.1.16.1.1.1.1", "Index", integer, readonly},
    {"1.3.6.1.2.1.16.1.1.1.2", "Data Source", objectid, readwrite},
    {"1.3.6.1.2.1.16.1.1.1.3", "Drop Events", counter, readonly},
    {"1.3.6.1.2.1.16.1.1.1.4", "Octets", counter, readonly},
    {"1.3.6.1.2.1.16.1.1.1.5", "Packets", counter, readonly},
    {"1.3.6.1.2.1.16.1.1.1.6", "Broadcast Packets", counter, readonly},
    {"1.3.6.1.2.1.16.1.1.1.7", "Multicast Packets", counter, readonly},
    {"1.3.6.1.2.1.16.1.1.1.8", "CRC Align Errors", counter, readonly},
    {"1.3.6.1.2.1.16.1.1.1.9", "Undersize Packets", counter, readonly},
    {"1.3.6.1.2.1.16.1.1.1.10", "Oversize Packets", counter, readonly},
    {"1.3.6.1.2.1.16.1.1.1.11", "Fragments", counter, readonly},
    {"1.3.6.1.2.1.16.1.1.1.12", "Jabbers", counter, readonly},
    {"1.3.6.1.2.1.16.1.1.1.13", "Collisions", counter, readonly},
    {"1.3.6.1.2.1.16.1.1.1.14", "64 Octets", counter, readonly},
    {"1.3.6.1.2.1.16.1.1.1.15", "65-127 Octets", counter, readonly},
    {"1.3.6.1.2.1.16.1.1.1.16", "128-255 Octets", counter, readonly},
    {"1.3.6.1.2.1.16.1.1.1.17", "256-511 Octets", counter, readonly},
    {"1.3.6.1.2.1.16.1.1.1.18", "512-1023 Octets", counter, readonly},
    {"1.3.6.1.2.1.16.1.1.1.19", "1024-1518 Octets", counter, readonly},
    {"1.3.6.1.2.1.16.1.1.1.20", "Owner", displaystr, readwrite},
    {"1.3.6.1.2.1.16.1.1.1.21", "Status", integer, readwrite, &OptEntryStatus},
    {},
};

// "History", tab "History Control"
const VariableDefinition HistoryControlVars[] = {
    {"1.3.6.1.2.1.16.2.1.1.1", "Index", integer, readonly},
    {"1.3.6.1.2.1.16.2.1.1.2", "Data Source", objectid, readwrite},
    {"1.3.6.1.2.1.16.2.1.1.3", "Buckets Requested[1-65535]", integer, readwrite},
    {"1.3.6.1.2.1.16.2.1.1.4", "Buckets Granted", integer, readonly},
    {"1.3.6.1.2.1.16.2.1.1.5", "Interval (s)[1-3600]", integer, readwrite},
    {"1.3.6.1.2.1.16.2.1.1.6", "Owner", displaystr, readwrite},
    {"1.3.6.1.2.1.16.2.1.1.7", "Status", integer, readwrite, &OptEntryStatus},
    {},
};

// "History", tab "Ethernet History": one bucket per interval
const VariableDefinition EtherHistoryVars[] = {
    {"1.3.6.1.2.1.16.2.2.1.1", "Index", integer, readonly},
    {"1.3.6.1.2.1.16.2.2.1.2", "Sample", integer, readonly},
    {"1.3.6.1.2.1.16.2.2.1.3", "Interval Start", timeticks, readonly},
    {"1.3.6.1.2.1.16.2.2.1.4", "Drop Events", counter, readonly},
    {"1.3.6.1.2.1.16.2.2.1.5", "Octets", counter, readonly},
    {"1.3.6.1.2.1.16.2.2.1.6", "Packets", counter, readonly},
    {"1.3.6.1.2.1.16.2.2.1.7", "Broadcast Packets", counter, readonly},
    {"1.3.6.1.2.1.16.2.2.1.8", "Multicast Packets", counter, readonly},
    {"1.3.6.1.2.1.16.2.2.1.9", "CRC Align Errors", counter, readonly},
    {"1.3.6.1.2.1.16.2.2.1.10", "Undersize Packets", counter, readonly},
    {"1.3.6.1.2.1.16.2.2.1.11", "Oversize Packets", counter, readonly},
    {"1.3.6.1.2.1.16.2.2.1.12", "Fragments", counter, readonly},
    {"1.3.6.1.2.1.16.2.2.1.13", "Jabbers", counter, readonly},
    {"1.3.6.1.2.1.16.2.2.1.14", "Collisions", counter, readonly},
    {"1.3.6.1.2.1.16.2.2.1.15", "Utilization (0.01 %)", integer, readonly},
    {},
};

// Labels Sample Type in AlarmTableVars. With absoluteValue (1), each sample of Variable is
// compared to the thresholds as read. With deltaValue (2), the difference from the previous sample
// is compared instead. For example, a counter read as 1000 and then as 1600 one Interval later
// gives 1600 under absoluteValue but 600 under deltaValue. A Rising Threshold of 500 is crossed in
// both cases, while a threshold of 1000 is crossed only under absoluteValue. Value holds the
// figure last compared, so under deltaValue it shows 600, not the counter itself.
const KxOptionList OptAlarmSampleType{{1, "absoluteValue"}, {2, "deltaValue"}};
// Labels Startup Alarm, which decides which alarm may fire on the first sample after a row becomes
// valid. With risingAlarm (1), only a first sample at or above Rising Threshold raises one; with
// fallingAlarm (2), only one at or below Falling Threshold; with 3, either. After that, a rising
// alarm fires again only once the value has come back down to Falling Threshold, and the reverse
// holds for falling alarms. This way one noisy reading near a threshold does not raise a stream of
// events.
const KxOptionList OptStartupAlarm{{1, "risingAlarm"}, {2, "fallingAlarm"}, {3, "risingOrFallingAlarm"}};

// "Alarm/Event", tab "Alarms"
const VariableDefinition AlarmTableVars[] = {
    {"1.3.6.1.2.1.16.3.1.1.1", "Index", integer, readonly},
    {"1.3.6.1.2.1.16.3.1.1.2", "Interval (s)", integer, readwrite},
    {"1.3.6.1.2.1.16.3.1.1.3", "Variable", objectid, readwrite},
    {"1.3.6.1.2.1.16.3.1.1.4", "Sample Type", integer, readwrite, &OptAlarmSampleType},
    {"1.3.6.1.2.1.16.3.1.1.5", "Value", integer, readonly},
    {"1.3.6.1.2.1.16.3.1.1.6", "Startup Alarm", integer, readwrite, &OptStartupAlarm},
    {"1.3.6.1.2.1.16.3.1.1.7", "Rising Threshold", integer, readwrite},
    {"1.3.6.1.2.1.16.3.1.1.8", "Falling Threshold", integer, readwrite},
    {"1.3.6.1.2.1.16.3.1.1.9", "Rising Event", integer, readwrite},
    {"1.3.6.1.2.1.16.3.1.1.10", "Falling Event", integer, readwrite},
    {"1.3.6.1.2.1.16.3.1.1.11", "Owner", displaystr, readwrite},
    {"1.3.6.1.2.1.16.3.1.1.12", "Status", integer, readwrite, &OptEntryStatus},
    {},
};

// Labels Type in EventTableVars, the action taken when an alarm row fires the event whose Index
// matches its Rising Event or Falling Event. With 2 ("log") the event is recorded on the switch,
// with 3 ("snmptrap") a trap is sent, and 4 does both; 1 does neither. Community applies only when
// a trap is sent. Last Time Sent holds the sysUpTime at which the event last fired, so it stays 0
// for an event that has never fired.
const KxOptionList OptEventType{{1, "none"}, {2, "log"}, {3, "snmptrap"}, {4, "logandtrap"}};

// "Alarm/Event", tab "Events"
const VariableDefinition EventTableVars[] = {
    {"1.3.6.1.2.1.16.9.1.1.1", "Index", integer, readonly},
    {"1.3.6.1.2.1.16.9.1.1.2", "Description", displaystr, readwrite},
    {"1.3.6.1.2.1.16.9.1.1.3", "Type", integer, readwrite, &OptEventType},
    {"1.3.6.1.2.1.16.9.1.1.4", "Community", displaystr, readwrite},
    {"1.3.6.1.2.1.16.9.1.1.5", "Last Time Sent", timeticks, readonly},
    {"1.3.6.1.2.1.16.9.1.1.6", "Owner", displaystr, readwrite},
    {"1.3.6.1.2.1.16.9.1.1.7", "Status", integer, readwrite, &OptEntryStatus},
    {},
};

} // namespace qsr
