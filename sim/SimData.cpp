/*
 * Supplies the simulator's fixed data: extra variable definitions, the rows each table starts with
 * and cells left out, initial values keyed by OID, value rules, one trigger, the test-mail model,
 * the front panel layout, the traffic model, the objects driven by port traffic, and the RMON
 * history and forwarding layouts. All of it lives in constant arrays in an unnamed namespace, and
 * the functions at the end are the only way out, each returning a span or reference over one of
 * them. Several tables refer to each other by index or OID, so the port count, the CPU interface
 * number and the row lists must change together.
 */
#include "sim/SimData.h"

#include "catalog/tables/DedicatedTables.h"
#include "catalog/tables/PanelTables.h"
#include "catalog/tables/SharedOptions.h"
#include "catalog/tables/VariableTables.h"
#include "snmp/KxOptionList.h"
#include "snmp/VendorRoot.h"

// vendorRoot followed by a dotted tail
#define VR(tail) QSR_VENDOR_ROOT "." tail

namespace qsr::sim {

namespace {

// ------------------------------------------- objects no console table lists

const KxOptionList StpProtocol{{1, "unknown"}, {2, "decLb100"}, {3, "ieee8021d"}};

// The bridge's spanning-tree state beside the settings of StpInfoVars.
const VariableDefinition Dot1dStpVars[] = {
    {"1.3.6.1.2.1.17.2.1", "dot1dStpProtocolSpecification", integer, readonly, &StpProtocol},
    {"1.3.6.1.2.1.17.2.3", "dot1dStpTimeSinceTopologyChange", timeticks, readonly},
    {"1.3.6.1.2.1.17.2.4", "dot1dStpTopChanges", counter, readonly},
    {"1.3.6.1.2.1.17.2.5", "dot1dStpDesignatedRoot", octetstr, readonly},
    {"1.3.6.1.2.1.17.2.6", "dot1dStpRootCost", integer, readonly},
    {"1.3.6.1.2.1.17.2.7", "dot1dStpRootPort", integer, readonly},
    {"1.3.6.1.2.1.17.2.8", "dot1dStpMaxAge", integer, readonly},
    {"1.3.6.1.2.1.17.2.9", "dot1dStpHelloTime", integer, readonly},
    {"1.3.6.1.2.1.17.2.10", "dot1dStpHoldTime", integer, readonly},
    {"1.3.6.1.2.1.17.2.11", "dot1dStpForwardDelay", integer, readonly},
    {},
};

// The ports' spanning-tree state beside the columns of StpPortVars, under its index.
const VariableDefinition Dot1dStpPortVars[] = {
    StpPortVars[0],
    {"1.3.6.1.2.1.17.2.15.1.5", "dot1dStpPortPathCost[1-65535]", integer, readwrite},
    {"1.3.6.1.2.1.17.2.15.1.6", "dot1dStpPortDesignatedRoot", octetstr, readonly},
    {"1.3.6.1.2.1.17.2.15.1.7", "dot1dStpPortDesignatedCost", integer, readonly},
    {"1.3.6.1.2.1.17.2.15.1.8", "dot1dStpPortDesignatedBridge", octetstr, readonly},
    {"1.3.6.1.2.1.17.2.15.1.9", "dot1dStpPortDesignatedPort", octetstr, readonly},
    {"1.3.6.1.2.1.17.2.15.1.10", "dot1dStpPortForwardTransitions", counter, readonly},
    {"1.3.6.1.2.1.17.2.19.1.3", "dot1dStpPortOperEdgePort", integer, readonly, &OptTrueFalse},
    {"1.3.6.1.2.1.17.2.19.1.5", "dot1dStpPortOperPointToPoint", integer, readonly, &OptTrueFalse},
    {},
};

// The address column of the forwarding table as the standard MIB makes it,
// read-only: ForwardingTableVars has it not-accessible, as its window reads it
// only as the index.
const VariableDefinition Dot1dTpFdbVars[] = {
    {"1.3.6.1.2.1.17.4.3.1.1", "dot1dTpFdbAddress", macaddress, readonly},
    {},
};

// Learned entries of the 802.1Q forwarding database, under the database's ID.
const VariableDefinition Dot1qTpFdbVars[] = {
    FilteringDatabaseVars[0],
    {"1.3.6.1.2.1.17.7.1.2.2.1.1", "dot1qTpFdbAddress", macaddress, notaccess},
    {"1.3.6.1.2.1.17.7.1.2.2.1.2", "dot1qTpFdbPort", integer, readonly},
    {"1.3.6.1.2.1.17.7.1.2.2.1.3", "dot1qTpFdbStatus", integer, readonly, &OptFdbStatus},
    {},
};

// Each entry names a definition array and pairs it with a number. The arrays list objects by OID,
// name, syntax and access, optionally with a list of named values such as StpProtocol, and each
// closes with an empty entry that must stay last. Dot1dStpPortVars and Dot1qTpFdbVars open with
// the first entry of StpPortVars and FilteringDatabaseVars, so they sit under those tables' index.
// RowList gives Dot1dStpPortVars the same Ports rows as StpPortVars.
constexpr VariableTable SimTables[] = {
    {"Dot1dStpVars", Dot1dStpVars, 0},
    {"Dot1dStpPortVars", Dot1dStpPortVars, 1},
    {"Dot1dTpFdbVars", Dot1dTpFdbVars, 1},
    {"Dot1qTpFdbVars", Dot1qTpFdbVars, 2},
};

// ---------------------------------------------------------------- table rows

constexpr const char *Ports = "1-10";

// Starting rows by table name. Dot1dStpPortVars is named by its string, since its definition is in
// SimTables rather than in tables. In the row strings, "a-b" spans a range, ";" separates rows and
// "|" separates the parts of one index, as the VLAN rows "1;10;20" and the port-and-priority rows
// "1-10|0-7" show. Most port tables share Ports, so changing the port count there moves them all,
// but the interface tables' "1-11" and the two-part ranges spell out the ports and must be edited
// by hand. History rows "1-2" match the two data-source values given for rows 1 and 2 in Values.
const TableRows RowList[] = {
    {tables::StpPortVars.name, Ports},
    {"Dot1dStpPortVars", Ports},
    {tables::UnicastFilterVars.name, "1|00005E005361|0", true, 4, 2},
    {tables::MulticastFilterVars.name, "1|01005E000101|0", true, 4, 2},
    {tables::VlanStaticVars.name, "1;10;20"},
    {tables::TrustHostVars.name, "1"},
    {tables::DhcpRelayControlVars.name, "System|192.0.2.67"},
    {tables::IgmpRouterPortVars.name, "1;10;20"},
    // system and device management
    {tables::MIBCapabilities1Vars.name, "1-6"},
    {tables::PortUtilization1Vars.name, Ports},
    {tables::SingleIPMSTable1Vars.name, "1-2"},
    {tables::SingleIPCasTable1Vars.name, "1-3"},
    {tables::SingleIPGroupTable1Vars.name, "00005E005310"},
    {tables::SingleIPNeighborTable1Vars.name, "3|00005E005311;5|00005E005312"},
    {tables::BasicConfigure1Vars.name, "1-2"},
    {tables::SMTPMailReceiverTable1Vars.name, "1"},
    {tables::SyslogEntry1Vars.name, "1-2"},
    {tables::PortList1Vars.name, "1-3"},
    {tables::AggregatorTable1Vars.name, "1-3"},
    {tables::AggregationPortTable1Vars.name, Ports},
    {tables::CableDiagnosticsInformation1Vars.name, Ports},
    // access control and IP-MAC binding
    {tables::CPUACLEthernetTableVars.name, "1-2"},
    {tables::CPUACLEthernetRuleTableVars.name, "1|1;1|2;2|1"},
    {tables::CPUACLIPTableVars.name, "1-2"},
    {tables::CPUACLIPRuleTableVars.name, "1|1;2|1"},
    {tables::CPUACLPacketControlMaskTableVars.name, "1"},
    {tables::CPUACLPacketControlRuleTableVars.name, "1|1"},
    {tables::IPMACBindingPortTable1Vars.name, Ports},
    {tables::IPMACBindingTable1Vars.name, "192.0.2.21;192.0.2.22"},
    {tables::IPMACBindingBlockedTable1Vars.name, "1|00005E005321"},
    // bridge, VLAN, RMON and advanced configuration
    {tables::PortTable1Vars.name, Ports},
    {tables::STPPortInformation1Vars.name, Ports},
    {tables::IngrPortBwControl1Vars.name, Ports},
    {tables::EgressPortBwControl1Vars.name, "0-3"},
    {tables::N8021pUserPriorityEntry1Vars.name, "0-7"},
    {tables::N8021pDefaultPriorityEntry1Vars.name, Ports},
    {tables::PortTrunk1Vars.name, "1"},
    {tables::LACPPortEntry1Vars.name, Ports},
    {tables::TrunkVLANTable1Vars.name, Ports},
    {tables::PortInformation1Vars.name, Ports},
    {tables::PortControl1Vars.name, Ports},
    {tables::TrafficSegment1Vars.name, Ports},
    {tables::PortErrorTable1Vars.name, Ports},
    {tables::PortLockManagement1Vars.name, Ports},
    {tables::PacketStorm1Vars.name, Ports},
    {tables::LoopDetectionPortManagement1Vars.name, Ports},
    {tables::IGMPControlTable1Vars.name, "1;10;20"},
    {tables::IGMPQuery1Vars.name, "1;10;20"},
    {tables::IGMPTable1Vars.name, "1|224.0.1.1;10|239.1.1.1"},
    {tables::IGMPAccessAuthenticationTable1Vars.name, Ports},
    {tables::COSPriorityTable1Vars.name, Ports},
    {tables::COSPortPRITable1Vars.name, Ports},
    {tables::COSMACBasePRITable1Vars.name, "00005E005341"},
    {tables::COSTOSPRITable1Vars.name, "0-7"},
    {tables::CoSDSCPPRITable1Vars.name, "0-63"},
    {tables::DHCPRelayOption60DefaultTable1Vars.name, "192.0.2.51"},
    {tables::DHCPRelayOption60Table1Vars.name, "vendorA|192.0.2.52"},
    {tables::DHCPRelayOption61Table1Vars.name, "string|client1"},
    // security management
    {tables::PAESystemConfiguration1Vars.name, Ports},
    {tables::ConfigureAuthen1Vars.name, Ports},
    {tables::AuthenticationStatsInfo1Vars.name, Ports},
    {tables::AuthenticationDiagnostics1Vars.name, Ports},
    {tables::AuthenticationSessionTable1Vars.name, Ports},
    {tables::FowardEAPOLPDUOnPort1Vars.name, Ports},
    {tables::RadiusServerTable1Vars.name, "1-3"},
    {tables::AuthenticationTable1Vars.name, "1-2"},
    {tables::ServerTable1Vars.name, "1-2"},
    {tables::MACAuthStateTableVars.name, "00005E005331|2;00005E005332|5"},
    {tables::MACAuthStatsTableVars.name, "00005E005331|2;00005E005332|5"},
    {tables::MACAuthDiagTableVars.name, "00005E005331|2;00005E005332|5"},
    {tables::MACAuthSessionStatsTableVars.name, "00005E005331|2;00005E005332|5"},
    {tables::SSHUserManagement1Vars.name, "admin;operator"},
    // standard MIB views: the ports and, in the interface tables, the CPU interface 11
    {tables::IfTable1Vars.name, "1-11"},
    {tables::IFXTable1Vars.name, "1-11"},
    {tables::dot3Statistics1Vars.name, Ports},
    {tables::PortCounters1Vars.name, Ports},
    {tables::PortPriorityVars.name, Ports},
    {tables::UserPriorityRegenVars.name, "1-10|0-7"},
    {tables::TrafficClassVars.name, "1-10|0-7"},
    {tables::PortCapbility1Vars.name, Ports},
    {tables::FilteringDatabaseVars.name, "1"},
    {tables::IPAddressTable1Vars.name, "192.0.2.1"},
    {tables::IPRouting1Vars.name, "0.0.0.0;192.0.2.0"},
    {tables::UdpListenersVars.name, "0.0.0.0|67;0.0.0.0|161"},
    // RMON's EntryStatus (position): createRequest (2) makes a row underCreation (3), invalid (4) removes it
    {tables::Statistics1Vars.name, Ports, true, 20, 4, 2, 3},
    {tables::HistoryControlVars.name, "1-2", true, 6, 4, 2, 3},
    {tables::AlarmTableVars.name, "1", true, 11, 4, 2, 3},
    {tables::EventTableVars.name, "1", true, 6, 4, 2, 3},
};

// Each entry gives a table name, a number and a row index. All eight take row "10" of the cable
// diagnostics table, one for each number from 3 to 10, so port 10 is the only row they touch.
// Moving the fibre port means updating these together with the port-10 values in Values.
const Hole HoleList[] = {
    // the fibre port has no copper pairs
    {tables::CableDiagnosticsInformation1Vars.name, 3, "10"},
    {tables::CableDiagnosticsInformation1Vars.name, 4, "10"},
    {tables::CableDiagnosticsInformation1Vars.name, 5, "10"},
    {tables::CableDiagnosticsInformation1Vars.name, 6, "10"},
    {tables::CableDiagnosticsInformation1Vars.name, 7, "10"},
    {tables::CableDiagnosticsInformation1Vars.name, 8, "10"},
    {tables::CableDiagnosticsInformation1Vars.name, 9, "10"},
    {tables::CableDiagnosticsInformation1Vars.name, 10, "10"},
};

// ------------------------------------------------------------ initial values

const InitialValue Values[] = {
    // unit
    {VR("11.63.1.1.2.1.1.6"), "moduleType-QXM-601T"},
    {VR("11.63.1.1.2.1.1.7"), "none"},
    {VR("11.63.1.1.2.1.2.16"), "enabled"},
    {VR("11.63.1.1.2.1.3.1"), "7"},
    {VR("11.63.1.1.2.1.3.2"), "5"},
    {VR("11.63.1.1.2.1.3.3"), "4"},
    {VR("12.1.1.1"), "snmp-ip"},
    {VR("12.1.1.3"), "not-in-use"},
    {VR("12.1.1.4"), "completed"},
    {VR("12.1.1.5"), "complete"},
    {VR("12.1.3.3"), "Manual"},
    {VR("11.63.1.1.2.1.2.2"), "192.0.2.1"},
    {VR("11.63.1.1.2.1.2.3"), "255.255.255.0"},
    {VR("11.63.1.1.2.1.2.4"), "192.0.2.254"},
    {VR("11.63.1.1.2.1.2.5"), "1"},
    {VR("12.10.10.1"), "2024/01/01 00:00:00"},
    {VR("12.10.10.2"), "0 days 00:00:00"},
    {VR("12.10.10.3"), "2024/01/01 00:00:00"},
    {VR("12.10.11.5"), "720"},
    // ports: 6 and 7 without link, 3 at 10 Mbit/s, 10 on fibre at 1 Gbit/s
    {VR("11.63.1.1.2.2.1.1.4"), "link-pass"},
    {VR("11.63.1.1.2.2.1.1.4.6"), "link-fail"},
    {VR("11.63.1.1.2.2.1.1.4.7"), "link-fail"},
    {VR("11.63.1.1.2.2.1.1.5"), "full-100Mbps-8023x"},
    {VR("11.63.1.1.2.2.1.1.5.3"), "half-10Mbps-none"},
    {VR("11.63.1.1.2.2.1.1.5.10"), "full-1Gigabps-none"},
    {VR("11.63.1.1.2.2.2.1.2"), "enabled"},
    {VR("11.63.1.1.2.2.2.1.3"), "nway-auto"},
    {VR("11.63.1.1.2.2.2.1.5"), "Port {index}"},
    {VR("11.63.1.1.2.2.2.1.10"), "auto"},
    // bridge
    {"1.3.6.1.2.1.17.1.1", "00005E005300"},
    {"1.3.6.1.2.1.17.1.2", "10"},
    {"1.3.6.1.2.1.17.1.3", "transparent-only"},
    {"1.3.6.1.2.1.17.1.4.1.2", "{index}"},
    {"1.3.6.1.2.1.17.4.2", "300"},
    {"1.3.6.1.2.1.17.2.1", "ieee8021d"},
    {"1.3.6.1.2.1.17.2.2", "32768"},
    {"1.3.6.1.2.1.17.2.5", "800000005E005300"},
    {"1.3.6.1.2.1.17.2.8", "2000"},
    {"1.3.6.1.2.1.17.2.9", "200"},
    {"1.3.6.1.2.1.17.2.10", "100"},
    {"1.3.6.1.2.1.17.2.11", "1500"},
    {"1.3.6.1.2.1.17.2.12", "2000"},
    {"1.3.6.1.2.1.17.2.13", "200"},
    {"1.3.6.1.2.1.17.2.14", "1500"},
    {"1.3.6.1.2.1.17.2.16", "RSTP"},
    {"1.3.6.1.2.1.17.2.17", "3"},
    {"1.3.6.1.2.1.17.2.15.1.2", "128"},
    {"1.3.6.1.2.1.17.2.15.1.3", "forwarding"},
    {"1.3.6.1.2.1.17.2.15.1.5", "19"},
    {"1.3.6.1.2.1.17.2.15.1.6", "800000005E005300"},
    {"1.3.6.1.2.1.17.2.15.1.8", "800000005E005300"},
    {"1.3.6.1.2.1.17.2.15.1.9", "8001"},
    {"1.3.6.1.2.1.17.2.19.1.1", "false"},
    {"1.3.6.1.2.1.17.2.19.1.2", "false"},
    {"1.3.6.1.2.1.17.2.19.1.3", "false"},
    {"1.3.6.1.2.1.17.2.19.1.4", "Auto"},
    {"1.3.6.1.2.1.17.6.1.1.2", "true"},
    {"1.3.6.1.2.1.17.7.1.1.1", "1"},
    {"1.3.6.1.2.1.17.7.1.1.2", "4094"},
    {"1.3.6.1.2.1.17.7.1.1.3", "256"},
    {"1.3.6.1.2.1.17.7.1.1.4", "3"},
    {"1.3.6.1.2.1.17.7.1.1.5", "disabled"},
    // VLANs 1 (all ports), 10 (ports 3, 4) and 20 (ports 5, 6), port 10 tagged in
    // both; the tagged ports, the current table and the router port table's
    // VLANs follow the static table (VlanTables)
    {"1.3.6.1.2.1.17.7.1.4.1", "0"},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "00000000"},
    {"1.3.6.1.2.1.17.7.1.4.3.1.4", "00000000"},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1.1", "default"},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1.10", "sales"},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1.20", "lab"},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2.1", "FFC00000"},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2.10", "30400000"},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2.20", "0C400000"},
    {"1.3.6.1.2.1.17.7.1.4.3.1.4.1", "FFC00000"},
    {"1.3.6.1.2.1.17.7.1.4.3.1.4.10", "30000000"},
    {"1.3.6.1.2.1.17.7.1.4.3.1.4.20", "0C000000"},
    {"1.3.6.1.2.1.17.7.1.4.2.1.6", "permanent"},
    {"1.3.6.1.2.1.17.7.1.3.1.1.3", "20000000"},
    {"1.3.6.1.2.1.17.7.1.3.1.1.4", "permanent"},
    {"1.3.6.1.2.1.17.7.1.3.2.1.3", "F0000000"},
    {"1.3.6.1.2.1.17.7.1.3.2.1.5", "permanent"},
    {"1.3.6.1.6.3.18.1.1.1.5", ""}, // communities reach the default context
    {"1.3.6.1.6.3.18.1.1.1.6", ""},
    {"1.3.6.1.6.3.18.1.1.1.7", "nonVolatile"},
    // dedicated windows
    {VR("12.1.2.10.1.1.2"), "192.0.2.100"},
    {VR("12.1.2.10.1.1.4"), "255.255.255.255"},
    {VR("12.29.1.1"), "disabled"},
    {VR("12.29.1.2"), "192.0.2.25"},
    {VR("12.29.1.3"), "25"},
    {VR("12.29.1.4"), "switch@example.com"},
    {VR("12.29.1.5"), "Test"},
    {VR("12.29.1.6"), "Test message"},
    {VR("12.29.1.7"), "noAction"},
    // a multicast router learned behind port 10 on VLANs 1 and 10; new VLANs have learned none
    {VR("11.63.1.1.2.7.6.1.4"), "00000000"},
    {VR("11.63.1.1.2.7.6.1.4.1"), "00400000"},
    {VR("11.63.1.1.2.7.6.1.4.10"), "00400000"},
    {VR("12.30.1.1"), "guest"},
    {VR("12.30.1.2"), "03000000"}, // ports 7 and 8
    {VR("12.12.3.1"), "on-demand"},
    {VR("12.12.3.2"), "30"},
    {VR("12.10.12.1"), "repeating"},
    {VR("12.10.12.2"), "60"},
    {VR("12.10.12.3"), "020001030200"}, // 2nd Sun of Mar, 02:00
    {VR("12.10.12.4"), "0100010B0200"}, // 1st Sun of Nov, 02:00
    {VR("12.10.12.5"), "01030200"},     // 1 Mar, 02:00
    {VR("12.10.12.6"), "010B0200"},     // 1 Nov, 02:00
    // interfaces: the ports and the CPU interface
    {"1.3.6.1.2.1.2.1", "11"},
    {"1.3.6.1.2.1.2.2.1.2", "Port {index}"},
    {"1.3.6.1.2.1.2.2.1.2.11", "CPU interface"},
    {"1.3.6.1.2.1.2.2.1.3", "ethernetCsmacd"},
    {"1.3.6.1.2.1.2.2.1.3.11", "propVirtual"},
    {"1.3.6.1.2.1.2.2.1.4", "1500"},
    {"1.3.6.1.2.1.2.2.1.7", "up"},
    {"1.3.6.1.2.1.31.1.1.1.1", "port{index}"},
    {"1.3.6.1.2.1.31.1.1.1.1.11", "cpu"},
    {"1.3.6.1.2.1.31.1.1.1.16", "false"},
    {"1.3.6.1.2.1.31.1.1.1.17.11", "false"},
    {"1.3.6.1.2.1.31.1.1.1.18", ""},
    {"1.3.6.1.2.1.10.7.2.1.20", "false"},
    {"1.3.6.1.2.1.17.4.4.1.2", "1500"},
    // 802.1p: one traffic class, priorities kept
    {"1.3.6.1.2.1.17.6.1.2.2.1.2", "{last}"},
    {"1.3.6.1.2.1.17.6.1.1.4.1.1", "E0"},
    // the switch's address and routes
    {"1.3.6.1.2.1.4.1", "not-forwarding"},
    {"1.3.6.1.2.1.4.2", "64"},
    {"1.3.6.1.2.1.4.13", "60"},
    {"1.3.6.1.2.1.4.20.1.2", "11"},
    {"1.3.6.1.2.1.4.20.1.3", "255.255.255.0"},
    {"1.3.6.1.2.1.4.20.1.4", "1"},
    {"1.3.6.1.2.1.4.20.1.5", "65535"},
    {"1.3.6.1.2.1.4.21.1.2", "11"},
    {"1.3.6.1.2.1.4.21.1.3", "1"},
    {"1.3.6.1.2.1.4.21.1.4", "-1"},
    {"1.3.6.1.2.1.4.21.1.5", "-1"},
    {"1.3.6.1.2.1.4.21.1.6", "-1"},
    {"1.3.6.1.2.1.4.21.1.12", "-1"},
    {"1.3.6.1.2.1.4.21.1.7.0.0.0.0", "192.0.2.254"},
    {"1.3.6.1.2.1.4.21.1.7.192.0.2.0", "192.0.2.1"},
    {"1.3.6.1.2.1.4.21.1.8.0.0.0.0", "indirect"},
    {"1.3.6.1.2.1.4.21.1.8.192.0.2.0", "direct"},
    {"1.3.6.1.2.1.4.21.1.9.0.0.0.0", "netmgmt"},
    {"1.3.6.1.2.1.4.21.1.9.192.0.2.0", "local"},
    {"1.3.6.1.2.1.4.21.1.11.0.0.0.0", "0.0.0.0"},
    {"1.3.6.1.2.1.4.21.1.11.192.0.2.0", "255.255.255.0"},
    // RMON: statistics on every port, history of ports 1 and 10, an alarm on port 1's traffic
    {"1.3.6.1.2.1.16.1.1.1.2", "1.3.6.1.2.1.2.2.1.1.{index}"},
    {"1.3.6.1.2.1.16.1.1.1.20", "monitor"},
    {"1.3.6.1.2.1.16.2.1.1.2.1", "1.3.6.1.2.1.2.2.1.1.1"},
    {"1.3.6.1.2.1.16.2.1.1.2.2", "1.3.6.1.2.1.2.2.1.1.10"},
    {"1.3.6.1.2.1.16.2.1.1.3", "50"},
    {"1.3.6.1.2.1.16.2.1.1.5", "30"},
    {"1.3.6.1.2.1.16.2.1.1.6", "monitor"},
    {"1.3.6.1.2.1.16.3.1.1.2", "30"},
    {"1.3.6.1.2.1.16.3.1.1.3", "1.3.6.1.2.1.2.2.1.10.1"},
    {"1.3.6.1.2.1.16.3.1.1.4", "deltaValue"},
    {"1.3.6.1.2.1.16.3.1.1.6", "risingOrFallingAlarm"},
    {"1.3.6.1.2.1.16.3.1.1.7", "100000000"},
    {"1.3.6.1.2.1.16.3.1.1.8", "1000000"},
    {"1.3.6.1.2.1.16.3.1.1.9", "1"},
    {"1.3.6.1.2.1.16.3.1.1.10", "1"},
    {"1.3.6.1.2.1.16.3.1.1.11", "monitor"},
    {"1.3.6.1.2.1.16.9.1.1.2", "Port 1 traffic crossed a threshold"},
    {"1.3.6.1.2.1.16.9.1.1.3", "log"},
    {"1.3.6.1.2.1.16.9.1.1.4", ""},
    {"1.3.6.1.2.1.16.9.1.1.6", "monitor"},
};

