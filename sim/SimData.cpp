#include "sim/SimData.h"

#include "catalog/tables/SharedOptions.h"
#include "snmp/KxOptionList.h"
#include "snmp/VendorRoot.h"

// vendorRoot followed by a dotted tail
#define VR(tail) QSR_VENDOR_ROOT "." tail

namespace qsr::sim {

namespace {

// ---------------------------------------------------------------- option lists
// (the console's shared sets, Opt..., where they fit)

const KxOptionList NoneStart{{1, "none"}, {2, "start"}};
const KxOptionList ModuleType{{0, "none"}, {1, "moduleType-QXM-601T"}, {2, "moduleType-QXM-501F"},
                              {3, "moduleType-QXM-601G"}, {4, "moduleType-RADAR"}};
const KxOptionList StpVersion{{0, "stpCompatible"}, {2, "rstp"}};
const KxOptionList StpProtocol{{1, "unknown"}, {2, "decLb100"}, {3, "ieee8021d"}};
const KxOptionList StpPortState{{1, "disabled"}, {2, "blocking"}, {3, "listening"},
                                {4, "learning"}, {5, "forwarding"}, {6, "broken"}};
const KxOptionList PointToPoint{{0, "forceTrue"}, {1, "forceFalse"}, {2, "auto"}};
const KxOptionList FdbStatus{{1, "other"}, {2, "invalid"}, {3, "learned"}, {4, "self"}, {5, "mgmt"}};
const KxOptionList StaticStatus{{1, "other"}, {2, "invalid"}, {3, "permanent"}, {4, "deleteOnReset"},
                                {5, "deleteOnTimeout"}};
const KxOptionList VlanStatus{{1, "other"}, {2, "permanent"}, {3, "dynamicGvrp"}};
const KxOptionList SendTest{{1, "send"}, {2, "noAction"}};
const KxOptionList LogSaveMethod{{1, "time-interval"}, {2, "on-demand"}, {3, "log-trigger"}};
const KxOptionList SummerTimeStatus{{0, "disable"}, {1, "repeating"}, {2, "annual"}};
const KxOptionList SummerTimeOffset{{30, "30"}, {60, "60"}, {90, "90"}, {120, "120"}};

constexpr uint32_t keyAccess = notaccess;

// ------------------------------------------- objects no console table lists

const VariableDefinition FrontPanelVars[] = {
    {VR("11.63.1.1.2.1.1.5"), "swL2DevInfoFrontPanelLedStatus", octetstr, readonly},
    {VR("11.63.1.1.2.1.1.6"), "swL2Module-1-Type", integer, readonly, &ModuleType},
    {VR("11.63.1.1.2.1.1.7"), "swL2Module-2-Type", integer, readonly, &ModuleType},
    {},
};

const VariableDefinition Dot1dStpVars[] = {
    {"1.3.6.1.2.1.17.2.1", "dot1dStpProtocolSpecification", integer, readonly, &StpProtocol},
    {"1.3.6.1.2.1.17.2.2", "dot1dStpPriority[0-61440]", integer, readwrite},
    {"1.3.6.1.2.1.17.2.3", "dot1dStpTimeSinceTopologyChange", timeticks, readonly},
    {"1.3.6.1.2.1.17.2.4", "dot1dStpTopChanges", counter, readonly},
    {"1.3.6.1.2.1.17.2.5", "dot1dStpDesignatedRoot", octetstr, readonly},
    {"1.3.6.1.2.1.17.2.6", "dot1dStpRootCost", integer, readonly},
    {"1.3.6.1.2.1.17.2.7", "dot1dStpRootPort", integer, readonly},
    {"1.3.6.1.2.1.17.2.8", "dot1dStpMaxAge", integer, readonly},
    {"1.3.6.1.2.1.17.2.9", "dot1dStpHelloTime", integer, readonly},
    {"1.3.6.1.2.1.17.2.10", "dot1dStpHoldTime", integer, readonly},
    {"1.3.6.1.2.1.17.2.11", "dot1dStpForwardDelay", integer, readonly},
    {"1.3.6.1.2.1.17.2.12", "dot1dStpBridgeMaxAge[600-4000]", integer, readwrite},
    {"1.3.6.1.2.1.17.2.13", "dot1dStpBridgeHelloTime[100-1000]", integer, readwrite},
    {"1.3.6.1.2.1.17.2.14", "dot1dStpBridgeForwardDelay[400-3000]", integer, readwrite},
    {"1.3.6.1.2.1.17.2.16", "dot1dStpVersion", integer, readwrite, &StpVersion},
    {"1.3.6.1.2.1.17.2.17", "dot1dStpTxHoldCount[1-10]", integer, readwrite},
    {},
};

const VariableDefinition Dot1dStpPortVars[] = {
    {"1.3.6.1.2.1.17.2.15.1.1", "dot1dStpPort", integer, readonly},
    {"1.3.6.1.2.1.17.2.15.1.2", "dot1dStpPortPriority[0-255]", integer, readwrite},
    {"1.3.6.1.2.1.17.2.15.1.3", "dot1dStpPortState", integer, readonly, &StpPortState},
    {"1.3.6.1.2.1.17.2.15.1.4", "dot1dStpPortEnable", integer, readwrite, &OptEnabledDisabled},
    {"1.3.6.1.2.1.17.2.15.1.5", "dot1dStpPortPathCost[1-65535]", integer, readwrite},
    {"1.3.6.1.2.1.17.2.15.1.6", "dot1dStpPortDesignatedRoot", octetstr, readonly},
    {"1.3.6.1.2.1.17.2.15.1.7", "dot1dStpPortDesignatedCost", integer, readonly},
    {"1.3.6.1.2.1.17.2.15.1.8", "dot1dStpPortDesignatedBridge", octetstr, readonly},
    {"1.3.6.1.2.1.17.2.15.1.9", "dot1dStpPortDesignatedPort", octetstr, readonly},
    {"1.3.6.1.2.1.17.2.15.1.10", "dot1dStpPortForwardTransitions", counter, readonly},
    {"1.3.6.1.2.1.17.2.19.1.1", "dot1dStpPortProtocolMigration", integer, readwrite, &OptTrueFalse},
    {"1.3.6.1.2.1.17.2.19.1.2", "dot1dStpPortAdminEdgePort", integer, readwrite, &OptTrueFalse},
    {"1.3.6.1.2.1.17.2.19.1.3", "dot1dStpPortOperEdgePort", integer, readonly, &OptTrueFalse},
    {"1.3.6.1.2.1.17.2.19.1.4", "dot1dStpPortAdminPointToPoint", integer, readwrite, &PointToPoint},
    {"1.3.6.1.2.1.17.2.19.1.5", "dot1dStpPortOperPointToPoint", integer, readonly, &OptTrueFalse},
    {"1.3.6.1.2.1.17.2.19.1.6", "dot1dStpPortAdminPathCost[0-200000000]", integer, readwrite},
    {},
};

const VariableDefinition Dot1dTpFdbVars[] = {
    {"1.3.6.1.2.1.17.4.3.1.1", "dot1dTpFdbAddress", macaddress, readonly},
    {"1.3.6.1.2.1.17.4.3.1.2", "dot1dTpFdbPort", integer, readonly},
    {"1.3.6.1.2.1.17.4.3.1.3", "dot1dTpFdbStatus", integer, readonly, &FdbStatus},
    {},
};

const VariableDefinition Dot1qTpFdbVars[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "dot1qFdbId", guage, keyAccess},
    {"1.3.6.1.2.1.17.7.1.2.2.1.1", "dot1qTpFdbAddress", macaddress, keyAccess},
    {"1.3.6.1.2.1.17.7.1.2.2.1.2", "dot1qTpFdbPort", integer, readonly},
    {"1.3.6.1.2.1.17.7.1.2.2.1.3", "dot1qTpFdbStatus", integer, readonly, &FdbStatus},
    {},
};

const VariableDefinition Dot1qStaticUnicastVars[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "dot1qFdbId", guage, keyAccess},
    {"1.3.6.1.2.1.17.7.1.3.1.1.1", "dot1qStaticUnicastAddress", macaddress, keyAccess},
    {"1.3.6.1.2.1.17.7.1.3.1.1.2", "dot1qStaticUnicastReceivePort", integer, keyAccess},
    {"1.3.6.1.2.1.17.7.1.3.1.1.3", "dot1qStaticUnicastAllowedToGoTo", octetstr, readwrite},
    {"1.3.6.1.2.1.17.7.1.3.1.1.4", "dot1qStaticUnicastStatus", integer, readwrite, &StaticStatus},
    {},
};

