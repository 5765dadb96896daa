#include "catalog/tables/VariableTables.h"

#include "catalog/tables/SystemTables.h"
#include "catalog/tables/AccessControlTables.h"
#include "catalog/tables/BridgeTables.h"
#include "catalog/tables/SecurityTables.h"
#include "catalog/tables/Snmpv3Tables.h"

namespace qsr {

namespace {

#define QSR_TABLE(table) {#table, table}

const NamedVariableTable Tables[] = {
    // "Configuration"
    QSR_TABLE(BasicInfo1Vars),
    QSR_TABLE(MIBCapabilities1Vars),
    QSR_TABLE(CPUUtilization1Vars),
    QSR_TABLE(PortUtilization1Vars),
    QSR_TABLE(IPConfig1Vars),
    QSR_TABLE(FDBClearAllState1Vars),
    QSR_TABLE(ARPClearAllState1Vars),
    QSR_TABLE(TrustHostDelAllState1Vars),
    QSR_TABLE(InformationVars),
    QSR_TABLE(SystemTimeVars),
    QSR_TABLE(SNTP1Vars),
    QSR_TABLE(SingleIPInformation1Vars),
    QSR_TABLE(SingleIPControl1Vars),
    QSR_TABLE(SingleIPMSTable1Vars),
    QSR_TABLE(SingleIPCasTable1Vars),
    QSR_TABLE(SingleIPGroupTable1Vars),
    QSR_TABLE(SingleIPNeighborTable1Vars),
    QSR_TABLE(DeviceControl1Vars),
    QSR_TABLE(BasicConfigure1Vars),
    QSR_TABLE(ConsoleMode1Vars),
    QSR_TABLE(SMTPInformation1Vars),
    QSR_TABLE(SMTPMailReceiverTable1Vars),
    QSR_TABLE(ACLControl1Vars),
    QSR_TABLE(CPUACLEthernetTableVars),
    QSR_TABLE(CPUACLEthernetRuleTableVars),
    QSR_TABLE(CPUACLIPTableVars),
    QSR_TABLE(CPUACLIPRuleTableVars),
    QSR_TABLE(CPUACLPacketControlMaskTableVars),
    QSR_TABLE(CPUACLPacketControlRuleTableVars),
    QSR_TABLE(IPMACBindingPortManagent1Vars),
    QSR_TABLE(IPMACBindingPortTable1Vars),
    QSR_TABLE(IPMACBindingTable1Vars),
    QSR_TABLE(IPMACBindingBlockedTable1Vars),
    QSR_TABLE(SyslogControl1Vars),
    QSR_TABLE(SyslogEntry1Vars),
    QSR_TABLE(PortList1Vars),
    QSR_TABLE(AggregatorTable1Vars),
    QSR_TABLE(AggregationPortTable1Vars),
    QSR_TABLE(CableDiagnosticsInformation1Vars),
    QSR_TABLE(SaveChanges1Vars),
    QSR_TABLE(Reset2Vars),
    // "Bridge"
    QSR_TABLE(Information1Vars),
    QSR_TABLE(PortTable1Vars),
    QSR_TABLE(STPManagement1Vars),
    QSR_TABLE(STPPortInformation1Vars),
    // "VLAN"
    QSR_TABLE(BasicConfigure2Vars),
    QSR_TABLE(BasicConfigureVars),
    // "RMON"
    QSR_TABLE(RMONState1Vars),
    // "Security Management"
    QSR_TABLE(AuthenticationModeSetting1Vars),
    QSR_TABLE(Configuration2Vars),
    QSR_TABLE(PAESystemConfiguration1Vars),
    QSR_TABLE(ConfigureAuthen1Vars),
    QSR_TABLE(AuthenticationStatsInfo1Vars),
    QSR_TABLE(AuthenticationDiagnostics1Vars),
    QSR_TABLE(AuthenticationSessionTable1Vars),
    QSR_TABLE(FowardEAPOLPDU1Vars),
    QSR_TABLE(FowardEAPOLPDUOnPort1Vars),
    QSR_TABLE(RadiusServerTable1Vars),
    QSR_TABLE(AuthenticationInformation1Vars),
    QSR_TABLE(AuthenticationTable1Vars),
    QSR_TABLE(BasicInformation1Vars),
    QSR_TABLE(ServerTable1Vars),
    QSR_TABLE(MACAuthStateTableVars),
    QSR_TABLE(MACAuthStatsTableVars),
    QSR_TABLE(MACAuthDiagTableVars),
    QSR_TABLE(MACAuthSessionStatsTableVars),
    QSR_TABLE(SSHManagement1Vars),
    QSR_TABLE(AlgorithmControl1Vars),
    QSR_TABLE(AuthenticationMethod1Vars),
    QSR_TABLE(SSHUserManagement1Vars),
    // "SNMP V3"
    QSR_TABLE(snmpEngine1Vars),
    QSR_TABLE(MessageProcessingandDispatching1Vars),
    QSR_TABLE(TargetObjectsVars),
    QSR_TABLE(TargetAddrTableVars),
    QSR_TABLE(TargetParamsTableVars),
    QSR_TABLE(StatisticsVars),
    QSR_TABLE(UserTableVars),
    QSR_TABLE(SecurityGroupTableVars),
    QSR_TABLE(AccessTableVars),
    QSR_TABLE(ViewMIBTreeTableVars),
    QSR_TABLE(NotifyTableVars),
    QSR_TABLE(NotifyFilterProfileTableVars),
    QSR_TABLE(NotifyFilterEntryTableVars),
    QSR_TABLE(SNMPCommunityTableVars),
    QSR_TABLE(TargetAddressTableVars),
    // "Advanced Configuration"
    QSR_TABLE(QOSMechanism1Vars),
    QSR_TABLE(IngrPortBwControl1Vars),
    QSR_TABLE(EgressPortBwControl1Vars),
    QSR_TABLE(N8021pUserPriorityEntry1Vars),
    QSR_TABLE(N8021pDefaultPriorityEntry1Vars),
    QSR_TABLE(TrunkInformation1Vars),
    QSR_TABLE(PortTrunk1Vars),
    QSR_TABLE(LACPPortEntry1Vars),
    QSR_TABLE(TrunkVLANTable1Vars),
    QSR_TABLE(PortMirror1Vars),
    QSR_TABLE(PortInformation1Vars),
    QSR_TABLE(PortControl1Vars),
    QSR_TABLE(TrafficSegment1Vars),
    QSR_TABLE(PortErrorTable1Vars),
    QSR_TABLE(PortLockManagement1Vars),
    QSR_TABLE(PacketStormControl2Vars),
    QSR_TABLE(PacketStorm1Vars),
    QSR_TABLE(LoopDetectionControl1Vars),
    QSR_TABLE(LoopDetectionPortManagement1Vars),
    QSR_TABLE(IGMPInformation1Vars),
    QSR_TABLE(IGMPControlTable1Vars),
    QSR_TABLE(IGMPQuery1Vars),
    QSR_TABLE(IGMPTable1Vars),
    QSR_TABLE(IGMPAccessAuthenticationTable1Vars),
    QSR_TABLE(COSPriorityTable1Vars),
    QSR_TABLE(COSPortPRITable1Vars),
    QSR_TABLE(COSMACBasePRITable1Vars),
    QSR_TABLE(COSTOSPRITable1Vars),
    QSR_TABLE(CoSDSCPPRITable1Vars),
    QSR_TABLE(DHCPRelayConfiguration1Vars),
    QSR_TABLE(DHCPRelayOption821Vars),
    QSR_TABLE(DHCPRelayOption601Vars),
    QSR_TABLE(DHCPRelayOption60DefaultTable1Vars),
    QSR_TABLE(DHCPRelayOption60Table1Vars),
    QSR_TABLE(DHCPRelayOption611Vars),
    QSR_TABLE(DHCPRelayOption61Table1Vars),
};

#undef QSR_TABLE

} // namespace

std::span<const NamedVariableTable> AllVariableTables()
{
    return Tables;
}

const VariableDefinition *FindVariableTable(std::string_view name)
{
    for (const NamedVariableTable &t : AllVariableTables())
        if (name == t.name)
            return t.definitions;
    return nullptr;
}

} // namespace qsr