// ------------------------------------------------------------------ triggers

// "start" deletes the guest VLAN.
const InitialValue GuestVlanDeleted[] = {
    {GuestVlanVars[0].oid, ""},
    {GuestVlanVars[1].oid, "00000000"},
    {GuestVlanDeleteVars[0].oid, "none"},
};

// Writing "start" to the guest VLAN delete object applies GuestVlanDeleted. That list ends by
// writing "none" back to the same object, so after the trigger the object no longer reads "start".
const Trigger TriggerList[] = {
    {GuestVlanDeleteVars[0].oid, "start", GuestVlanDeleted},
};

// ------------------------------------------------------------- value rules

const ValueRule Rules[] = {
    {VR("12.1.2.10.1.1.1"), 1, 10}, // at most ten trusted hosts
    {VR("12.29.1.3"), 0, 65535},    // SMTP server port
    {VR("12.12.3.2"), 1, 65535},    // log save interval
    {VR("12.10.12.3"), 0, 0, &SummerTimeRepeatingRule},
    {VR("12.10.12.4"), 0, 0, &SummerTimeRepeatingRule},
    {VR("12.10.12.5"), 0, 0, &SummerTimeFixedDate},
    {VR("12.10.12.6"), 0, 0, &SummerTimeFixedDate},
};