const VariableDefinition Dot1qStaticMulticastVars[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "dot1qVlanIndex", guage, keyAccess},
    {"1.3.6.1.2.1.17.7.1.3.2.1.1", "dot1qStaticMulticastAddress", macaddress, keyAccess},
    {"1.3.6.1.2.1.17.7.1.3.2.1.2", "dot1qStaticMulticastReceivePort", integer, keyAccess},
    {"1.3.6.1.2.1.17.7.1.3.2.1.3", "dot1qStaticMulticastStaticEgressPorts", octetstr, readwrite},
    {"1.3.6.1.2.1.17.7.1.3.2.1.4", "dot1qStaticMulticastForbiddenEgressPorts", octetstr, readwrite},
    {"1.3.6.1.2.1.17.7.1.3.2.1.5", "dot1qStaticMulticastStatus", integer, readwrite, &StaticStatus},
    {},
};

const VariableDefinition Dot1qVlanCurrentVars[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.1", "dot1qVlanTimeMark", timeticks, keyAccess},
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "dot1qVlanIndex", guage, keyAccess},
    {"1.3.6.1.2.1.17.7.1.4.2.1.3", "dot1qVlanFdbId", guage, readonly},
    {"1.3.6.1.2.1.17.7.1.4.2.1.4", "dot1qVlanCurrentEgressPorts", octetstr, readonly},
    {"1.3.6.1.2.1.17.7.1.4.2.1.5", "dot1qVlanCurrentUntaggedPorts", octetstr, readonly},
    {"1.3.6.1.2.1.17.7.1.4.2.1.6", "dot1qVlanStatus", integer, readonly, &VlanStatus},
    {"1.3.6.1.2.1.17.7.1.4.2.1.7", "dot1qVlanCreationTime", timeticks, readonly},
    {},
};

