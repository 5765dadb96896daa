/*
 * Holds the program's menu catalog as two compile-time arrays: Entries, one CatalogEntry per menu
 * component, and Views, the MIB views that Sibling entries reach through their view-switch
 * strings. Small constexpr helpers turn a VariableTable's name, definitions and key count into
 * CatalogPage values. Further helpers then add row-status words, traffic charts, conditional rows
 * or tab captions, each returning a modified copy so that calls nest. All lookups are linear
 * scans: FindCatalogEntry searches by component, FindMibView by view switch, and HelpTopic maps a
 * view back to the Sibling entry that names it.
 */
#include "catalog/tables/FeatureCatalog.h"

#include "catalog/tables/VariableTables.h"

namespace qsr {

namespace {

using enum EntryKind;
using enum CaptionKind;
// Dedicated entries choose their window's owner with these two names, which are aliased one at a
// time rather than through a using enum like EntryKind and CaptionKind above.
constexpr WindowOwner MainWindow = WindowOwner::MainWindow;
constexpr WindowOwner Application = WindowOwner::Application;

// Builds a single-form editor page. editorWidth defaults to 0; only AuthenticationModeSetting1 and
// snmpEngine1 pass 150, and the "MIB II System Information" view passes 250.
constexpr CatalogPage editorPage(const VariableTable &vars, int editorWidth = 0)
{
    // The designated initializers leave table false and every field they do not name at its
    // default, so an editor page carries no list kind or key count.
    return {.tableName = vars.name, .variables = vars.definitions, .editorWidth = editorWidth};
}

// Builds a list page. It sets table, stores the caller's listKind (every call here passes MVT_FMV
// or MVT_UMV) and carries the VariableTable's keyCount along.
constexpr CatalogPage tablePage(const VariableTable &vars, uint8_t listKind)
{
    // keyCount comes from the VariableTable itself rather than from a parameter, so every page
    // that shows a given table gets the same value.
    return {.table = true, .tableName = vars.name, .variables = vars.definitions, .listKind = listKind,
            .keyCount = vars.keyCount};
}

// A table page whose row-status variable `statusVar` creates rows with
// "createAndGo" and deletes them with "destroy".
constexpr CatalogPage rowTablePage(const VariableTable &vars, uint8_t listKind, int statusVar)
{
    // Starting from tablePage keeps table, listKind and keyCount, so only the three row-status
    // fields are added on top.
    CatalogPage page = tablePage(vars, listKind);
    // statusVar is the caller's number for the row-status variable and differs from table to
    // table: 2 for "SMTP Mail Receiver Table", 9 for "Single IP MS Table", 17 for the CPU ACL IP
    // table.
    page.statusVar = statusVar;
    page.addStatus = "createAndGo";
    page.deleteStatus = "destroy";
    return page;
}

// A table page of RMON's kind, whose EntryStatus variable `statusVar` creates
// rows with "createRequest" and deletes them with "invalid".
constexpr CatalogPage entryTablePage(const VariableTable &vars, uint8_t listKind, int statusVar)
{
    // Has the same shape as rowTablePage but uses the EntryStatus words. In this file only the
    // RMON views call it, with statusVar 20 for Statistics, 6 for History Control, 11 for Alarms
    // and 6 for Events.
    CatalogPage page = tablePage(vars, listKind);
    page.statusVar = statusVar;
    page.addStatus = "createRequest";
    page.deleteStatus = "invalid";
    return page;
}

// A table page with the chart of its selected row's traffic.
constexpr CatalogPage withTraffic(CatalogPage page, TrafficChart chart)
{
    // The page arrives by value and the chart is copied into it, so the caller's page is left as
    // it was. This lets the call nest, as in withTraffic(entryTablePage(...), RmonTraffic). Only
    // the interface counters and RMON statistics pages use it.
    page.traffic = chart;
    return page;
}

// An editor page whose `rows` rows after the first show only while the first
// row's choice is its first option ("Get IP From": "Manual" shows the addresses).
constexpr CatalogPage withFirstChoiceRows(CatalogPage page, int rows)
{
    // IPConfig1 is the only caller, passing 3; every other page keeps whatever value editorPage or
    // tablePage left in firstChoiceRows.
    page.firstChoiceRows = rows;
    return page;
}

// A page of a tabbed window.
constexpr CatalogPage tabPage(const char *caption, CatalogPage page)
{
    // The caption becomes the tab's label. Every page of a Pages entry, in both Entries and Views,
    // is wrapped this way, while single-page entries leave tab unset.
    page.tab = caption;
    // Like the other helpers, it returns the modified copy, so it can wrap pages already built by
    // rowTablePage or entryTablePage without losing their row-status fields.
    return page;
}

// Entries are grouped by menu, in the order of the menu comments. Editor and Table entries give
// one page and Pages entries several tab pages. Dedicated entries name a window class, an owner
// and their windowTables. Sibling entries give only a viewSwitch, which must equal one in Views.
// Action entries name a special handler; SaveChanges1 and Reset2 add a timeout of 1200.
// FindCatalogEntry returns the first entry with a matching component, so a repeated component
// would hide every later entry with that name.
constexpr CatalogEntry Entries[] = {
    // "Configuration"
    {.component = "BasicInfo1", .kind = Editor, .captionKind = Title, .caption = "Basic Information",
     .pages = {editorPage(tables::BasicInfo1Vars)}, .width = 500},
    {.component = "MIBCapabilities1", .kind = Table, .captionKind = Title, .caption = "MIB Capabilities",
     .pages = {tablePage(tables::MIBCapabilities1Vars, MVT_FMV)}, .height = 450},
    {.component = "CPUUtilization1", .kind = Editor, .captionKind = Title, .caption = "CPU Utilization",
     .pages = {editorPage(tables::CPUUtilization1Vars)}},
    {.component = "PortUtilization1", .kind = Table, .captionKind = Title, .caption = "Port Utilization",
     .pages = {tablePage(tables::PortUtilization1Vars, MVT_FMV)}, .height = 450},
    {.component = "IPConfig1", .kind = Editor, .captionKind = Title, .caption = "IP Configuration",
     .pages = {withFirstChoiceRows(editorPage(tables::IPConfig1Vars), 3)}},
    {.component = "FDBClearAllState1", .kind = Editor, .captionKind = Title, .caption = "FDB Clear All State",
     .pages = {editorPage(tables::FDBClearAllState1Vars)}},
    {.component = "ARPClearAllState1", .kind = Editor, .captionKind = Title, .caption = "ARP Clear All State",
     .pages = {editorPage(tables::ARPClearAllState1Vars)}},
    {.component = "TrustHostDelAllState1", .kind = Editor, .captionKind = Title,
     .caption = "Trust Host Delete All State", .pages = {editorPage(tables::TrustHostDelAllState1Vars)}},
    {.component = "TrustHostTable1", .kind = Dedicated, .captionKind = Prefix, .caption = "Trust Host Table : ",
     .windowClass = "THostTableForm", .owner = MainWindow,
     .windowTables = {&tables::TrustHostVars}},
    {.component = "SystemTime1", .kind = Pages, .captionKind = Prefix, .caption = "System Time : ",
     .pages = {tabPage("Information", editorPage(tables::InformationVars)),
               tabPage("System Time", editorPage(tables::SystemTimeVars))},
     .formats = {VarFormat{1, 3, "%i{n-779x839}"}}},
    {.component = "SNTP1", .kind = Editor, .captionKind = Prefix, .caption = "SNTP : ",
     .pages = {editorPage(tables::SNTP1Vars)}, .formats = {VarFormat{0, 4, "%i{n30x99999}"}}},
    {.component = "DaylightSavingTimeSummerTime1", .kind = Dedicated, .captionKind = Prefix,
     .caption = "Summer Time : ", .windowClass = "TSummerTimeForm", .owner = Application,
     .windowTables = {&tables::SummerTimeVars}},
    {.component = "SingleIPInformation1", .kind = Editor, .captionKind = Title, .caption = "Single IP Information",
     .pages = {editorPage(tables::SingleIPInformation1Vars)}},
    {.component = "SingleIPControl1", .kind = Editor, .captionKind = Title, .caption = "Single IP Control",
     .pages = {editorPage(tables::SingleIPControl1Vars)}},
    {.component = "SingleIPMSTable1", .kind = Table, .captionKind = Title, .caption = "Single IP MS Table",
     .pages = {rowTablePage(tables::SingleIPMSTable1Vars, MVT_UMV, 9)}},
    {.component = "SingleIPCasTable1", .kind = Table, .captionKind = Title, .caption = "Single IP Cas Table",
     .pages = {tablePage(tables::SingleIPCasTable1Vars, MVT_UMV)}},
    {.component = "SingleIPGroupTable1", .kind = Table, .captionKind = Title, .caption = "Single IP Group Table",
     .pages = {tablePage(tables::SingleIPGroupTable1Vars, MVT_UMV)}},
    {.component = "SingleIPNeighborTable1", .kind = Table, .captionKind = Title, .caption = "Single IP Neighbor Table",
     .pages = {tablePage(tables::SingleIPNeighborTable1Vars, MVT_UMV)}},
    {.component = "DeviceControl1", .kind = Editor, .captionKind = Title, .caption = "Device Control",
     .pages = {editorPage(tables::DeviceControl1Vars)},
     .formats = {VarFormat{0, 8, "%i{n1x500l3}"}, VarFormat{0, 9, "%i{n1x2147483647l10}"}}},
    {.component = "BasicConfigure1", .kind = Table, .captionKind = Title,
     .caption = "Upload/Download File Configuration", .pages = {tablePage(tables::BasicConfigure1Vars, MVT_FMV)}},
    {.component = "ConsoleMode1", .kind = Editor, .captionKind = Title, .caption = "Console Mode Control",
     .pages = {editorPage(tables::ConsoleMode1Vars)}},
    {.component = "SMTPControlTable1", .kind = Dedicated, .captionKind = Own, .windowClass = "TSMTPControlForm",
     .owner = Application,
     .windowTables = {&tables::SmtpControlVars}},
    {.component = "SMTPInformation1", .kind = Editor, .captionKind = Title, .caption = "SMTP Information Table",
     .pages = {editorPage(tables::SMTPInformation1Vars)}},
    {.component = "SMTPMailReceiverTable1", .kind = Table, .captionKind = Title, .caption = "SMTP Mail Receiver Table",
     .pages = {rowTablePage(tables::SMTPMailReceiverTable1Vars, MVT_UMV, 2)}},
    {.component = "ACLControl1", .kind = Editor, .captionKind = Title, .caption = "CPU ACL Control",
     .pages = {editorPage(tables::ACLControl1Vars)}},
    {.component = "CPUEtherTable1", .kind = Pages, .captionKind = Prefix, .caption = "CPU ACL Etherent Table : ",
     .pages = {tabPage("CPU ACL Ethernet Table", rowTablePage(tables::CPUACLEthernetTableVars, MVT_UMV, 7)),
               tabPage("CPU ACL Ethernet Rule Table",
                   rowTablePage(tables::CPUACLEthernetRuleTableVars, MVT_UMV, 9))}},
    {.component = "CPUIPTabe1", .kind = Pages, .captionKind = Prefix, .caption = "CPU ACL IP Table : ",
     .pages = {tabPage("CPU ACL IP Table", rowTablePage(tables::CPUACLIPTableVars, MVT_UMV, 17)),
               tabPage("CPU ACL IP Rule Table", rowTablePage(tables::CPUACLIPRuleTableVars, MVT_UMV, 16))}},
    {.component = "CPUPacketControlTable1", .kind = Pages, .captionKind = Prefix,
     .caption = "CPU ACL Packet Control Table : ",
     .pages = {tabPage("CPU ACL Packet Control Mask Table",
                   rowTablePage(tables::CPUACLPacketControlMaskTableVars, MVT_UMV, 6)),
               tabPage("CPU ACL Packet Control Rule Table",
                   rowTablePage(tables::CPUACLPacketControlRuleTableVars, MVT_UMV, 9))}},
    {.component = "IPMACBindingPortManagent1", .kind = Editor, .captionKind = Title,
     .caption = "IP MAC Binding Management", .pages = {editorPage(tables::IPMACBindingPortManagent1Vars)}},
    {.component = "IPMACBindingPortTable1", .kind = Table, .captionKind = Title,
     .caption = "IP MAC Binding Port Management",
     .pages = {tablePage(tables::IPMACBindingPortTable1Vars, MVT_UMV)}},
    {.component = "IPMACBindingTable1", .kind = Table, .captionKind = Title, .caption = "IP MAC Binding Table",
     .pages = {rowTablePage(tables::IPMACBindingTable1Vars, MVT_UMV, 2)}},
    {.component = "IPMACBindingBlockedTable1", .kind = Table, .captionKind = Title,
     .caption = "IP MAC Binding Blocked Table",
     .pages = {tablePage(tables::IPMACBindingBlockedTable1Vars, MVT_UMV)}},
    {.component = "SyslogControl1", .kind = Editor, .captionKind = Title, .caption = "System Log State Control",
     .pages = {editorPage(tables::SyslogControl1Vars)}},
    {.component = "SyslogEntry1", .kind = Table, .captionKind = Title, .caption = "System Log Entry",
     .pages = {rowTablePage(tables::SyslogEntry1Vars, MVT_UMV, 6)}},
    {.component = "LogSaveControl1", .kind = Dedicated, .captionKind = Prefix, .caption = "Log Save Control: ",
     .windowClass = "TLogSaveControlForm", .owner = MainWindow,
     .windowTables = {&tables::LogSaveControlVars}},
    {.component = "PortList1", .kind = Table, .captionKind = Prefix, .caption = "Aggregator Port List : ",
     .pages = {tablePage(tables::PortList1Vars, MVT_FMV)}, .height = 450, .widthPlus = 50},
    {.component = "AggregatorTable1", .kind = Table, .captionKind = Prefix, .caption = "Aggregator Table : ",
     .pages = {tablePage(tables::AggregatorTable1Vars, MVT_FMV)}},
    {.component = "AggregationPortTable1", .kind = Table, .captionKind = Prefix, .caption = "Aggregation Port Table : ",
     .pages = {tablePage(tables::AggregationPortTable1Vars, MVT_FMV)}},
    {.component = "GeneralTable1", .kind = Sibling, .viewSwitch = "/TIFMib_LastChangeTable"},
    {.component = "IFXTable1", .kind = Sibling, .viewSwitch = "/TIFMib_ifXEntry"},
    {.component = "dot3Statistics1", .kind = Sibling, .viewSwitch = "/TEthernetLike_dot3StatsTable"},
    {.component = "CableDiagnosticsInformation1", .kind = Table, .captionKind = Title,
     .caption = "Cable Diagnostics Information",
     .pages = {tablePage(tables::CableDiagnosticsInformation1Vars, MVT_FMV)}, .height = 450},
    {.component = "SaveChanges1", .kind = Action, .captionKind = Prefix, .caption = "Log Save Control : ",
     .pages = {editorPage(tables::SaveChanges1Vars)}, .special = EntrySpecial::SaveChanges, .timeout = 1200},
    {.component = "Reset2", .kind = Action, .pages = {editorPage(tables::Reset2Vars)},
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
     .pages = {editorPage(tables::Information1Vars)}},
    {.component = "PortTable1", .kind = Table, .captionKind = Title, .caption = "Bridge 802.1d Port Table",
     .pages = {tablePage(tables::PortTable1Vars, MVT_UMV)}},
    {.component = "Information2", .kind = Dedicated, .captionKind = Own, .windowClass = "TSTP_Info", .owner = Application,
     .windowTables = {&tables::StpInfoVars}},
    {.component = "PortTable2", .kind = Dedicated, .captionKind = Own, .windowClass = "TSTP_Port", .owner = Application,
     .windowTables = {&tables::StpPortVars}},
    {.component = "STPManagement1", .kind = Editor, .captionKind = Title, .caption = "STP Management",
     .pages = {editorPage(tables::STPManagement1Vars)}},
    {.component = "STPPortInformation1", .kind = Table, .captionKind = Title, .caption = "STP Port Information",
     .pages = {tablePage(tables::STPPortInformation1Vars, MVT_UMV)}},
    {.component = "ForwardingTable1", .kind = Dedicated, .captionKind = Own, .windowClass = "TForwarding_Table",
     .owner = Application, .windowTables = {&tables::ForwardingTableVars}},
    {.component = "PortCounters1", .kind = Sibling, .viewSwitch = "/TBridge_TpPortInfo"},
    // "VLAN"
    {.component = "BasicConfigure2", .kind = Editor, .captionKind = Title, .caption = "802.1P Basic Configure",
     .pages = {editorPage(tables::BasicConfigure2Vars)}},
    {.component = "PriorityInformation1", .kind = Sibling, .viewSwitch = "/TVLan_8021DPriority"},
    {.component = "PortCapbility1", .kind = Sibling, .viewSwitch = "/TVLan_PortCapability"},
    {.component = "BasicConfigure", .kind = Editor, .captionKind = Title, .caption = "802.1Q Basic Configure",
     .pages = {editorPage(tables::BasicConfigureVars)}},
    {.component = "N8021QVLAN1", .kind = Sibling, .viewSwitch = "/TVLan_TpBridge8021Q"},
    {.component = "StauticTable1", .kind = Dedicated, .captionKind = Prefix, .caption = "VLAN Static: ",
     .windowClass = "TVlanStaticForm", .owner = MainWindow,
     .windowTables = {&tables::VlanStaticVars, &tables::VlanIndexVars}},
    {.component = "CurrentTable1", .kind = Dedicated, .captionKind = Prefix, .caption = "VLAN Current Table: ",
     .windowClass = "TVLanCurrentTableForm", .owner = MainWindow,
     .windowTables = {&tables::VlanCurrentVars, &tables::VlanNumDeletesVars}},
    {.component = "UnicastStaticFiltering1", .kind = Dedicated, .captionKind = Prefix,
     .caption = "Unicast Filter Information : ", .windowClass = "TUnicastFilterInformationForm",
     .owner = MainWindow, .windowTables = {&tables::UnicastFilterVars}},
    {.component = "MulticastStaticFiltering1", .kind = Dedicated, .captionKind = Prefix,
     .caption = "Multicast Filter Information : ", .windowClass = "TMulticastFilterInformationForm",
     .owner = Application, .windowTables = {&tables::MulticastFilterVars}},
    // "RMON"
    {.component = "RMON1", .kind = Action, .special = EntrySpecial::RmonEntries},
    {.component = "RMONState1", .kind = Editor, .captionKind = Title, .caption = "RMON State",
     .pages = {editorPage(tables::RMONState1Vars)}},
    {.component = "Statistics1", .kind = Sibling, .viewSwitch = "/TRmon_Statistics"},
    {.component = "History1", .kind = Sibling, .viewSwitch = "/TRmon_History"},
    {.component = "AlarmEvent1", .kind = Sibling, .viewSwitch = "/TRmon_AlarmEvent"},
    // "Security Management"
    {.component = "AuthenticationModeSetting1", .kind = Editor, .captionKind = Title,
     .caption = "Authentication Mode Setting", .pages = {editorPage(tables::AuthenticationModeSetting1Vars, 150)}},
    {.component = "Configuration2", .kind = Editor, .captionKind = Title, .caption = "System Auth Control",
     .pages = {editorPage(tables::Configuration2Vars)}},
    {.component = "PAESystemConfiguration1", .kind = Table, .captionKind = Title,
     .caption = "Configure PAE System Control",
     .pages = {tablePage(tables::PAESystemConfiguration1Vars, MVT_FMV)}},
    {.component = "ConfigureAuthen1", .kind = Table, .captionKind = Title, .caption = "Configure Authenticator",
     .pages = {tablePage(tables::ConfigureAuthen1Vars, MVT_FMV)}},
    {.component = "AuthenticationStatsInfo1", .kind = Table, .captionKind = Title,
     .caption = "Authentication Stats Info", .pages = {tablePage(tables::AuthenticationStatsInfo1Vars, MVT_FMV)}},
    {.component = "AuthenticationDiagnostics1", .kind = Table, .captionKind = Title,
     .caption = "Authentication Diagnostics Table",
     .pages = {tablePage(tables::AuthenticationDiagnostics1Vars, MVT_FMV)}},
    {.component = "AuthenticationSessionTable1", .kind = Table, .captionKind = Title,
     .caption = "Authentication Session Table",
     .pages = {tablePage(tables::AuthenticationSessionTable1Vars, MVT_FMV)}},
    {.component = "FowardEAPOLPDU1", .kind = Editor, .captionKind = Prefix, .caption = "Foward EAPOL PDU: ",
     .pages = {editorPage(tables::FowardEAPOLPDU1Vars)}},
    {.component = "FowardEAPOLPDUOnPort1", .kind = Table, .captionKind = Title, .caption = "Foward EAPOL PDU On Port",
     .pages = {tablePage(tables::FowardEAPOLPDUOnPort1Vars, MVT_UMV)}},
    {.component = "RadiusServerTable1", .kind = Table, .captionKind = Title, .caption = "RADIUS Server Table",
     .pages = {tablePage(tables::RadiusServerTable1Vars, MVT_FMV)}},
    {.component = "AuthenticationInformation1", .kind = Editor, .captionKind = Title,
     .caption = "Authentication Information", .pages = {editorPage(tables::AuthenticationInformation1Vars)}},
    {.component = "AuthenticationTable1", .kind = Table, .captionKind = Title, .caption = "Authentication Server Table",
     .pages = {tablePage(tables::AuthenticationTable1Vars, MVT_FMV)}},
    {.component = "BasicInformation1", .kind = Editor, .captionKind = Title, .caption = "Accounting Information",
     .pages = {editorPage(tables::BasicInformation1Vars)}},
    {.component = "ServerTable1", .kind = Table, .captionKind = Title, .caption = "RADIUS Accounting Server Table",
     .pages = {tablePage(tables::ServerTable1Vars, MVT_FMV)}},
    {.component = "MacAuthBaseStatsInfo1", .kind = Pages, .captionKind = Title,
     .caption = "MAC Authentication Base State Information",
     .pages = {tabPage("MAC Auth State Table", tablePage(tables::MACAuthStateTableVars, MVT_FMV)),
               tabPage("MAC Auth Stats Table", tablePage(tables::MACAuthStatsTableVars, MVT_FMV)),
               tabPage("MAC Auth Diag Table", tablePage(tables::MACAuthDiagTableVars, MVT_FMV)),
               tabPage("MAC Auth Session Stats Table",
                   tablePage(tables::MACAuthSessionStatsTableVars, MVT_FMV))},
     .height = 450},
    {.component = "SSHManagement1", .kind = Editor, .captionKind = Prefix, .caption = "SSH Management Table: ",
     .pages = {editorPage(tables::SSHManagement1Vars)},
     .formats = {VarFormat{0, 2, "%i{n1x99l2}"}, VarFormat{0, 4, "%i{n1x8}"}, VarFormat{0, 5, "%i{n120x600l3}"}}},
    {.component = "AlgorithmControl1", .kind = Editor, .captionKind = Prefix, .caption = "Algorithm Control: ",
     .pages = {editorPage(tables::AlgorithmControl1Vars)}},
    {.component = "AuthenticationMethod1", .kind = Editor, .captionKind = Prefix,
     .caption = "Authentication Method Control: ", .pages = {editorPage(tables::AuthenticationMethod1Vars)}},
    {.component = "SSHUserManagement1", .kind = Table, .captionKind = Title, .caption = "SSH User Management",
     .pages = {tablePage(tables::SSHUserManagement1Vars, MVT_UMV)}},
    {.component = "GuestVLAN1", .kind = Dedicated, .captionKind = Prefix, .caption = "Guest VLAN: ",
     .windowClass = "TGuestVlanForm", .owner = MainWindow,
     .windowTables = {&tables::GuestVlanVars, &tables::GuestVlanNameVars, &tables::GuestVlanDeleteVars}},
    // "SNMP V3"
    {.component = "snmpEngine1", .kind = Editor, .captionKind = Title, .caption = "SNMP Engine",
     .pages = {editorPage(tables::snmpEngine1Vars, 150)}},
    {.component = "MessageProcessingandDispatching1", .kind = Editor, .captionKind = Title, .caption = "SNMP MPD",
     .pages = {editorPage(tables::MessageProcessingandDispatching1Vars)}},
    {.component = "SNMPTargetMIB1", .kind = Pages, .captionKind = Prefix, .caption = "SNMP Target: ",
     .pages = {tabPage("Target Objects", editorPage(tables::TargetObjectsVars)),
               tabPage("TargetAddr Table", rowTablePage(tables::TargetAddrTableVars, MVT_UMV, 8)),
               tabPage("Target Params Table", rowTablePage(tables::TargetParamsTableVars, MVT_UMV, 6))}},
    {.component = "UserbasedSecurityModel1", .kind = Pages, .captionKind = Prefix, .caption = "SNMP User Base MIB : ",
     .pages = {tabPage("Statistics", editorPage(tables::StatisticsVars)),
               tabPage("User Table", rowTablePage(tables::UserTableVars, MVT_UMV, 12))}},
    {.component = "ViewBaseAccessControlMode1", .kind = Pages, .captionKind = Prefix,
     .caption = "SNMP View Base MIB : ",
     .pages = {tabPage("Security Group Table", rowTablePage(tables::SecurityGroupTableVars, MVT_UMV, 4)),
               tabPage("Access Table", rowTablePage(tables::AccessTableVars, MVT_UMV, 9)),
               tabPage("View MIB Tree Table", rowTablePage(tables::ViewMIBTreeTableVars, MVT_UMV, 5))}},
    {.component = "Notifications1", .kind = Pages, .captionKind = Prefix, .caption = "SNMP Notification MIB : ",
     .pages = {tabPage("Notify Table", rowTablePage(tables::NotifyTableVars, MVT_UMV, 4)),
               tabPage("Notify Filter Profile Table",
                   rowTablePage(tables::NotifyFilterProfileTableVars, MVT_UMV, 3)),
               tabPage("Notify Filter Entry Table",
                   rowTablePage(tables::NotifyFilterEntryTableVars, MVT_UMV, 5))}},
    {.component = "Community1", .kind = Pages, .captionKind = Prefix, .caption = "SNMP Community MIB : ",
     .pages = {tabPage("SNMP Community Table", rowTablePage(tables::SNMPCommunityTableVars, MVT_UMV, 7)),
               tabPage("Target Address Table", tablePage(tables::TargetAddressTableVars, MVT_FMV))}},
    // "Advanced Configuration"
    {.component = "QOSMechanism1", .kind = Editor, .captionKind = Title, .caption = "QoS Mechanism Control",
     .pages = {editorPage(tables::QOSMechanism1Vars)}},
    {.component = "IngrPortBwControl1", .kind = Table, .captionKind = Title, .caption = "QoS Bandwidth Control",
     .pages = {tablePage(tables::IngrPortBwControl1Vars, MVT_UMV)}},
    {.component = "EgressPortBwControl1", .kind = Table, .captionKind = Title, .caption = "QoS Scheduling Entry",
     .pages = {tablePage(tables::EgressPortBwControl1Vars, MVT_UMV)}},
    {.component = "N8021pUserPriorityEntry1", .kind = Table, .captionKind = Title,
     .caption = "QoS 8021p User Priority Entry",
     .pages = {tablePage(tables::N8021pUserPriorityEntry1Vars, MVT_UMV)}},
    {.component = "N8021pDefaultPriorityEntry1", .kind = Table, .captionKind = Title,
     .caption = "QoS 8021p Default Priority Entry",
     .pages = {tablePage(tables::N8021pDefaultPriorityEntry1Vars, MVT_UMV)}},
    {.component = "TrunkInformation1", .kind = Editor, .captionKind = Title, .caption = "Trunk Information",
     .pages = {editorPage(tables::TrunkInformation1Vars)}},
    {.component = "PortTrunk1", .kind = Table, .captionKind = Title, .caption = "Port Trunk Table",
     .pages = {rowTablePage(tables::PortTrunk1Vars, MVT_FMV, 5)}},
    {.component = "LACPPortEntry1", .kind = Table, .captionKind = Title, .caption = "LACP Port Entry",
     .pages = {tablePage(tables::LACPPortEntry1Vars, MVT_UMV)}},
    {.component = "TrunkVLANTable1", .kind = Table, .captionKind = Title, .caption = "Trunk VLAN Table",
     .pages = {tablePage(tables::TrunkVLANTable1Vars, MVT_UMV)}},
    {.component = "PortMirror1", .kind = Editor, .captionKind = Prefix, .caption = "Mirror Management : ",
     .pages = {editorPage(tables::PortMirror1Vars)}},
    {.component = "PortInformation1", .kind = Table, .captionKind = Title, .caption = "Port Information Table",
     .pages = {tablePage(tables::PortInformation1Vars, MVT_FMV)}},
    {.component = "PortControl1", .kind = Table, .captionKind = Title, .caption = "Port Control Table",
     .pages = {tablePage(tables::PortControl1Vars, MVT_UMV)}},
    {.component = "TrafficSegment1", .kind = Table, .captionKind = Title, .caption = "Traffic Segment",
     .pages = {tablePage(tables::TrafficSegment1Vars, MVT_UMV)}},
    {.component = "PortErrorTable1", .kind = Table, .captionKind = Title, .caption = "Port Error Table",
     .pages = {tablePage(tables::PortErrorTable1Vars, MVT_UMV)}},
    {.component = "PortLockManagement1", .kind = Table, .captionKind = Title, .caption = "Port Security Management",
     .pages = {tablePage(tables::PortLockManagement1Vars, MVT_FMV)}},
    {.component = "PacketStormControl2", .kind = Editor, .captionKind = Title, .caption = "Packet Storm Control",
     .pages = {editorPage(tables::PacketStormControl2Vars)}},
    {.component = "PacketStorm1", .kind = Table, .captionKind = Title, .caption = "Packet Storm Control Table",
     .pages = {tablePage(tables::PacketStorm1Vars, MVT_UMV)}},
    {.component = "LoopDetectionControl1", .kind = Editor, .captionKind = Title, .caption = "Loop Detection Control",
     .pages = {editorPage(tables::LoopDetectionControl1Vars)}},
    {.component = "LoopDetectionPortManagement1", .kind = Table, .captionKind = Title,
     .caption = "Loop Detection Port Management",
     .pages = {tablePage(tables::LoopDetectionPortManagement1Vars, MVT_UMV)}},
    {.component = "IGMPInformation1", .kind = Editor, .captionKind = Title, .caption = "IGMP Information",
     .pages = {editorPage(tables::IGMPInformation1Vars)}},
    {.component = "IGMPControlTable1", .kind = Table, .captionKind = Title, .caption = "IGMP Control Table",
     .pages = {tablePage(tables::IGMPControlTable1Vars, MVT_UMV)}},
    {.component = "IGMPQuery1", .kind = Table, .captionKind = Title, .caption = "IGMP Query Information",
     .pages = {tablePage(tables::IGMPQuery1Vars, MVT_FMV)}},
    {.component = "IGMPTable1", .kind = Table, .captionKind = Title, .caption = "IGMP Table",
     .pages = {tablePage(tables::IGMPTable1Vars, MVT_FMV)}},
    {.component = "IGMPRouterPort1", .kind = Dedicated, .captionKind = Prefix,
     .caption = "IGMP Snooping Router Ports: ", .windowClass = "TIGMPRouterPortsForm", .owner = Application,
     .windowTables = {&tables::IgmpRouterPortVars}},
    {.component = "IGMPAccessAuthenticationTable1", .kind = Table, .captionKind = Title,
     .caption = "IGMP Access Authentication Table",
     .pages = {tablePage(tables::IGMPAccessAuthenticationTable1Vars, MVT_UMV)}},
    {.component = "COSPriorityTable1", .kind = Table, .captionKind = Title, .caption = "CoS Priority Table",
     .pages = {tablePage(tables::COSPriorityTable1Vars, MVT_UMV)}},
    {.component = "COSPortPRITable1", .kind = Table, .captionKind = Title, .caption = "CoS Port PRI Table",
     .pages = {tablePage(tables::COSPortPRITable1Vars, MVT_UMV)}},
    {.component = "COSMACBasePRITable1", .kind = Table, .captionKind = Title, .caption = "CoS MAC_Based PRI Table",
     .pages = {tablePage(tables::COSMACBasePRITable1Vars, MVT_UMV)}},
    {.component = "COSTOSPRITable1", .kind = Table, .captionKind = Title, .caption = "CoS ToS PRI Table",
     .pages = {tablePage(tables::COSTOSPRITable1Vars, MVT_UMV)}},
    {.component = "CoSDSCPPRITable1", .kind = Table, .captionKind = Title, .caption = "CoS DSCP PRI Table",
     .pages = {tablePage(tables::CoSDSCPPRITable1Vars, MVT_UMV)}},
    {.component = "DHCPRelayConfiguration1", .kind = Editor, .captionKind = Title,
     .caption = "DHCP Relay Configuration", .pages = {editorPage(tables::DHCPRelayConfiguration1Vars)}},
    {.component = "DHCPRelayControlTable1", .kind = Dedicated, .captionKind = Prefix,
     .caption = "DHCP Relay Control Table: ", .windowClass = "TBOOTCtrlTableForm", .owner = Application,
     .windowTables = {&tables::DhcpRelayControlVars}},
    {.component = "DHCPRelayOption821", .kind = Editor, .captionKind = Title, .caption = "DHCP Relay Option 82",
     .pages = {editorPage(tables::DHCPRelayOption821Vars)}},
    {.component = "DHCPRelayOption601", .kind = Editor, .captionKind = Title, .caption = "DHCP Relay Option 60",
     .pages = {editorPage(tables::DHCPRelayOption601Vars)}},
    {.component = "DHCPRelayOption60DefaultTable1", .kind = Table, .captionKind = Title,
     .caption = "DHCP Relay Option 60 Default Table",
     .pages = {rowTablePage(tables::DHCPRelayOption60DefaultTable1Vars, MVT_UMV, 1)}, .hideEditButton = true},
    {.component = "DHCPRelayOption60Table1", .kind = Table, .captionKind = Title,
     .caption = "DHCP Relay Option 60 Table",
     .pages = {rowTablePage(tables::DHCPRelayOption60Table1Vars, MVT_UMV, 3)}, .hideEditButton = true},
    {.component = "DHCPRelayOption611", .kind = Editor, .captionKind = Title, .caption = "DHCP Relay Option 61",
     .pages = {editorPage(tables::DHCPRelayOption611Vars)}},
    {.component = "DHCPRelayOption61Table1", .kind = Table, .captionKind = Title,
     .caption = "DHCP Relay Option 61 Table",
     .pages = {rowTablePage(tables::DHCPRelayOption61Table1Vars, MVT_UMV, 4)}, .hideEditButton = true},
    // "About"
    {.component = "Help1", .kind = Action, .special = EntrySpecial::Help},
    {.component = "About2", .kind = Dedicated, .captionKind = Own, .windowClass = "TAboutForm", .owner = Application,
     .modeless = true},
};

// The views of the sibling entries' view switches. Counter views refresh on
// request and show rates; the interface and RMON statistics draw the selected
// row's traffic.
using Sum = TrafficLine::Sum;

// The counters of IFCounter1Vars by position: the interface table's, then
// the hidden ones of the extension table.
enum InterfaceCounter : int {
    // These counters keep their fixed positions among the interface table's columns, leaving gaps
    // at 5 to 7 and 11 to 13 for the columns not counted here.
    InOctets = 2, InUcast = 3, InNUcast = 4, OutOctets = 8, OutUcast = 9, OutNUcast = 10,
    // InMcast is pinned at 14 and the next three follow by one each: InBcast 15, OutMcast 16,
    // OutBcast 17.
    InMcast = 14, InBcast, OutMcast, OutBcast,
    // The Hc counters continue from 18: HcInOctets is 18 and HcOutBcast is 25. Inserting a name
    // anywhere before them shifts every later position.
    HcInOctets, HcInUcast, HcInMcast, HcInBcast, HcOutOctets, HcOutUcast, HcOutMcast, HcOutBcast,
};

// Each TrafficLine gives a label, a flag and one or more Sum alternatives over counter positions.
// The octet lines sum a single counter. Each packet line offers two sums: unicast, multicast and
// broadcast from the extension columns, or unicast plus non-unicast from the interface table.
constexpr TrafficChart InterfaceTraffic{
    .title = "Traffic of %1",
    .labelVar = 1, // ifDescr
    .lines = {TrafficLine{"In octets/s", false, {Sum(InOctets)}},
              TrafficLine{"Out octets/s", false, {Sum(OutOctets)}},
              TrafficLine{"In packets/s", true, {Sum(InUcast, InMcast, InBcast), Sum(InUcast, InNUcast)}},
              TrafficLine{"Out packets/s", true, {Sum(OutUcast, OutMcast, OutBcast), Sum(OutUcast, OutNUcast)}}},
};
// Pairs each counter position with its Hc partner; for example, InOctets 2 pairs with HcInOctets
// 18 and InMcast 14 with HcInMcast 20. InNUcast and OutNUcast have no partner. The bound is fixed
// at 8, so adding a pair also means changing that number.
constexpr std::array<WideCounter, 8> InterfaceWideCounters{{
    {InOctets, HcInOctets}, {InUcast, HcInUcast}, {InMcast, HcInMcast}, {InBcast, HcInBcast},
    {OutOctets, HcOutOctets}, {OutUcast, HcOutUcast}, {OutMcast, HcOutMcast}, {OutBcast, HcOutBcast},
}};

// The interface counters page needs two additions, the traffic chart and the wide counters, and
// withTraffic sets only the first, so this function sets both.
constexpr CatalogPage interfaceCounters()
{
    // The base is a list page over IFCounter1Vars with InterfaceTraffic already attached.
    CatalogPage page = withTraffic(tablePage(tables::IFCounter1Vars, MVT_FMV), InterfaceTraffic);
    // Set after withTraffic so the chart stays in place; the positions in InterfaceWideCounters
    // refer to IFCounter1Vars, the same table the page lists.
    page.wideCounters = InterfaceWideCounters;
    return page;
}

// Unlike the interface chart, each line here has a single Sum, over positions 3 and 4 of
// Statistics1Vars, and no Hc pairing is attached to this page.
constexpr TrafficChart RmonTraffic{
    .title = "Traffic of statistics row %1",
    .labelVar = 0, // etherStatsIndex
    .lines = {TrafficLine{"Octets/s", false, {Sum(3)}}, TrafficLine{"Packets/s", true, {Sum(4)}}},
};

// Views have no component and are reached only by viewSwitch. Each of the 19 view switches here
// equals the viewSwitch of exactly one Sibling entry in Entries, which is how HelpTopic finds a
// topic for them. Renaming a switch on one side without the other breaks that pairing.
constexpr CatalogEntry Views[] = {
    // "MIB II"
    {.kind = Editor, .captionKind = Title, .caption = "MIB II System Information",
     .pages = {editorPage(tables::Information3Vars, 250)}, .viewSwitch = "/TMIB_Info"},
    {.kind = Table, .captionKind = Title, .caption = "MIB II Interface Table",
     .pages = {tablePage(tables::IfTable1Vars, MVT_FMV)}, .width = 800, .viewSwitch = "/TMIB_IFTable"},
    {.kind = Table, .captionKind = Title, .caption = "MIB II Interface Counters",
     .pages = {interfaceCounters()}, .width = 800,
     .height = 680, .viewSwitch = "/TMIB_IFCounters", .counters = true},
    {.kind = Editor, .captionKind = Title, .caption = "MIB II IP Counters",
     .pages = {editorPage(tables::IPCounters1Vars)}, .viewSwitch = "/TMIB_IPCounters", .counters = true},
    {.kind = Table, .captionKind = Title, .caption = "MIB II IP Routing Table",
     .pages = {tablePage(tables::IPRouting1Vars, MVT_UMV)}, .width = 800, .viewSwitch = "/TMIB_IPRouting"},
    {.kind = Table, .captionKind = Title, .caption = "MIB II IP Address Table",
     .pages = {tablePage(tables::IPAddressTable1Vars, MVT_UMV)}, .viewSwitch = "/TMIB_IPAddress"},
    {.kind = Editor, .captionKind = Title, .caption = "MIB II ICMP Counters",
     .pages = {editorPage(tables::ICMPCounters1Vars)}, .viewSwitch = "/TMIB_ICMPCounters", .counters = true},
    {.kind = Pages, .captionKind = Title, .caption = "MIB II UDP Counters",
     .pages = {tabPage("UDP Counters", editorPage(tables::UDPCounters1Vars)),
               tabPage("UDP Listeners", tablePage(tables::UdpListenersVars, MVT_UMV))},
     .viewSwitch = "/TMIB_UDPCounters", .counters = true},
    {.kind = Editor, .captionKind = Title, .caption = "MIB II SNMP Counters",
     .pages = {editorPage(tables::SNMPCounters1Vars)}, .viewSwitch = "/TMIB_SNMPCounters", .counters = true},
    // "IF-MIB", "dot3 Statistics"
    {.kind = Editor, .captionKind = Title, .caption = "IF-MIB General Table",
     .pages = {editorPage(tables::GeneralTable1Vars)}, .viewSwitch = "/TIFMib_LastChangeTable"},
    {.kind = Table, .captionKind = Title, .caption = "IF-MIB IfX Table",
     .pages = {tablePage(tables::IFXTable1Vars, MVT_FMV)}, .width = 800, .viewSwitch = "/TIFMib_ifXEntry",
     .counters = true},
    {.kind = Table, .captionKind = Title, .caption = "dot3 Statistics",
     .pages = {tablePage(tables::dot3Statistics1Vars, MVT_FMV)}, .width = 800,
     .viewSwitch = "/TEthernetLike_dot3StatsTable", .counters = true},
    // "Bridge"
    {.kind = Table, .captionKind = Title, .caption = "Transparent Bridge Port Counters",
     .pages = {tablePage(tables::PortCounters1Vars, MVT_FMV)}, .width = 800, .viewSwitch = "/TBridge_TpPortInfo",
     .counters = true},
    // "VLAN"
    {.kind = Pages, .captionKind = Title, .caption = "802.1P Priority Information",
     .pages = {tabPage("Port Priority", tablePage(tables::PortPriorityVars, MVT_FMV)),
               tabPage("User Priority Regeneration", tablePage(tables::UserPriorityRegenVars, MVT_FMV)),
               tabPage("Traffic Classes", tablePage(tables::TrafficClassVars, MVT_FMV))},
     .viewSwitch = "/TVLan_8021DPriority"},
    {.kind = Table, .captionKind = Title, .caption = "802.1P Port Capability",
     .pages = {tablePage(tables::PortCapbility1Vars, MVT_FMV)}, .viewSwitch = "/TVLan_PortCapability"},
    {.kind = Pages, .captionKind = Title, .caption = "802.1Q Forwarding/Filtering",
     .pages = {tabPage("Bridge", editorPage(tables::BasicConfigureVars)),
               tabPage("Filtering Databases", tablePage(tables::FilteringDatabaseVars, MVT_UMV))},
     .viewSwitch = "/TVLan_TpBridge8021Q"},
    // "RMON"
    {.kind = Table, .captionKind = Title, .caption = "RMON Statistics",
     .pages = {withTraffic(entryTablePage(tables::Statistics1Vars, MVT_UMV, 20), RmonTraffic)}, .width = 800,
     .height = 680, .viewSwitch = "/TRmon_Statistics", .counters = true},
    {.kind = Pages, .captionKind = Title, .caption = "RMON History",
     .pages = {tabPage("History Control", entryTablePage(tables::HistoryControlVars, MVT_UMV, 6)),
               tabPage("Ethernet History", tablePage(tables::EtherHistoryVars, MVT_UMV))},
     .width = 800, .viewSwitch = "/TRmon_History"},
    {.kind = Pages, .captionKind = Title, .caption = "RMON Alarm/Event",
     .pages = {tabPage("Alarms", entryTablePage(tables::AlarmTableVars, MVT_UMV, 11)),
               tabPage("Events", entryTablePage(tables::EventTableVars, MVT_UMV, 6))},
     .width = 800, .viewSwitch = "/TRmon_AlarmEvent"},
};

} // namespace

// Counts the pages in order and stops at the first one that is not present. An Action entry with
// no pages gives 0, an Editor 1, and SNMPTargetMIB1 gives 3. A present page after an absent one is
// never counted.
int CatalogEntry::pageCount() const
{
    int n = 0;
    // The size check bounds the count when every slot of pages is filled; the present() check ends
    // it at the first empty slot.
    while (n < int(pages.size()) && pages[size_t(n)].present())
        ++n;
    return n;
}

std::span<const CatalogEntry> FeatureCatalog()
{
    // The array converts to a span over all of Entries. The array has static storage, so the span
    // and any pointers into it stay valid for the whole run. Views are not included, so every
    // entry reached here has a component.
    return Entries;
}

const CatalogEntry *FindCatalogEntry(std::string_view component)
{
    // Compares each component as text and returns the first match.
    for (const CatalogEntry &e : FeatureCatalog())
        if (component == e.component)
            return &e;
    // nullptr is the only sign that no entry has that component, so callers have to test for it
    // before use.
    return nullptr;
}

const char *HelpTopic(const CatalogEntry &entry)
{
    // Every entry in Entries sets a component, so a null here marks a view.
    if (entry.component)
        return entry.component;
    // Only Sibling entries are compared, since in Entries only they carry a viewSwitch. For
    // example, the "RMON Statistics" view yields "Statistics1".
    for (const CatalogEntry &e : FeatureCatalog())
        if (e.kind == EntryKind::Sibling && std::string_view(e.viewSwitch) == entry.viewSwitch)
            return e.component;
    // Used when neither the entry nor any Sibling entry supplies a name.
    return ContentsTopic;
}

std::span<const CatalogEntry> MibViewCatalog()
{
    // Returns the views separately from Entries; lookups go by view switch, not by position.
    return Views;
}

const CatalogEntry *FindMibView(std::string_view viewSwitch)
{
    // Every view sets viewSwitch, so the comparison always has text to compare. The 19 switches
    // are distinct, so the first match is the only one.
    for (const CatalogEntry &e : MibViewCatalog())
        if (viewSwitch == e.viewSwitch)
            return &e;
    // Returned when no view has that switch.
    return nullptr;
}

} // namespace qsr