// "send" of the SMTP test message; the test state goes through
// "in-processing" to "success" or "failed".
const TestMailModel Mail{VR("12.29.1.7"), 1, 2, VR("12.29.2.1"), 3, 1, 2, VR("12.29.1.1"), 3, 3};

// ---------------------------------------------------------- front panel LEDs

const LedOctet Leds[] = {
    {0, 0, LedRole::Steady, GigabitCondition::Any, 0x03, 0x03, 0x03, 0}, // power
    {1, 0, LedRole::Steady, GigabitCondition::Any, 0x00, 0x00, 0x00, 0}, // console
    {2, 1, LedRole::Link, GigabitCondition::Any, 0x03, 0x03, 0x03, 0x80},
    {3, 1, LedRole::Speed, GigabitCondition::Any, 0x04, 0x03, 0x03, 0},
    {4, 2, LedRole::Link, GigabitCondition::Any, 0x03, 0x03, 0x03, 0x80},
    {5, 2, LedRole::Speed, GigabitCondition::Any, 0x04, 0x03, 0x03, 0},
    {6, 3, LedRole::Link, GigabitCondition::Any, 0x03, 0x03, 0x03, 0x80},
    {7, 3, LedRole::Speed, GigabitCondition::Any, 0x04, 0x03, 0x03, 0},
    {8, 4, LedRole::Link, GigabitCondition::Any, 0x03, 0x03, 0x03, 0x80},
    {9, 4, LedRole::Speed, GigabitCondition::Any, 0x04, 0x03, 0x03, 0},
    {10, 5, LedRole::Link, GigabitCondition::Any, 0x03, 0x03, 0x03, 0x80},
    {11, 5, LedRole::Speed, GigabitCondition::Any, 0x04, 0x03, 0x03, 0},
    {12, 6, LedRole::Link, GigabitCondition::Any, 0x03, 0x03, 0x03, 0x80},
    {13, 6, LedRole::Speed, GigabitCondition::Any, 0x04, 0x03, 0x03, 0},
    {14, 7, LedRole::Link, GigabitCondition::Any, 0x03, 0x03, 0x03, 0x80},
    {15, 7, LedRole::Speed, GigabitCondition::Any, 0x04, 0x03, 0x03, 0},
    {16, 8, LedRole::Link, GigabitCondition::Any, 0x03, 0x03, 0x03, 0x80},
    {17, 8, LedRole::Speed, GigabitCondition::Any, 0x04, 0x03, 0x03, 0},
    // port 9 at 1 Gbit/s: speed in octet 18, activity in 19
    {18, 9, LedRole::Speed, GigabitCondition::Gigabit, 0x00, 0x00, 0x02, 0},
    {19, 9, LedRole::Link, GigabitCondition::Gigabit, 0x03, 0x03, 0x03, 0x80},
    // port 9 slower: speed in octet 19, activity in 18
    {19, 9, LedRole::Speed, GigabitCondition::NotGigabit, 0x00, 0x03, 0x03, 0},
    {18, 9, LedRole::Link, GigabitCondition::NotGigabit, 0x02, 0x02, 0x02, 0x08},
    {20, 10, LedRole::Speed, GigabitCondition::Any, 0x03, 0x03, 0x03, 0},
    {21, 10, LedRole::Link, GigabitCondition::Any, 0x03, 0x03, 0x03, 0x80},
};

