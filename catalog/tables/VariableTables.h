#pragma once

#include "snmp/VariableDefinition.h"

#include <span>
#include <string_view>

namespace qsr {

// Every variable table, once: X(table, keyCount), in menu order. The key count
// is the number of index columns at the start of the table's definitions, 0
// for a table of scalars. Each table is defined in the file of its menu
// (SystemTables.cpp, BridgeTables.cpp, ...; the dedicated windows' tables in
// DedicatedTables.cpp, the standard-MIB views' in StandardMibTables.cpp); this
// list declares and registers it.
#define QSR_VARIABLE_TABLES(X) \
    /* "Configuration" */ \
    X(BasicInfo1Vars, 0) \
    X(MIBCapabilities1Vars, 1) \
    X(CPUUtilization1Vars, 0) \
    X(PortUtilization1Vars, 1) \
    X(IPConfig1Vars, 0) \
    X(FDBClearAllState1Vars, 0) \
    X(ARPClearAllState1Vars, 0) \
    X(TrustHostDelAllState1Vars, 0) \
    X(TrustHostVars, 1) \
    X(InformationVars, 0) \
    X(SystemTimeVars, 0) \
    X(SNTP1Vars, 0) \
    X(SummerTimeVars, 0) \
    X(SingleIPInformation1Vars, 0) \
    X(SingleIPControl1Vars, 0) \
    X(SingleIPMSTable1Vars, 1) \
    X(SingleIPCasTable1Vars, 1) \
    X(SingleIPGroupTable1Vars, 1) \
    X(SingleIPNeighborTable1Vars, 2) \
    X(DeviceControl1Vars, 0) \
    X(BasicConfigure1Vars, 1) \
    X(ConsoleMode1Vars, 0) \
    X(SmtpControlVars, 0) \
    X(SMTPInformation1Vars, 0) \
    X(SMTPMailReceiverTable1Vars, 1) \
    X(ACLControl1Vars, 0) \
    X(CPUACLEthernetTableVars, 1) \
    X(CPUACLEthernetRuleTableVars, 2) \
    X(CPUACLIPTableVars, 1) \
    X(CPUACLIPRuleTableVars, 2) \
    X(CPUACLPacketControlMaskTableVars, 1) \
    X(CPUACLPacketControlRuleTableVars, 2) \
    X(IPMACBindingPortManagent1Vars, 0) \
    X(IPMACBindingPortTable1Vars, 1) \
    X(IPMACBindingTable1Vars, 1) \
    X(IPMACBindingBlockedTable1Vars, 2) \
    X(SyslogControl1Vars, 0) \
    X(SyslogEntry1Vars, 1) \
    X(LogSaveControlVars, 0) \
    X(PortList1Vars, 1) \
    X(AggregatorTable1Vars, 1) \
    X(AggregationPortTable1Vars, 1) \
    X(CableDiagnosticsInformation1Vars, 1) \
    X(SaveChanges1Vars, 0) \
    X(Reset2Vars, 0) \
    /* "Bridge" */ \
    X(Information1Vars, 0) \
    X(PortTable1Vars, 1) \
    X(StpInfoVars, 0) \
    X(StpPortVars, 1) \
    X(STPManagement1Vars, 0) \
    X(STPPortInformation1Vars, 1) \
    X(ForwardingTableVars, 1) \
    /* "VLAN" */ \
    X(BasicConfigure2Vars, 0) \
    X(BasicConfigureVars, 0) \
    X(VlanStaticVars, 1) \
    X(VlanIndexVars, 0) \
    X(VlanCurrentVars, 2) \
    X(VlanNumDeletesVars, 0) \
    X(UnicastFilterVars, 3) \
    X(MulticastFilterVars, 3) \
    /* "RMON" */ \
    X(RMONState1Vars, 0) \
    /* "Security Management" */ \
    X(AuthenticationModeSetting1Vars, 0) \
    X(Configuration2Vars, 0) \
    X(PAESystemConfiguration1Vars, 1) \
    X(ConfigureAuthen1Vars, 1) \
    X(AuthenticationStatsInfo1Vars, 1) \
    X(AuthenticationDiagnostics1Vars, 1) \
    X(AuthenticationSessionTable1Vars, 1) \
    X(FowardEAPOLPDU1Vars, 0) \
    X(FowardEAPOLPDUOnPort1Vars, 1) \
    X(RadiusServerTable1Vars, 1) \
    X(AuthenticationInformation1Vars, 0) \
    X(AuthenticationTable1Vars, 1) \
    X(BasicInformation1Vars, 0) \
    X(ServerTable1Vars, 1) \
    X(MACAuthStateTableVars, 2) \
    X(MACAuthStatsTableVars, 2) \
    X(MACAuthDiagTableVars, 2) \
    X(MACAuthSessionStatsTableVars, 2) \
    X(SSHManagement1Vars, 0) \
    X(AlgorithmControl1Vars, 0) \
    X(AuthenticationMethod1Vars, 0) \
    X(SSHUserManagement1Vars, 1) \
    X(GuestVlanVars, 0) \
    X(GuestVlanNameVars, 0) \
    X(GuestVlanDeleteVars, 0) \
    /* "SNMP V3" */ \
    X(snmpEngine1Vars, 0) \
    X(MessageProcessingandDispatching1Vars, 0) \
    X(TargetObjectsVars, 0) \
    X(TargetAddrTableVars, 1) \
    X(TargetParamsTableVars, 1) \
    X(StatisticsVars, 0) \
    X(UserTableVars, 2) \
    X(SecurityGroupTableVars, 2) \
    X(AccessTableVars, 4) \
    X(ViewMIBTreeTableVars, 2) \
    X(NotifyTableVars, 1) \
    X(NotifyFilterProfileTableVars, 1) \
    X(NotifyFilterEntryTableVars, 2) \
    X(SNMPCommunityTableVars, 1) \
    X(TargetAddressTableVars, 1) \
    /* "Advanced Configuration" */ \
    X(QOSMechanism1Vars, 0) \
    X(IngrPortBwControl1Vars, 1) \
    X(EgressPortBwControl1Vars, 1) \
    X(N8021pUserPriorityEntry1Vars, 1) \
    X(N8021pDefaultPriorityEntry1Vars, 1) \
    X(TrunkInformation1Vars, 0) \
    X(PortTrunk1Vars, 1) \
    X(LACPPortEntry1Vars, 1) \
    X(TrunkVLANTable1Vars, 1) \
    X(PortMirror1Vars, 0) \
    X(PortInformation1Vars, 1) \
    X(PortControl1Vars, 1) \
    X(TrafficSegment1Vars, 1) \
    X(PortErrorTable1Vars, 1) \
    X(PortLockManagement1Vars, 1) \
    X(PacketStormControl2Vars, 0) \
    X(PacketStorm1Vars, 1) \
    X(LoopDetectionControl1Vars, 0) \
    X(LoopDetectionPortManagement1Vars, 1) \
    X(IGMPInformation1Vars, 0) \
    X(IGMPControlTable1Vars, 1) \
    X(IGMPQuery1Vars, 1) \
    X(IGMPTable1Vars, 2) \
    X(IgmpRouterPortVars, 1) \
    X(IGMPAccessAuthenticationTable1Vars, 1) \
    X(COSPriorityTable1Vars, 1) \
    X(COSPortPRITable1Vars, 1) \
    X(COSMACBasePRITable1Vars, 1) \
    X(COSTOSPRITable1Vars, 1) \
    X(CoSDSCPPRITable1Vars, 1) \
    X(DHCPRelayConfiguration1Vars, 0) \
    X(DhcpRelayControlVars, 2) \
    X(DHCPRelayOption821Vars, 0) \
    X(DHCPRelayOption601Vars, 0) \
    X(DHCPRelayOption60DefaultTable1Vars, 1) \
    X(DHCPRelayOption60Table1Vars, 2) \
    X(DHCPRelayOption611Vars, 0) \
    X(DHCPRelayOption61Table1Vars, 2) \
    /* the built-in views of the sibling-program entries (standard MIBs) */ \
    X(Information3Vars, 0) \
    X(IfTable1Vars, 1) \
    X(IFCounter1Vars, 1) \
    X(IPCounters1Vars, 0) \
    X(IPRouting1Vars, 1) \
    X(IPAddressTable1Vars, 1) \
    X(ICMPCounters1Vars, 0) \
    X(UDPCounters1Vars, 0) \
    X(UdpListenersVars, 2) \
    X(SNMPCounters1Vars, 0) \
    X(GeneralTable1Vars, 0) \
    X(IFXTable1Vars, 1) \
    X(dot3Statistics1Vars, 1) \
    X(PortCounters1Vars, 1) \
    X(PortPriorityVars, 1) \
    X(UserPriorityRegenVars, 2) \
    X(TrafficClassVars, 2) \
    X(PortCapbility1Vars, 1) \
    X(FilteringDatabaseVars, 1) \
    X(Statistics1Vars, 1) \
    X(HistoryControlVars, 1) \
    X(EtherHistoryVars, 2) \
    X(AlarmTableVars, 1) \
    X(EventTableVars, 1) \
    /* outside the menu: the main window and the front panel */ \
    X(ModuleTypeVars, 0) \
    X(FrontPanelLedVars, 0) \
    /* outside the console: the switch list's test and find */ \
    X(SwitchIdentityVars, 0)

// A variable table under its program name, e.g. "SyslogEntry1Vars".
struct VariableTable {
    const char *name;
    const VariableDefinition *definitions; // ended by the terminator record
    int keyCount;                          // index columns; 0 for scalars
};

#define QSR_DECLARE_VARIABLE_TABLE(table, keys) extern const VariableDefinition table[];
QSR_VARIABLE_TABLES(QSR_DECLARE_VARIABLE_TABLE)
#undef QSR_DECLARE_VARIABLE_TABLE

// The registry entry of each table under the table's name: tables::SyslogEntry1Vars.
namespace tables {
#define QSR_VARIABLE_TABLE_ENTRY(table, keys) inline constexpr VariableTable table{#table, ::qsr::table, keys};
QSR_VARIABLE_TABLES(QSR_VARIABLE_TABLE_ENTRY)
#undef QSR_VARIABLE_TABLE_ENTRY
} // namespace tables

// Every variable table of the console, in menu order.
std::span<const VariableTable> AllVariableTables();
// The definitions of the table of that name, or null.
const VariableDefinition *FindVariableTable(std::string_view name);

} // namespace qsr