const VariableDefinition Dot1qVlanStaticVars[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "dot1qVlanIndex", guage, keyAccess},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "dot1qVlanStaticName", displaystr, readwrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "dot1qVlanStaticEgressPorts", octetstr, readwrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.3", "dot1qVlanForbiddenEgressPorts", octetstr, readwrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.4", "dot1qVlanStaticUntaggedPorts", octetstr, readwrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "dot1qVlanStaticRowStatus", integer, readwrite, &OptRowStatus},
    {VR("11.63.1.1.2.19.1.1.7"), "swL2VlanTaggedPorts", octetstr, readonly},
    {},
};

const VariableDefinition TrustHostVars[] = {
    {VR("12.1.2.10.1.1.1"), "swTrustHostIndex", integer, keyAccess},
    {VR("12.1.2.10.1.1.2"), "swTrustHostIpAddr", ipaddress, readwrite},
    {VR("12.1.2.10.1.1.3"), "swTrustHostRowStatus", integer, readwrite, &OptActiveCreateDestroy},
    {VR("12.1.2.10.1.1.4"), "swTrustHostIpSubnetMask", ipaddress, readwrite},
    {},
};

const VariableDefinition SmtpControlVars[] = {
    {VR("12.29.1.1"), "swSmtpStatus", integer, readwrite, &OptDisabledEnabled},
    {VR("12.29.1.2"), "swSmtpServerAddr", ipaddress, readwrite},
    {VR("12.29.1.3"), "swSmtpServerPort[0-65535]", integer, readwrite},
    {VR("12.29.1.4"), "swSmtpSelfMailAddr", displaystr, readwrite},
    {VR("12.29.1.5"), "swSmtpTestMsgSubject", displaystr, readwrite},
    {VR("12.29.1.6"), "swSmtpTestMsgContent", displaystr, readwrite},
    {VR("12.29.1.7"), "swSmtpSendTestMessage", integer, readwrite, &SendTest},
    {},
};

const VariableDefinition DhcpRelayControlVars[] = {
    {VR("12.42.3.1.1.1"), "swDHCPRelayCtrlInterfaceName", displaystr, keyAccess},
    {VR("12.42.3.1.1.2"), "swDHCPRelayCtrlServer", ipaddress, keyAccess},
    {VR("12.42.3.1.1.3"), "swDHCPRelayCtrlState", integer, readwrite, &OptRowStatus},
    {},
};