// The first two numbers of each entry bound consecutive ranges, 2 to 5, 6 to 9 and 10 to 13, with
// no gaps or overlaps, and the last numbers rise 10, 100, 1000. Port9Choices' modes 11 and 7 fall
// in the last and middle ranges.
const SpeedModes Speeds[] = {{2, 5, 10}, {6, 9, 100}, {10, 13, 1000}};
// Two values from each Speeds range, the upper two of each, in rising order.
const int HalfDuplex[] = {4, 5, 8, 9, 12, 13};

// Each choice pairs a name with a link value and a mode value, read as the entry comments give
// them: 2 is link-pass and 3 link-fail, and modes 11 and 7 are the gigabit and 100 Mbit/s
// full-duplex ones. The "down" choice still carries mode 7 although its link fails.
const PortChoice Port9Choices[] = {
    {"gigabit", 2, 11}, // link-pass, full-1Gigabps-none
    {"fast", 2, 7},     // link-pass, full-100Mbps-none
    {"down", 3, 7},     // link-fail
};

// The LED octets, and the link and mode columns of the port table.
const FrontPanelLayout Panel{
    FrontPanelLedVars[0].oid, PortLinkStatusVars[0].oid, 2, PortNwayStatusVars[0].oid, Speeds, 10, 22, Leds, 9,
    Port9Choices, HalfDuplex,
};

