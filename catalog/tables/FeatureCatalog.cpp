#include "catalog/tables/FeatureCatalog.h"

#include "catalog/tables/AccessControlTables.h"
#include "catalog/tables/BridgeTables.h"
#include "catalog/tables/SecurityTables.h"
#include "catalog/tables/Snmpv3Tables.h"
#include "catalog/tables/SystemTables.h"

namespace qsr {

namespace {

using enum EntryKind;
using enum CaptionKind;

// A variable table with its program name; QSR_VARS writes the name once.
struct NamedVars {
    const char *name;
    const VariableDefinition *variables;
};
#define QSR_VARS(table) NamedVars{#table, table}

constexpr CatalogPage EditorPage(NamedVars vars, int editorWidth = 0)
{
    return {.tableName = vars.name, .variables = vars.variables, .editorWidth = editorWidth};
}

constexpr CatalogPage TablePage(NamedVars vars, uint8_t listKind, int keyCount)
{
    return {.table = true, .tableName = vars.name, .variables = vars.variables, .listKind = listKind,
            .keyCount = keyCount};
}

// A table page whose row-status variable `statusVar` creates rows with
// "createAndGo" and deletes them with "destroy".
constexpr CatalogPage RowTablePage(NamedVars vars, uint8_t listKind, int keyCount, int statusVar)
{
    CatalogPage page = TablePage(vars, listKind, keyCount);
    page.statusVar = statusVar;
    page.addStatus = "createAndGo";
    page.deleteStatus = "destroy";
    return page;
}

// A page of a tabbed window.
constexpr CatalogPage Tab(const char *caption, CatalogPage page)
{
    page.tab = caption;
    return page;
}

constexpr CatalogEntry Entries[] = {
    // "Configuration"
    {.component = "BasicInfo1", .kind = Editor, .captionKind = Title, .caption = "Basic Information",
     .pages = {EditorPage(QSR_VARS(BasicInfo1Vars))}, .width = 500},
    {.component = "MIBCapabilities1", .kind = Table, .captionKind = Title, .caption = "MIB Capabilities",
     .pages = {TablePage(QSR_VARS(MIBCapabilities1Vars), MVT_FMV, 1)}, .height = 450},
    {.component = "CPUUtilization1", .kind = Editor, .captionKind = Title, .caption = "CPU Utilization",
     .pages = {EditorPage(QSR_VARS(CPUUtilization1Vars))}},
    {.component = "PortUtilization1", .kind = Table, .captionKind = Title, .caption = "Port Utilization",
     .pages = {TablePage(QSR_VARS(PortUtilization1Vars), MVT_FMV, 1)}, .height = 450},
    {.component = "IPConfig1", .kind = Editor, .captionKind = Title, .caption = "IP Configuration",
     .pages = {EditorPage(QSR_VARS(IPConfig1Vars))}, .special = EntrySpecial::GetIpFromRows},
    {.component = "FDBClearAllState1", .kind = Editor, .captionKind = Title, .caption = "FDB Clear All State",
     .pages = {EditorPage(QSR_VARS(FDBClearAllState1Vars))}},
    {.component = "ARPClearAllState1", .kind = Editor, .captionKind = Title, .caption = "ARP Clear All State",
     .pages = {EditorPage(QSR_VARS(ARPClearAllState1Vars))}},
    {.component = "TrustHostDelAllState1", .kind = Editor, .captionKind = Title,
     .caption = "Trust Host Delete All State", .pages = {EditorPage(QSR_VARS(TrustHostDelAllState1Vars))}},
    {.component = "TrustHostTable1", .kind = Dedicated, .captionKind = Prefix, .caption = "Trust Host Table : ",
     .windowClass = "THostTableForm", .owner = WindowOwner::MainWindow},
    {.component = "SystemTime1", .kind = Pages, .captionKind = Prefix, .caption = "System Time : ",
     .pages = {Tab("Information", EditorPage(QSR_VARS(InformationVars))),
               Tab("System Time", EditorPage(QSR_VARS(SystemTimeVars)))},
     .formats = {VarFormat{1, 3, "%i{n-779x839}"}}},
    {.component = "SNTP1", .kind = Editor, .captionKind = Prefix, .caption = "SNTP : ",
     .pages = {EditorPage(QSR_VARS(SNTP1Vars))}, .formats = {VarFormat{0, 4, "%i{n30x99999}"}}},
    {.component = "DaylightSavingTimeSummerTime1", .kind = Dedicated, .captionKind = Prefix,
     .caption = "Summer Time : ", .windowClass = "TSummerTimeForm", .owner = WindowOwner::Application},
    {.component = "SingleIPInformation1", .kind = Editor, .captionKind = Title, .caption = "Single IP Information",
     .pages = {EditorPage(QSR_VARS(SingleIPInformation1Vars))}},
    {.component = "SingleIPControl1", .kind = Editor, .captionKind = Title, .caption = "Single IP Control",
     .pages = {EditorPage(QSR_VARS(SingleIPControl1Vars))}},
    {.component = "SingleIPMSTable1", .kind = Table, .captionKind = Title, .caption = "Single IP MS Table",
     .pages = {RowTablePage(QSR_VARS(SingleIPMSTable1Vars), MVT_UMV, 1, 9)}},
    {.component = "SingleIPCasTable1", .kind = Table, .captionKind = Title, .caption = "Single IP Cas Table",
     .pages = {TablePage(QSR_VARS(SingleIPCasTable1Vars), MVT_UMV, 1)}},
    {.component = "SingleIPGroupTable1", .kind = Table, .captionKind = Title, .caption = "Single IP Group Table",
     .pages = {TablePage(QSR_VARS(SingleIPGroupTable1Vars), MVT_UMV, 1)}},
    {.component = "SingleIPNeighborTable1", .kind = Table, .captionKind = Title, .caption = "Single IP Neighbor Table",
     .pages = {TablePage(QSR_VARS(SingleIPNeighborTable1Vars), MVT_UMV, 2)}},
    {.component = "DeviceControl1", .kind = Editor, .captionKind = Title, .caption = "Device Control",
     .pages = {EditorPage(QSR_VARS(DeviceControl1Vars))},
     .formats = {VarFormat{0, 8, "%i{n1x500l3}"}, VarFormat{0, 9, "%i{n1x2147483647l10}"}}},
    {.component = "BasicConfigure1", .kind = Table, .captionKind = Title,
     .caption = "Upload/Download File Configuration", .pages = {TablePage(QSR_VARS(BasicConfigure1Vars), MVT_FMV, 1)}},
    {.component = "ConsoleMode1", .kind = Editor, .captionKind = Title, .caption = "Console Mode Control",
     .pages = {EditorPage(QSR_VARS(ConsoleMode1Vars))}},
    {.component = "SMTPControlTable1", .kind = Dedicated, .captionKind = Own, .windowClass = "TSMTPControlForm",
     .owner = WindowOwner::Application},
    {.component = "SMTPInformation1", .kind = Editor, .captionKind = Title, .caption = "SMTP Information Table",
     .pages = {EditorPage(QSR_VARS(SMTPInformation1Vars))}},
    {.component = "SMTPMailReceiverTable1", .kind = Table, .captionKind = Title, .caption = "SMTP Mail Receiver Table",
     .pages = {RowTablePage(QSR_VARS(SMTPMailReceiverTable1Vars), MVT_UMV, 1, 2)}},
    {.component = "ACLControl1", .kind = Editor, .captionKind = Title, .caption = "CPU ACL Control",
     .pages = {EditorPage(QSR_VARS(ACLControl1Vars))}},
    {.component = "CPUEtherTable1", .kind = Pages, .captionKind = Prefix, .caption = "CPU ACL Etherent Table : ",
     .pages = {Tab("CPU ACL Ethernet Table", RowTablePage(QSR_VARS(CPUACLEthernetTableVars), MVT_UMV, 1, 7)),
               Tab("CPU ACL Ethernet Rule Table",
                   RowTablePage(QSR_VARS(CPUACLEthernetRuleTableVars), MVT_UMV, 2, 9))}},
    {.component = "CPUIPTabe1", .kind = Pages, .captionKind = Prefix, .caption = "CPU ACL IP Table : ",
     .pages = {Tab("CPU ACL IP Table", RowTablePage(QSR_VARS(CPUACLIPTableVars), MVT_UMV, 1, 17)),
               Tab("CPU ACL IP Rule Table", RowTablePage(QSR_VARS(CPUACLIPRuleTableVars), MVT_UMV, 2, 16))}},
    {.component = "CPUPacketControlTable1", .kind = Pages, .captionKind = Prefix,
     .caption = "CPU ACL Packet Control Table : ",
     .pages = {Tab("CPU ACL Packet Control Mask Table",
                   RowTablePage(QSR_VARS(CPUACLPacketControlMaskTableVars), MVT_UMV, 1, 6)),
               Tab("CPU ACL Packet Control Rule Table",
                   RowTablePage(QSR_VARS(CPUACLPacketControlRuleTableVars), MVT_UMV, 2, 9))}},
    {.component = "IPMACBindingPortManagent1", .kind = Editor, .captionKind = Title,
     .caption = "IP MAC Binding Management", .pages = {EditorPage(QSR_VARS(IPMACBindingPortManagent1Vars))}},
    {.component = "IPMACBindingPortTable1", .kind = Table, .captionKind = Title,
     .caption = "IP MAC Binding Port Management",
     .pages = {TablePage(QSR_VARS(IPMACBindingPortTable1Vars), MVT_UMV, 1)}},
    {.component = "IPMACBindingTable1", .kind = Table, .captionKind = Title, .caption = "IP MAC Binding Table",
     .pages = {RowTablePage(QSR_VARS(IPMACBindingTable1Vars), MVT_UMV, 1, 2)}},
    {.component = "IPMACBindingBlockedTable1", .kind = Table, .captionKind = Title,
     .caption = "IP MAC Binding Blocked Table",
     .pages = {TablePage(QSR_VARS(IPMACBindingBlockedTable1Vars), MVT_UMV, 2)}},
    {.component = "SyslogControl1", .kind = Editor, .captionKind = Title, .caption = "System Log State Control",
     .pages = {EditorPage(QSR_VARS(SyslogControl1Vars))}},
    {.component = "SyslogEntry1", .kind = Table, .captionKind = Title, .caption = "System Log Entry",
     .pages = {RowTablePage(QSR_VARS(SyslogEntry1Vars), MVT_UMV, 1, 6)}},
    {.component = "LogSaveControl1", .kind = Dedicated, .captionKind = Prefix, .caption = "Log Save Control: ",
     .windowClass = "TLogSaveControlForm", .owner = WindowOwner::MainWindow},
    {.component = "PortList1", .kind = Table, .captionKind = Prefix, .caption = "Aggregator Port List : ",
     .pages = {TablePage(QSR_VARS(PortList1Vars), MVT_FMV, 1)}, .height = 450, .widthPlus = 50},
    {.component = "AggregatorTable1", .kind = Table, .captionKind = Prefix, .caption = "Aggregator Table : ",
     .pages = {TablePage(QSR_VARS(AggregatorTable1Vars), MVT_FMV, 1)}},
    {.component = "AggregationPortTable1", .kind = Table, .captionKind = Prefix, .caption = "Aggregation Port Table : ",
     .pages = {TablePage(QSR_VARS(AggregationPortTable1Vars), MVT_FMV, 1)}},
    {.component = "GeneralTable1", .kind = Sibling, .viewSwitch = "/TIFMib_LastChangeTable"},
    {.component = "IFXTable1", .kind = Sibling, .viewSwitch = "/TIFMib_ifXEntry"},
    {.component = "dot3Statistics1", .kind = Sibling, .viewSwitch = "/TEthernetLike_dot3StatsTable"},
    {.component = "CableDiagnosticsInformation1", .kind = Table, .captionKind = Title,
     .caption = "Cable Diagnostics Information",
     .pages = {TablePage(QSR_VARS(CableDiagnosticsInformation1Vars), MVT_FMV, 1)}, .height = 450},
    {.component = "SaveChanges1", .kind = Action, .captionKind = Prefix, .caption = "Log Save Control : ",
     .pages = {EditorPage(QSR_VARS(SaveChanges1Vars))}, .special = EntrySpecial::SaveChanges, .timeout = 1200},
    {.component = "Reset2", .kind = Action, .pages = {EditorPage(QSR_VARS(Reset2Vars))},
     .special = EntrySpecial::Reboot, .timeout = 1200},
    // "MIB II"
    {.component = "Information3", .kind = Sibling, .viewSwitch = "/TMIB_Info"},
    {.component = "IfTable1", .kind = Sibling, .viewSwitch = "/TMIB_IFTable"},
    {.component = "IFCounter1", .kind = Sibling, .viewSwitch = "/TMIB_IFCounters"},
    {.component = "IPCounters1", .kind = Sibling, .viewSwitch = "/TMIB_IPCounters"},
    {.component = "IPRouting1", .kind = Sibling, .viewSwitch = "/TMIB_IPRouting"},
    {.component = "IPAddressTable1", .kind = Sibling, .viewSwitch = "/TMIB_IPAddress"},
    {.component = "ICMPCounters1", .kind = Sibling, .viewSwitch = "/TMIB_ICMPCounters"},
    {.component = "UDPCounters1", .kind = Sibling, .viewSwitch = "/TMIB_UDPCounters"},
    {.component = "SNMPCounters1", .kind = Sibling, .viewSwitch = "/TMIB_SNMPCounters"},
    // "Bridge"
    {.component = "Information1", .kind = Editor, .captionKind = Title, .caption = "Bridge 802.1d Information",
     .pages = {EditorPage(QSR_VARS(Information1Vars))}},
    {.component = "PortTable1", .kind = Table, .captionKind = Title, .caption = "Bridge 802.1d Port Table",
     .pages = {TablePage(QSR_VARS(PortTable1Vars), MVT_UMV, 1)}},
    {.component = "Information2", .kind = Dedicated, .captionKind = Own, .windowClass = "TSTP_Info",
     .owner = WindowOwner::Application},
    {.component = "PortTable2", .kind = Dedicated, .captionKind = Own, .windowClass = "TSTP_Port",
     .owner = WindowOwner::Application},
    {.component = "STPManagement1", .kind = Editor, .captionKind = Title, .caption = "STP Management",
     .pages = {EditorPage(QSR_VARS(STPManagement1Vars))}},
    {.component = "STPPortInformation1", .kind = Table, .captionKind = Title, .caption = "STP Port Information",
     .pages = {TablePage(QSR_VARS(STPPortInformation1Vars), MVT_UMV, 1)}},
    {.component = "ForwardingTable1", .kind = Dedicated, .captionKind = Own, .windowClass = "TForwarding_Table",
     .owner = WindowOwner::Application},
    {.component = "PortCounters1", .kind = Sibling, .viewSwitch = "/TBridge_TpPortInfo"},
    // "VLAN"
    {.component = "BasicConfigure2", .kind = Editor, .captionKind = Title, .caption = "802.1P Basic Configure",
     .pages = {EditorPage(QSR_VARS(BasicConfigure2Vars))}},
    {.component = "PriorityInformation1", .kind = Sibling, .viewSwitch = "/TVLan_8021DPriority"},
    {.component = "PortCapbility1", .kind = Sibling, .viewSwitch = "/TVLan_PortCapability"},
    {.component = "BasicConfigure", .kind = Editor, .captionKind = Title, .caption = "802.1Q Basic Configure",
     .pages = {EditorPage(QSR_VARS(BasicConfigureVars))}},
    {.component = "N8021QVLAN1", .kind = Sibling, .viewSwitch = "/TVLan_TpBridge8021Q"},
    {.component = "StauticTable1", .kind = Dedicated, .captionKind = Prefix, .caption = "VLAN Static: ",
     .windowClass = "TVlanStaticForm", .owner = WindowOwner::MainWindow},
    {.component = "CurrentTable1", .kind = Dedicated, .captionKind = Prefix, .caption = "VLAN Current Table: ",
     .windowClass = "TVLanCurrentTableForm", .owner = WindowOwner::MainWindow},
    {.component = "UnicastStaticFiltering1", .kind = Dedicated, .captionKind = Prefix,
     .caption = "Unicast Filter Information : ", .windowClass = "TUnicastFilterInformationForm",
     .owner = WindowOwner::MainWindow},
    {.component = "MulticastStaticFiltering1", .kind = Dedicated, .captionKind = Prefix,
     .caption = "Multicast Filter Information : ", .windowClass = "TMulticastFilterInformationForm",
     .owner = WindowOwner::Application},
    // "RMON"
    {.component = "RMON1", .kind = Action, .special = EntrySpecial::RmonEntries},
    {.component = "RMONState1", .kind = Editor, .captionKind = Title, .caption = "RMON State",
     .pages = {EditorPage(QSR_VARS(RMONState1Vars))}},
    {.component = "Statistics1", .kind = Sibling, .viewSwitch = "/TRmon_Statistics"},
    {.component = "History1", .kind = Sibling, .viewSwitch = "/TRmon_History"},
    {.component = "AlarmEvent1", .kind = Sibling, .viewSwitch = "/TRmon_AlarmEvent"},
    // "Security Management"
    {.component = "AuthenticationModeSetting1", .kind = Editor, .captionKind = Title,
     .caption = "Authentication Mode Setting", .pages = {EditorPage(QSR_VARS(AuthenticationModeSetting1Vars), 150)}},
    {.component = "Configuration2", .kind = Editor, .captionKind = Title, .caption = "System Auth Control",
     .pages = {EditorPage(QSR_VARS(Configuration2Vars))}},
    {.component = "PAESystemConfiguration1", .kind = Table, .captionKind = Title,
     .caption = "Configure PAE System Control",
     .pages = {TablePage(QSR_VARS(PAESystemConfiguration1Vars), MVT_FMV, 1)}},
    {.component = "ConfigureAuthen1", .kind = Table, .captionKind = Title, .caption = "Configure Authenticator",
     .pages = {TablePage(QSR_VARS(ConfigureAuthen1Vars), MVT_FMV, 1)}},
    {.component = "AuthenticationStatsInfo1", .kind = Table, .captionKind = Title,
     .caption = "Authentication Stats Info", .pages = {TablePage(QSR_VARS(AuthenticationStatsInfo1Vars), MVT_FMV, 1)}},
    {.component = "AuthenticationDiagnostics1", .kind = Table, .captionKind = Title,
     .caption = "Authentication Diagnostics Table",
     .pages = {TablePage(QSR_VARS(AuthenticationDiagnostics1Vars), MVT_FMV, 1)}},
    {.component = "AuthenticationSessionTable1", .kind = Table, .captionKind = Title,
     .caption = "Authentication Session Table",
     .pages = {TablePage(QSR_VARS(AuthenticationSessionTable1Vars), MVT_FMV, 1)}},
    {.component = "FowardEAPOLPDU1", .kind = Editor, .captionKind = Prefix, .caption = "Foward EAPOL PDU: ",
     .pages = {EditorPage(QSR_VARS(FowardEAPOLPDU1Vars))}},
    {.component = "FowardEAPOLPDUOnPort1", .kind = Table, .captionKind = Title, .caption = "Foward EAPOL PDU On Port",
     .pages = {TablePage(QSR_VARS(FowardEAPOLPDUOnPort1Vars), MVT_UMV, 1)}},
    {.component = "RadiusServerTable1", .kind = Table, .captionKind = Title, .caption = "RADIUS Server Table",
     .pages = {TablePage(QSR_VARS(RadiusServerTable1Vars), MVT_FMV, 1)}},
    {.component = "AuthenticationInformation1", .kind = Editor, .captionKind = Title,
     .caption = "Authentication Information", .pages = {EditorPage(QSR_VARS(AuthenticationInformation1Vars))}},
    {.component = "AuthenticationTable1", .kind = Table, .captionKind = Title, .caption = "Authentication Server Table",
     .pages = {TablePage(QSR_VARS(AuthenticationTable1Vars), MVT_FMV, 1)}},
    {.component = "BasicInformation1", .kind = Editor, .captionKind = Title, .caption = "Accounting Information",
     .pages = {EditorPage(QSR_VARS(BasicInformation1Vars))}},
    {.component = "ServerTable1", .kind = Table, .captionKind = Title, .caption = "RADIUS Accounting Server Table",
     .pages = {TablePage(QSR_VARS(ServerTable1Vars), MVT_FMV, 1)}},
    {.component = "MacAuthBaseStatsInfo1", .kind = Pages, .captionKind = Title,
     .caption = "MAC Authentication Base State Information",
     .pages = {Tab("MAC Auth State Table", TablePage(QSR_VARS(MACAuthStateTableVars), MVT_FMV, 2)),
               Tab("MAC Auth Stats Table", TablePage(QSR_VARS(MACAuthStatsTableVars), MVT_FMV, 2)),
               Tab("MAC Auth Diag Table", TablePage(QSR_VARS(MACAuthDiagTableVars), MVT_FMV, 2)),
               Tab("MAC Auth Session Stats Table",
                   TablePage(QSR_VARS(MACAuthSessionStatsTableVars), MVT_FMV, 2))},
     .height = 450},
    {.component = "SSHManagement1", .kind = Editor, .captionKind = Prefix, .caption = "SSH Management Table: ",
     .pages = {EditorPage(QSR_VARS(SSHManagement1Vars))},
     .formats = {VarFormat{0, 2, "%i{n1x99l2}"}, VarFormat{0, 4, "%i{n1x8}"}, VarFormat{0, 5, "%i{n120x600l3}"}}},
    {.component = "AlgorithmControl1", .kind = Editor, .captionKind = Prefix, .caption = "Algorithm Control: ",
     .pages = {EditorPage(QSR_VARS(AlgorithmControl1Vars))}},
    {.component = "AuthenticationMethod1", .kind = Editor, .captionKind = Prefix,
     .caption = "Authentication Method Control: ", .pages = {EditorPage(QSR_VARS(AuthenticationMethod1Vars))}},
    {.component = "SSHUserManagement1", .kind = Table, .captionKind = Title, .caption = "SSH User Management",
     .pages = {TablePage(QSR_VARS(SSHUserManagement1Vars), MVT_UMV, 1)}},
    {.component = "GuestVLAN1", .kind = Dedicated, .captionKind = Prefix, .caption = "Guest VLAN: ",
     .windowClass = "TGuestVlanForm", .owner = WindowOwner::MainWindow},
    // "SNMP V3"
    {.component = "snmpEngine1", .kind = Editor, .captionKind = Title, .caption = "SNMP Engine",
     .pages = {EditorPage(QSR_VARS(snmpEngine1Vars), 150)}},
    {.component = "MessageProcessingandDispatching1", .kind = Editor, .captionKind = Title, .caption = "SNMP MPD",
     .pages = {EditorPage(QSR_VARS(MessageProcessingandDispatching1Vars))}},
    {.component = "SNMPTargetMIB1", .kind = Pages, .captionKind = Prefix, .caption = "SNMP Target: ",
     .pages = {Tab("Target Objects", EditorPage(QSR_VARS(TargetObjectsVars))),
               Tab("TargetAddr Table", RowTablePage(QSR_VARS(TargetAddrTableVars), MVT_UMV, 1, 8)),
               Tab("Target Params Table", RowTablePage(QSR_VARS(TargetParamsTableVars), MVT_UMV, 1, 6))}},
    {.component = "UserbasedSecurityModel1", .kind = Pages, .captionKind = Prefix, .caption = "SNMP User Base MIB : ",
     .pages = {Tab("Statistics", EditorPage(QSR_VARS(StatisticsVars))),
               Tab("User Table", RowTablePage(QSR_VARS(UserTableVars), MVT_UMV, 2, 12))}},
    {.component = "ViewBaseAccessControlMode1", .kind = Pages, .captionKind = Prefix,
     .caption = "SNMP View Base MIB : ",
     .pages = {Tab("Security Group Table", RowTablePage(QSR_VARS(SecurityGroupTableVars), MVT_UMV, 2, 4)),
               Tab("Access Table", RowTablePage(QSR_VARS(AccessTableVars), MVT_UMV, 4, 9)),
               Tab("View MIB Tree Table", RowTablePage(QSR_VARS(ViewMIBTreeTableVars), MVT_UMV, 2, 5))}},
    {.component = "Notifications1", .kind = Pages, .captionKind = Prefix, .caption = "SNMP Notification MIB : ",
     .pages = {Tab("Notify Table", RowTablePage(QSR_VARS(NotifyTableVars), MVT_UMV, 1, 4)),
               Tab("Notify Filter Profile Table",
                   RowTablePage(QSR_VARS(NotifyFilterProfileTableVars), MVT_UMV, 1, 3)),
               Tab("Notify Filter Entry Table",
                   RowTablePage(QSR_VARS(NotifyFilterEntryTableVars), MVT_UMV, 2, 5))}},
    {.component = "Community1", .kind = Pages, .captionKind = Prefix, .caption = "SNMP Community MIB : ",
     .pages = {Tab("SNMP Community Table", RowTablePage(QSR_VARS(SNMPCommunityTableVars), MVT_UMV, 1, 7)),
               Tab("Target Address Table", TablePage(QSR_VARS(TargetAddressTableVars), MVT_FMV, 1))}},
    // "Advanced Configuration"
    {.component = "QOSMechanism1", .kind = Editor, .captionKind = Title, .caption = "QoS Mechanism Control",
     .pages = {EditorPage(QSR_VARS(QOSMechanism1Vars))}},
    {.component = "IngrPortBwControl1", .kind = Table, .captionKind = Title, .caption = "QoS Bandwidth Control",
     .pages = {TablePage(QSR_VARS(IngrPortBwControl1Vars), MVT_UMV, 1)}},
    {.component = "EgressPortBwControl1", .kind = Table, .captionKind = Title, .caption = "QoS Scheduling Entry",
     .pages = {TablePage(QSR_VARS(EgressPortBwControl1Vars), MVT_UMV, 1)}},
    {.component = "N8021pUserPriorityEntry1", .kind = Table, .captionKind = Title,
     .caption = "QoS 8021p User Priority Entry",
     .pages = {TablePage(QSR_VARS(N8021pUserPriorityEntry1Vars), MVT_UMV, 1)}},
    {.component = "N8021pDefaultPriorityEntry1", .kind = Table, .captionKind = Title,
     .caption = "QoS 8021p Default Priority Entry",
     .pages = {TablePage(QSR_VARS(N8021pDefaultPriorityEntry1Vars), MVT_UMV, 1)}},
    {.component = "TrunkInformation1", .kind = Editor, .captionKind = Title, .caption = "Trunk Information",
     .pages = {EditorPage(QSR_VARS(TrunkInformation1Vars))}},
    {.component = "PortTrunk1", .kind = Table, .captionKind = Title, .caption = "Port Trunk Table",
     .pages = {RowTablePage(QSR_VARS(PortTrunk1Vars), MVT_FMV, 1, 5)}},
    {.component = "LACPPortEntry1", .kind = Table, .captionKind = Title, .caption = "LACP Port Entry",
     .pages = {TablePage(QSR_VARS(LACPPortEntry1Vars), MVT_UMV, 1)}},
    {.component = "TrunkVLANTable1", .kind = Table, .captionKind = Title, .caption = "Trunk VLAN Table",
     .pages = {TablePage(QSR_VARS(TrunkVLANTable1Vars), MVT_UMV, 1)}},
    {.component = "PortMirror1", .kind = Editor, .captionKind = Prefix, .caption = "Mirror Management : ",
     .pages = {EditorPage(QSR_VARS(PortMirror1Vars))}},
    {.component = "PortInformation1", .kind = Table, .captionKind = Title, .caption = "Port Information Table",
     .pages = {TablePage(QSR_VARS(PortInformation1Vars), MVT_FMV, 1)}},
    {.component = "PortControl1", .kind = Table, .captionKind = Title, .caption = "Port Control Table",
     .pages = {TablePage(QSR_VARS(PortControl1Vars), MVT_UMV, 1)}},
    {.component = "TrafficSegment1", .kind = Table, .captionKind = Title, .caption = "Traffic Segment",
     .pages = {TablePage(QSR_VARS(TrafficSegment1Vars), MVT_UMV, 1)}},
    {.component = "PortErrorTable1", .kind = Table, .captionKind = Title, .caption = "Port Error Table",
     .pages = {TablePage(QSR_VARS(PortErrorTable1Vars), MVT_UMV, 1)}},
    {.component = "PortLockManagement1", .kind = Table, .captionKind = Title, .caption = "Port Security Management",
     .pages = {TablePage(QSR_VARS(PortLockManagement1Vars), MVT_FMV, 1)}},
    {.component = "PacketStormControl2", .kind = Editor, .captionKind = Title, .caption = "Packet Storm Control",
     .pages = {EditorPage(QSR_VARS(PacketStormControl2Vars))}},
    {.component = "PacketStorm1", .kind = Table, .captionKind = Title, .caption = "Packet Storm Control Table",
     .pages = {TablePage(QSR_VARS(PacketStorm1Vars), MVT_UMV, 1)}},
    {.component = "LoopDetectionControl1", .kind = Editor, .captionKind = Title, .caption = "Loop Detection Control",
     .pages = {EditorPage(QSR_VARS(LoopDetectionControl1Vars))}},
    {.component = "LoopDetectionPortManagement1", .kind = Table, .captionKind = Title,
     .caption = "Loop Detection Port Management",
     .pages = {TablePage(QSR_VARS(LoopDetectionPortManagement1Vars), MVT_UMV, 1)}},
    {.component = "IGMPInformation1", .kind = Editor, .captionKind = Title, .caption = "IGMP Information",
     .pages = {EditorPage(QSR_VARS(IGMPInformation1Vars))}},
    {.component = "IGMPControlTable1", .kind = Table, .captionKind = Title, .caption = "IGMP Control Table",
     .pages = {TablePage(QSR_VARS(IGMPControlTable1Vars), MVT_UMV, 1)}},
    {.component = "IGMPQuery1", .kind = Table, .captionKind = Title, .caption = "IGMP Query Information",
     .pages = {TablePage(QSR_VARS(IGMPQuery1Vars), MVT_FMV, 1)}},
    {.component = "IGMPTable1", .kind = Table, .captionKind = Title, .caption = "IGMP Table",
     .pages = {TablePage(QSR_VARS(IGMPTable1Vars), MVT_FMV, 2)}},
    {.component = "IGMPRouterPort1", .kind = Dedicated, .captionKind = Prefix,
     .caption = "IGMP Snooping Router Ports: ", .windowClass = "TIGMPRouterPortsForm",
     .owner = WindowOwner::Application},
    {.component = "IGMPAccessAuthenticationTable1", .kind = Table, .captionKind = Title,
     .caption = "IGMP Access Authentication Table",
     .pages = {TablePage(QSR_VARS(IGMPAccessAuthenticationTable1Vars), MVT_UMV, 1)}},
    {.component = "COSPriorityTable1", .kind = Table, .captionKind = Title, .caption = "CoS Priority Table",
     .pages = {TablePage(QSR_VARS(COSPriorityTable1Vars), MVT_UMV, 1)}},
    {.component = "COSPortPRITable1", .kind = Table, .captionKind = Title, .caption = "CoS Port PRI Table",
     .pages = {TablePage(QSR_VARS(COSPortPRITable1Vars), MVT_UMV, 1)}},
    {.component = "COSMACBasePRITable1", .kind = Table, .captionKind = Title, .caption = "CoS MAC_Based PRI Table",
     .pages = {TablePage(QSR_VARS(COSMACBasePRITable1Vars), MVT_UMV, 1)}},
    {.component = "COSTOSPRITable1", .kind = Table, .captionKind = Title, .caption = "CoS ToS PRI Table",
     .pages = {TablePage(QSR_VARS(COSTOSPRITable1Vars), MVT_UMV, 1)}},
    {.component = "CoSDSCPPRITable1", .kind = Table, .captionKind = Title, .caption = "CoS DSCP PRI Table",
     .pages = {TablePage(QSR_VARS(CoSDSCPPRITable1Vars), MVT_UMV, 1)}},
    {.component = "DHCPRelayConfiguration1", .kind = Editor, .captionKind = Title,
     .caption = "DHCP Relay Configuration", .pages = {EditorPage(QSR_VARS(DHCPRelayConfiguration1Vars))}},
    {.component = "DHCPRelayControlTable1", .kind = Dedicated, .captionKind = Prefix,
     .caption = "DHCP Relay Control Table: ", .windowClass = "TBOOTCtrlTableForm", .owner = WindowOwner::Application},
    {.component = "DHCPRelayOption821", .kind = Editor, .captionKind = Title, .caption = "DHCP Relay Option 82",
     .pages = {EditorPage(QSR_VARS(DHCPRelayOption821Vars))}},
    {.component = "DHCPRelayOption601", .kind = Editor, .captionKind = Title, .caption = "DHCP Relay Option 60",
     .pages = {EditorPage(QSR_VARS(DHCPRelayOption601Vars))}},
    {.component = "DHCPRelayOption60DefaultTable1", .kind = Table, .captionKind = Title,
     .caption = "DHCP Relay Option 60 Default Table",
     .pages = {RowTablePage(QSR_VARS(DHCPRelayOption60DefaultTable1Vars), MVT_UMV, 1, 1)}, .hideEditButton = true},
    {.component = "DHCPRelayOption60Table1", .kind = Table, .captionKind = Title,
     .caption = "DHCP Relay Option 60 Table",
     .pages = {RowTablePage(QSR_VARS(DHCPRelayOption60Table1Vars), MVT_UMV, 2, 3)}, .hideEditButton = true},
    {.component = "DHCPRelayOption611", .kind = Editor, .captionKind = Title, .caption = "DHCP Relay Option 61",
     .pages = {EditorPage(QSR_VARS(DHCPRelayOption611Vars))}},
    {.component = "DHCPRelayOption61Table1", .kind = Table, .captionKind = Title,
     .caption = "DHCP Relay Option 61 Table",
     .pages = {RowTablePage(QSR_VARS(DHCPRelayOption61Table1Vars), MVT_UMV, 2, 4)}, .hideEditButton = true},
    // "About"
    {.component = "Help1", .kind = Action, .special = EntrySpecial::Help},
    {.component = "About2", .kind = Dedicated, .captionKind = Own, .windowClass = "TAboutForm",
     .owner = WindowOwner::Application, .modeless = true},
};

#undef QSR_VARS

} // namespace

int CatalogEntry::pageCount() const
{
    int n = 0;
    while (n < int(pages.size()) && pages[size_t(n)].present())
        ++n;
    return n;
}

std::span<const CatalogEntry> FeatureCatalog()
{
    return Entries;
}

const CatalogEntry *FindCatalogEntry(std::string_view component)
{
    for (const CatalogEntry &e : FeatureCatalog())
        if (component == e.component)
            return &e;
    return nullptr;
}

} // namespace qsr