const VariableDefinition IgmpRouterPortVars[] = {
    {VR("11.63.1.1.2.7.6.1.1"), "swL2IGMPRouterPortVlanid", integer, keyAccess},
    {VR("11.63.1.1.2.7.6.1.2"), "swL2IGMPRouterPortVlanName", displaystr, readonly},
    {VR("11.63.1.1.2.7.6.1.3"), "swL2IGMPRouterPortStaticPortList", bitstr, readwrite},
    {VR("11.63.1.1.2.7.6.1.4"), "swL2IGMPRouterPortDynamicPortList", bitstr, readonly},
    {},
};

const VariableDefinition GuestVlanVars[] = {
    {VR("12.30.1.1"), "swGuestVlanName", displaystr, readwrite},
    {VR("12.30.1.2"), "swGuestVlanPort", bitstr, readwrite},
    {VR("12.30.1.3"), "swGuestVlanDelState", integer, readwrite, &NoneStart},
    {},
};

const VariableDefinition LogSaveVars[] = {
    {VR("12.12.3.1"), "swSysLogSaveMethod", integer, readwrite, &LogSaveMethod},
    {VR("12.12.3.2"), "swSysLogSaveTimeInterval(1-65535)", integer, readwrite},
    {},
};

const VariableDefinition SummerTimeVars[] = {
    {VR("12.10.12.1"), "swSummerTimeStatus", integer, readwrite, &SummerTimeStatus},
    {VR("12.10.12.2"), "swSummerTimeOffset", integer, readwrite, &SummerTimeOffset},
    {VR("12.10.12.3"), "swRepeatSummerTimeStart", octetstr, readwrite},
    {VR("12.10.12.4"), "swRepeatSummerTimeEnd", octetstr, readwrite},
    {VR("12.10.12.5"), "swAnnualSummerTimeStart", octetstr, readwrite},
    {VR("12.10.12.6"), "swAnnualSummerTimeEnd", octetstr, readwrite},
    {},
};

const NamedVariableTable SimTables[] = {
    {"FrontPanelVars", FrontPanelVars},
    {"Dot1dStpVars", Dot1dStpVars},
    {"Dot1dStpPortVars", Dot1dStpPortVars},
    {"Dot1dTpFdbVars", Dot1dTpFdbVars},
    {"Dot1qTpFdbVars", Dot1qTpFdbVars},
    {"Dot1qStaticUnicastVars", Dot1qStaticUnicastVars},
    {"Dot1qStaticMulticastVars", Dot1qStaticMulticastVars},
    {"Dot1qVlanCurrentVars", Dot1qVlanCurrentVars},
    {"Dot1qVlanStaticVars", Dot1qVlanStaticVars},
    {"TrustHostVars", TrustHostVars},
    {"SmtpControlVars", SmtpControlVars},
    {"DhcpRelayControlVars", DhcpRelayControlVars},
    {"IgmpRouterPortVars", IgmpRouterPortVars},
    {"GuestVlanVars", GuestVlanVars},
    {"LogSaveVars", LogSaveVars},
    {"SummerTimeVars", SummerTimeVars},
};

// -------------------------------------------------------------- table shapes

constexpr const char *Ports = "1-10";
constexpr Shape S = Shape::Scalars;
constexpr Shape T = Shape::Table;