// ------------------------------------------------------- interface traffic

const TrafficModel Model{
    .busyLoad = 0.25, .idleLoad = 0.02, .cpuLoad = 0.001, .outShare = 0.7, .packetOctets = 640,
    .multicastPerMille = 70, .broadcastPerMille = 30, .discardEvery = 20000, .fcsEvery = 100000,
    .alignmentEvery = 400000, .collisionEvery = 50, .startSeconds = 86400,
};

// Interface 11 is the one Rows adds to the ifTable and ifXTable ranges as "1-11", and the one the
// ifTable values ending in .11 describe. The IP, ICMP and UDP entries at the end of PortObjectList
// draw only on its traffic, so changing it means changing those rows and values too.
constexpr int CpuInterface = 11;
using enum PortFact;

// Each entry binds an object OID to a port fact: a speed, status or duplex fact, or a Count of the
// traffic kinds joined by "|". A number after the traffic kinds is a percentage, which
// RmonHistory::counts applies as count * percent / 100, and a further value fixes the interface,
// here CpuInterface. The six RMON packet-size columns take 30, 20, 10, 8, 7 and 25 percent of
// InPackets, which add to 100: 1000 packets read 300, 200, 100, 80, 70 and 250. Collisions split
// 70 and 30 between two dot3 columns, and a third takes 50.
const PortObject PortObjectList[] = {
    // ifTable
    {"1.3.6.1.2.1.2.2.1.5", SpeedBps},
    {"1.3.6.1.2.1.2.2.1.8", OperStatus},
    {"1.3.6.1.2.1.2.2.1.10", Count, InOctets},
    {"1.3.6.1.2.1.2.2.1.11", Count, InUnicast},
    {"1.3.6.1.2.1.2.2.1.12", Count, InMulticast | InBroadcast},
    {"1.3.6.1.2.1.2.2.1.13", Count, InDiscards},
    {"1.3.6.1.2.1.2.2.1.14", Count, FcsErrors | AlignmentErrors},
    {"1.3.6.1.2.1.2.2.1.15", Count},
    {"1.3.6.1.2.1.2.2.1.16", Count, OutOctets},
    {"1.3.6.1.2.1.2.2.1.17", Count, OutUnicast},
    {"1.3.6.1.2.1.2.2.1.18", Count, OutMulticast | OutBroadcast},
    {"1.3.6.1.2.1.2.2.1.19", Count},
    {"1.3.6.1.2.1.2.2.1.20", Count},
    {"1.3.6.1.2.1.2.2.1.21", Count},
    // ifXTable
    {"1.3.6.1.2.1.31.1.1.1.2", Count, InMulticast},
    {"1.3.6.1.2.1.31.1.1.1.3", Count, InBroadcast},
    {"1.3.6.1.2.1.31.1.1.1.4", Count, OutMulticast},
    {"1.3.6.1.2.1.31.1.1.1.5", Count, OutBroadcast},
    {"1.3.6.1.2.1.31.1.1.1.6", Count, InOctets},
    {"1.3.6.1.2.1.31.1.1.1.7", Count, InUnicast},
    {"1.3.6.1.2.1.31.1.1.1.8", Count, InMulticast},
    {"1.3.6.1.2.1.31.1.1.1.9", Count, InBroadcast},
    {"1.3.6.1.2.1.31.1.1.1.10", Count, OutOctets},
    {"1.3.6.1.2.1.31.1.1.1.11", Count, OutUnicast},
    {"1.3.6.1.2.1.31.1.1.1.12", Count, OutMulticast},
    {"1.3.6.1.2.1.31.1.1.1.13", Count, OutBroadcast},
    {"1.3.6.1.2.1.31.1.1.1.15", SpeedMbps},
    {"1.3.6.1.2.1.31.1.1.1.19", Count},
    // dot3StatsTable
    {"1.3.6.1.2.1.10.7.2.1.2", Count, AlignmentErrors},
    {"1.3.6.1.2.1.10.7.2.1.3", Count, FcsErrors},
    {"1.3.6.1.2.1.10.7.2.1.4", Count, Collisions, 70},
    {"1.3.6.1.2.1.10.7.2.1.5", Count, Collisions, 30},
    {"1.3.6.1.2.1.10.7.2.1.6", Count},
    {"1.3.6.1.2.1.10.7.2.1.7", Count, Collisions, 50},
    {"1.3.6.1.2.1.10.7.2.1.8", Count},
    {"1.3.6.1.2.1.10.7.2.1.9", Count},
    {"1.3.6.1.2.1.10.7.2.1.10", Count},
    {"1.3.6.1.2.1.10.7.2.1.11", Count},
    {"1.3.6.1.2.1.10.7.2.1.13", Count},
    {"1.3.6.1.2.1.10.7.2.1.16", Count},
    {"1.3.6.1.2.1.10.7.2.1.18", Count},
    {"1.3.6.1.2.1.10.7.2.1.19", Duplex},
    // the transparent bridge's ports
    {"1.3.6.1.2.1.17.4.4.1.3", Count, InPackets},
    {"1.3.6.1.2.1.17.4.4.1.4", Count, OutPackets},
    {"1.3.6.1.2.1.17.4.4.1.5", Count, InDiscards},
    // RMON statistics, of the interface each row's data source names
    {"1.3.6.1.2.1.16.1.1.1.3", Count, InDiscards},
    {"1.3.6.1.2.1.16.1.1.1.4", Count, InOctets},
    {"1.3.6.1.2.1.16.1.1.1.5", Count, InPackets},
    {"1.3.6.1.2.1.16.1.1.1.6", Count, InBroadcast},
    {"1.3.6.1.2.1.16.1.1.1.7", Count, InMulticast},
    {"1.3.6.1.2.1.16.1.1.1.8", Count, FcsErrors | AlignmentErrors},
    {"1.3.6.1.2.1.16.1.1.1.9", Count},
    {"1.3.6.1.2.1.16.1.1.1.10", Count},
    {"1.3.6.1.2.1.16.1.1.1.11", Count},
    {"1.3.6.1.2.1.16.1.1.1.12", Count},
    {"1.3.6.1.2.1.16.1.1.1.13", Count, Collisions},
    {"1.3.6.1.2.1.16.1.1.1.14", Count, InPackets, 30},
    {"1.3.6.1.2.1.16.1.1.1.15", Count, InPackets, 20},
    {"1.3.6.1.2.1.16.1.1.1.16", Count, InPackets, 10},
    {"1.3.6.1.2.1.16.1.1.1.17", Count, InPackets, 8},
    {"1.3.6.1.2.1.16.1.1.1.18", Count, InPackets, 7},
    {"1.3.6.1.2.1.16.1.1.1.19", Count, InPackets, 25},
    // the CPU interface's traffic in the IP, ICMP and UDP groups
    {"1.3.6.1.2.1.4.3", Count, InPackets, 100, CpuInterface},
    {"1.3.6.1.2.1.4.9", Count, InPackets, 99, CpuInterface},
    {"1.3.6.1.2.1.4.10", Count, OutPackets, 100, CpuInterface},
    {"1.3.6.1.2.1.5.1", Count, InPackets, 5, CpuInterface},
    {"1.3.6.1.2.1.5.8", Count, InPackets, 5, CpuInterface},
    {"1.3.6.1.2.1.5.14", Count, OutPackets, 5, CpuInterface},
    {"1.3.6.1.2.1.5.22", Count, OutPackets, 5, CpuInterface},
    {"1.3.6.1.2.1.7.1", Count, InPackets, 90, CpuInterface},
    {"1.3.6.1.2.1.7.4", Count, OutPackets, 90, CpuInterface},
};