const TableShape Shapes[] = {
    // simulator tables
    {"FrontPanelVars", S},
    {"Dot1dStpVars", S},
    {"Dot1dStpPortVars", T, 1, Ports},
    {"Dot1dTpFdbVars", T, 1},
    {"Dot1qTpFdbVars", T, 2},
    {"Dot1qStaticUnicastVars", T, 3, "1|00005E005361|0", true, 4, 2},
    {"Dot1qStaticMulticastVars", T, 3, "1|01005E000101|0", true, 5, 2},
    {"Dot1qVlanCurrentVars", T, 2, "0|1;0|10;0|20"},
    {"Dot1qVlanStaticVars", T, 1, "1;10;20"},
    {"TrustHostVars", T, 1, "1"},
    {"SmtpControlVars", S},
    {"DhcpRelayControlVars", T, 2, "System|192.0.2.67"},
    {"IgmpRouterPortVars", T, 1, "1;10;20"},
    {"GuestVlanVars", S},
    {"LogSaveVars", S},
    {"SummerTimeVars", S},
    // system and device management
    {"BasicInfo1Vars", S},
    {"MIBCapabilities1Vars", T, 1, "1-6"},
    {"CPUUtilization1Vars", S},
    {"PortUtilization1Vars", T, 1, Ports},
    {"IPConfig1Vars", S},
    {"FDBClearAllState1Vars", S},
    {"ARPClearAllState1Vars", S},
    {"TrustHostDelAllState1Vars", S},
    {"InformationVars", S},
    {"SystemTimeVars", S},
    {"SNTP1Vars", S},
    {"SingleIPInformation1Vars", S},
    {"SingleIPControl1Vars", S},
    {"SingleIPMSTable1Vars", T, 1, "1-2"},
    {"SingleIPCasTable1Vars", T, 1, "1-3"},
    {"SingleIPGroupTable1Vars", T, 1, "00005E005310"},
    {"SingleIPNeighborTable1Vars", T, 2, "3|00005E005311;5|00005E005312"},
    {"DeviceControl1Vars", S},
    {"BasicConfigure1Vars", T, 1, "1-2"},
    {"ConsoleMode1Vars", S},
    {"SMTPInformation1Vars", S},
    {"SMTPMailReceiverTable1Vars", T, 1, "1"},
    {"SyslogControl1Vars", S},
    {"SyslogEntry1Vars", T, 1, "1-2"},
    {"PortList1Vars", T, 1, "1-3"},
    {"AggregatorTable1Vars", T, 1, "1-3"},
    {"AggregationPortTable1Vars", T, 1, Ports},
    {"CableDiagnosticsInformation1Vars", T, 1, Ports},
    {"SaveChanges1Vars", S},
    {"Reset2Vars", S},
    // access control and IP-MAC binding
    {"ACLControl1Vars", S},
    {"CPUACLEthernetTableVars", T, 1, "1-2"},
    {"CPUACLEthernetRuleTableVars", T, 2, "1|1;1|2;2|1"},
    {"CPUACLIPTableVars", T, 1, "1-2"},
    {"CPUACLIPRuleTableVars", T, 2, "1|1;2|1"},
    {"CPUACLPacketControlMaskTableVars", T, 1, "1"},
    {"CPUACLPacketControlRuleTableVars", T, 2, "1|1"},
    {"IPMACBindingPortManagent1Vars", S},
    {"IPMACBindingPortTable1Vars", T, 1, Ports},
    {"IPMACBindingTable1Vars", T, 1, "192.0.2.21;192.0.2.22"},
    {"IPMACBindingBlockedTable1Vars", T, 2, "1|00005E005321"},
    // bridge, VLAN, RMON and advanced configuration
    {"Information1Vars", S},
    {"PortTable1Vars", T, 1, Ports},
    {"STPManagement1Vars", S},
    {"STPPortInformation1Vars", T, 1, Ports},
    {"BasicConfigure2Vars", S},
    {"BasicConfigureVars", S},
    {"RMONState1Vars", S},
    {"QOSMechanism1Vars", S},
    {"IngrPortBwControl1Vars", T, 1, Ports},
    {"EgressPortBwControl1Vars", T, 1, "0-3"},
    {"N8021pUserPriorityEntry1Vars", T, 1, "0-7"},
    {"N8021pDefaultPriorityEntry1Vars", T, 1, Ports},
    {"TrunkInformation1Vars", S},
    {"PortTrunk1Vars", T, 1, "1"},
    {"LACPPortEntry1Vars", T, 1, Ports},
    {"TrunkVLANTable1Vars", T, 1, Ports},
    {"PortMirror1Vars", S},
    {"PortInformation1Vars", T, 1, Ports},
    {"PortControl1Vars", T, 1, Ports},
    {"TrafficSegment1Vars", T, 1, Ports},
    {"PortErrorTable1Vars", T, 1, Ports},
    {"PortLockManagement1Vars", T, 1, Ports},
    {"PacketStormControl2Vars", S},
    {"PacketStorm1Vars", T, 1, Ports},
    {"LoopDetectionControl1Vars", S},
    {"LoopDetectionPortManagement1Vars", T, 1, Ports},
    {"IGMPInformation1Vars", S},
    {"IGMPControlTable1Vars", T, 1, "1;10;20"},
    {"IGMPQuery1Vars", T, 1, "1;10;20"},
    {"IGMPTable1Vars", T, 2, "1|224.0.1.1;10|239.1.1.1"},
    {"IGMPAccessAuthenticationTable1Vars", T, 1, Ports},
    {"COSPriorityTable1Vars", T, 1, Ports},
    {"COSPortPRITable1Vars", T, 1, Ports},
    {"COSMACBasePRITable1Vars", T, 1, "00005E005341"},
    {"COSTOSPRITable1Vars", T, 1, "0-7"},
    {"CoSDSCPPRITable1Vars", T, 1, "0-63"},
    {"DHCPRelayConfiguration1Vars", S},
    {"DHCPRelayOption821Vars", S},
    {"DHCPRelayOption601Vars", S},
    {"DHCPRelayOption60DefaultTable1Vars", T, 1, "192.0.2.51"},
    {"DHCPRelayOption60Table1Vars", T, 2, "vendorA|192.0.2.52"},
    {"DHCPRelayOption611Vars", S},
    {"DHCPRelayOption61Table1Vars", T, 2, "string|client1"},
    // security management
    {"AuthenticationModeSetting1Vars", S},
    {"Configuration2Vars", S},
    {"PAESystemConfiguration1Vars", T, 1, Ports},
    {"ConfigureAuthen1Vars", T, 1, Ports},
    {"AuthenticationStatsInfo1Vars", T, 1, Ports},
    {"AuthenticationDiagnostics1Vars", T, 1, Ports},
    {"AuthenticationSessionTable1Vars", T, 1, Ports},
    {"FowardEAPOLPDU1Vars", S},
    {"FowardEAPOLPDUOnPort1Vars", T, 1, Ports},
    {"RadiusServerTable1Vars", T, 1, "1-3"},
    {"AuthenticationInformation1Vars", S},
    {"AuthenticationTable1Vars", T, 1, "1-2"},
    {"BasicInformation1Vars", S},
    {"ServerTable1Vars", T, 1, "1-2"},
    {"MACAuthStateTableVars", T, 2, "00005E005331|2;00005E005332|5"},
    {"MACAuthStatsTableVars", T, 2, "00005E005331|2;00005E005332|5"},
    {"MACAuthDiagTableVars", T, 2, "00005E005331|2;00005E005332|5"},
    {"MACAuthSessionStatsTableVars", T, 2, "00005E005331|2;00005E005332|5"},
    {"SSHManagement1Vars", S},
    {"AlgorithmControl1Vars", S},
    {"AuthenticationMethod1Vars", S},
    {"SSHUserManagement1Vars", T, 1, "admin;operator"},
    // SNMPv3 administration; net-snmp's own modules serve what they know
    {"snmpEngine1Vars", S},
    {"MessageProcessingandDispatching1Vars", S},
    {"TargetObjectsVars", S},
    {"TargetAddrTableVars", T, 1},
    {"TargetParamsTableVars", T, 1},
    {"StatisticsVars", S},
    {"UserTableVars", T, 2},
    {"SecurityGroupTableVars", T, 2},
    {"AccessTableVars", T, 4},
    {"ViewMIBTreeTableVars", T, 2},
    {"NotifyTableVars", T, 1},
    {"NotifyFilterProfileTableVars", T, 1},
    {"NotifyFilterEntryTableVars", T, 2},
    {"SNMPCommunityTableVars", T, 1},
    {"TargetAddressTableVars", T, 1},
};