// These are the data source columns of the RMON statistics and history control tables. Values
// points statistics rows at ifIndex instances through "{index}", and history rows 1 and 2 at the
// instances ending in 1 and 10, matching the comment there on history of ports 1 and 10.
const char *const DataSources[] = {Statistics1Vars[1].oid, HistoryControlVars[1].oid};

// The traffic of each history interval, in the bucket table's columns.
const PortObject BucketCounts[] = {
    {EtherHistoryVars[3].oid, Count, InDiscards},
    {EtherHistoryVars[4].oid, Count, InOctets},
    {EtherHistoryVars[5].oid, Count, InPackets},
    {EtherHistoryVars[6].oid, Count, InBroadcast},
    {EtherHistoryVars[7].oid, Count, InMulticast},
    {EtherHistoryVars[8].oid, Count, FcsErrors | AlignmentErrors},
    {EtherHistoryVars[9].oid, Count},
    {EtherHistoryVars[10].oid, Count},
    {EtherHistoryVars[11].oid, Count},
    {EtherHistoryVars[12].oid, Count},
    {EtherHistoryVars[13].oid, Count, Collisions},
};

// Laid out for RmonHistory. The control columns come from HistoryControlVars and the sample-start
// and utilisation columns from EtherHistoryVars. BucketCounts fills the other bucket columns in
// the order addBucket writes them and Interval::base stores its counts. RmonHistory clamps each
// row's request to the layout's maxBuckets and compares status with its validStatus; an interval
// of 30 seconds closes a bucket every 3000 ticks.
const RmonHistoryLayout HistoryLayout{
    HistoryControlVars[1].oid, HistoryControlVars[2].oid, HistoryControlVars[3].oid, HistoryControlVars[4].oid,
    HistoryControlVars[6].oid, 1, 50, EtherHistoryVars[2].oid, EtherHistoryVars[14].oid, BucketCounts,
};