const Hole HoleList[] = {
    // the fibre port has no copper pairs
    {"CableDiagnosticsInformation1Vars", 3, "10"},
    {"CableDiagnosticsInformation1Vars", 4, "10"},
    {"CableDiagnosticsInformation1Vars", 5, "10"},
    {"CableDiagnosticsInformation1Vars", 6, "10"},
    {"CableDiagnosticsInformation1Vars", 7, "10"},
    {"CableDiagnosticsInformation1Vars", 8, "10"},
    {"CableDiagnosticsInformation1Vars", 9, "10"},
    {"CableDiagnosticsInformation1Vars", 10, "10"},
    // no router learned on VLAN 20
    {"IgmpRouterPortVars", 3, "20"},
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
    {"1.3.6.1.2.1.17.2.16", "rstp"},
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
    {"1.3.6.1.2.1.17.2.19.1.4", "auto"},
    {"1.3.6.1.2.1.17.6.1.1.2", "true"},
    {"1.3.6.1.2.1.17.7.1.1.1", "1"},
    {"1.3.6.1.2.1.17.7.1.1.2", "4094"},
    {"1.3.6.1.2.1.17.7.1.1.3", "256"},
    {"1.3.6.1.2.1.17.7.1.1.4", "3"},
    {"1.3.6.1.2.1.17.7.1.1.5", "disabled"},
    // VLANs 1 (all ports), 10 (ports 3, 4) and 20 (ports 5, 6), port 10 tagged in both
    {"1.3.6.1.2.1.17.7.1.4.3.1.1.1", "default"},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1.10", "sales"},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1.20", "lab"},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2.1", "FFC00000"},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2.10", "30400000"},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2.20", "0C400000"},
    {"1.3.6.1.2.1.17.7.1.4.3.1.3", "00000000"},
    {"1.3.6.1.2.1.17.7.1.4.3.1.4.1", "FFC00000"},
    {"1.3.6.1.2.1.17.7.1.4.3.1.4.10", "30000000"},
    {"1.3.6.1.2.1.17.7.1.4.3.1.4.20", "0C000000"},
    {VR("11.63.1.1.2.19.1.1.7"), "00400000"},
    {VR("11.63.1.1.2.19.1.1.7.1"), "00000000"},
    {"1.3.6.1.2.1.17.7.1.4.2.1.3.0.1", "1"},
    {"1.3.6.1.2.1.17.7.1.4.2.1.3.0.10", "10"},
    {"1.3.6.1.2.1.17.7.1.4.2.1.3.0.20", "20"},
    {"1.3.6.1.2.1.17.7.1.4.2.1.4.0.1", "FFC00000"},
    {"1.3.6.1.2.1.17.7.1.4.2.1.4.0.10", "30400000"},
    {"1.3.6.1.2.1.17.7.1.4.2.1.4.0.20", "0C400000"},
    {"1.3.6.1.2.1.17.7.1.4.2.1.5.0.1", "FFC00000"},
    {"1.3.6.1.2.1.17.7.1.4.2.1.5.0.10", "30000000"},
    {"1.3.6.1.2.1.17.7.1.4.2.1.5.0.20", "0C000000"},
    {"1.3.6.1.2.1.17.7.1.4.2.1.6", "permanent"},
    {"1.3.6.1.2.1.17.7.1.3.1.1.3", "20000000"},
    {"1.3.6.1.2.1.17.7.1.3.1.1.4", "permanent"},
    {"1.3.6.1.2.1.17.7.1.3.2.1.3", "F0000000"},
    {"1.3.6.1.2.1.17.7.1.3.2.1.4", "00000000"},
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
    {VR("11.63.1.1.2.7.6.1.2.1"), "default"},
    {VR("11.63.1.1.2.7.6.1.2.10"), "sales"},
    {VR("11.63.1.1.2.7.6.1.2.20"), "lab"},
    {VR("11.63.1.1.2.7.6.1.4"), "00400000"},
    {VR("12.30.1.1"), "guest"},
    {VR("12.12.3.1"), "on-demand"},
    {VR("12.12.3.2"), "30"},
    {VR("12.10.12.2"), "60"},
    {VR("12.10.12.3"), "020001030200"}, // 2nd Sun of Mar, 02:00
    {VR("12.10.12.4"), "0100010B0200"}, // 1st Sun of Nov, 02:00
    {VR("12.10.12.5"), "01030200"},     // 1 Mar, 02:00
    {VR("12.10.12.6"), "010B0200"},     // 1 Nov, 02:00
};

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

const SpeedModes Speeds[] = {{2, 5, 10}, {6, 9, 100}, {10, 13, 1000}};

const PortChoice Port9Choices[] = {
    {"gigabit", 2, 11}, // link-pass, full-1Gigabps-none
    {"fast", 2, 7},     // link-pass, full-100Mbps-none
    {"down", 3, 7},     // link-fail
};

const FrontPanelLayout Panel{
    VR("11.63.1.1.2.1.1.5"), VR("11.63.1.1.2.2.1.1.4"), 2, VR("11.63.1.1.2.2.1.1.5"), Speeds, 10, 22, Leds, 9,
    Port9Choices,
};

const ForwardingTables Fdb{"1.3.6.1.2.1.17.4.3.1", "1.3.6.1.2.1.17.7.1.2.2.1", 2, 3, 3};

} // namespace

std::span<const NamedVariableTable> SimulatorTables() { return SimTables; }
std::span<const TableShape> TableShapes() { return Shapes; }
std::span<const Hole> Holes() { return HoleList; }
std::span<const InitialValue> InitialValues() { return Values; }
const FrontPanelLayout &FrontPanel() { return Panel; }
const ForwardingTables &Forwarding() { return Fdb; }

} // namespace qsr::sim