// These are two entry OIDs, whose columns Dot1dTpFdbVars and Dot1qTpFdbVars define. The address is
// read-only in the first table and not-accessible in the second, where it sits under the database
// ID.
const ForwardingTables Fdb{"1.3.6.1.2.1.17.4.3.1", "1.3.6.1.2.1.17.7.1.2.2.1", 2, 3, 3};

} // namespace

// The spans and references returned here all point at the namespace-scope constant arrays and
// objects above, so they stay valid and unchanged for the whole run.
std::span<const VariableTable> SimulatorTables() { return SimTables; }
// Starting rows, one entry per table name, in listed order.
std::span<const TableRows> Rows() { return RowList; }
// All eight holes belong to port 10 of the cable diagnostics table.
std::span<const Hole> Holes() { return HoleList; }
// A column OID without an index suffix appears beside the same OID with a suffix, as link-pass for
// the link column beside link-fail for rows 6 and 7, so the suffixed entries mark the rows that
// differ; "{index}" appears in values that vary with the row, such as "Port {index}".
std::span<const InitialValue> InitialValues() { return Values; }
// Three rules give bounds, such as 1 to 10 trusted hosts and 0 to 65535 for the SMTP port, and
// four give 0 and 0 with a summer-time format instead.
std::span<const ValueRule> ValueRules() { return Rules; }
// There is a single test mail model, whose OIDs reuse the 12.29 SMTP group set up in Values.
const TestMailModel &TestMail() { return Mail; }
// The only trigger resets the guest VLAN objects.
std::span<const Trigger> Triggers() { return TriggerList; }
// The panel layout, which holds Leds, Speeds, Port9Choices and HalfDuplex.
const FrontPanelLayout &FrontPanel() { return Panel; }
const ForwardingTables &Forwarding() { return Fdb; }
// Loads are given as fractions and the multicast and broadcast shares per mille.
const TrafficModel &Traffic() { return Model; }
// Every port-driven object, including those fixed to CpuInterface.
std::span<const PortObject> PortObjects() { return PortObjectList; }
// Exactly two columns: the statistics and history control data sources.
std::span<const char *const> DataSourceColumns() { return DataSources; }
// RmonHistory's constructor keeps a reference to its layout, and this static object lives for the
// whole run.
const RmonHistoryLayout &History() { return HistoryLayout; }

} // namespace qsr::sim
