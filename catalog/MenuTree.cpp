/*
 * Holds the main menu as one constant flat table and answers questions about its rows. Each row
 * gives its parent's name (empty for a top-level menu), its own name, a text and flags. The tree
 * exists only through these names. FindMenuEntry resolves a name to its row. IsReachable walks the
 * parent links upward looking for Hidden. InitiallyEnabled applies SnmpV3Only. RmonEntriesEnabled
 * turns an RMON state text into true, false or no answer. The table never changes, so every
 * function only reads it.
 */
#include "catalog/MenuTree.h"

namespace qsr {

namespace {

using enum MenuEntry::Flag;

// Rows run depth-first: each parent row comes just before its children and their subtrees, and
// siblings keep the order listed here. Separator rows have the names N1 to N17 and an empty text,
// and they are looked up by name like any other row. Flags combine with |, as in N2, which is both
// a separator and hidden. Three rows carry FollowsRmonState and one carries SnmpV3Only. A parent
// text that names no row ends IsReachable's walk there as if the row were top-level, so Hidden on
// the intended parent would not reach it.
const MenuEntry Entries[] = {
    // "Configuration"
    {"", "Configuration1", "Configuration", 0},
    {"Configuration1", "BasicInfo1", "Basic Information", 0},
    {"Configuration1", "MIBCapabilities1", "MIB Capabilities", 0},
    {"Configuration1", "CPUUtilization1", "CPU Utilization", 0},
    {"Configuration1", "PortUtilization1", "Port Utilization", 0},
    {"Configuration1", "IPConfig1", "IP Configuration", 0},
    {"Configuration1", "FDBClearAllState1", "FDB Clear All State", 0},
    {"Configuration1", "ARPClearAllState1", "ARP Clear All State", 0},
    {"Configuration1", "N14", "", Separator},
    {"Configuration1", "TrustHostManagement1", "Trust Host Management", 0},
    {"TrustHostManagement1", "TrustHostDelAllState1", "Trust Host Delete All State", 0},
    {"TrustHostManagement1", "TrustHostTable1", "Trust Host Table", 0},
    {"Configuration1", "TimeManagement1", "Time Management", 0},
    {"TimeManagement1", "SystemTime1", "System Time", 0},
    {"TimeManagement1", "SNTP1", "SNTP", 0},
    {"TimeManagement1", "DaylightSavingTimeSummerTime1", "Daylight Saving Time/Summer Time", 0},
    {"Configuration1", "SingleIPManagement1", "Single IP Management", 0},
    {"SingleIPManagement1", "SingleIPInformation1", "Single IP Information", 0},
    {"SingleIPManagement1", "SingleIPControl1", "Single IP Control", 0},
    {"SingleIPManagement1", "SingleIPMSTable1", "Single IP MS Table", 0},
    {"SingleIPManagement1", "SingleIPCasTable1", "Single IP Cas Table", 0},
    {"SingleIPManagement1", "N13", "", Separator},
    {"SingleIPManagement1", "SingleIPGroupTable1", "Single IP Group Table", 0},
    {"SingleIPManagement1", "SingleIPNeighborTable1", "Single IP Neighbor Table", 0},
    {"Configuration1", "DeviceControl1", "Device Control", 0},
    {"Configuration1", "BasicConfigure1", "Upload/Download File Configuration", 0},
    {"Configuration1", "ConsoleMode1", "Console Mode Control", 0},
    {"Configuration1", "N15", "", Separator},
    {"Configuration1", "SMTPMangement1", "SMTP Mangement", 0},
    {"SMTPMangement1", "SMTPControlTable1", "SMTP Control Table", 0},
    {"SMTPMangement1", "SMTPInformation1", "SMTP Information", 0},
    {"SMTPMangement1", "SMTPMailReceiverTable1", "SMTP Mail Receiver Table", 0},
    {"Configuration1", "ACLManagement1", "CPU ACL Management ", 0},
    {"ACLManagement1", "ACLControl1", "CPU ACL Control", 0},
    {"ACLManagement1", "N10", "", Separator},
    {"ACLManagement1", "CPUEtherTable1", "CPU ACL Ethernet Table", 0},
    {"ACLManagement1", "CPUIPTabe1", "CPU ACL IP Table", 0},
    {"ACLManagement1", "CPUPacketControlTable1", "CPU ACL Packet Control Table", 0},
    {"ACLManagement1", "CPUIPv6Table1", "CPU ACl IPv6 Table", Hidden},
    {"Configuration1", "IPMACBinding1", "IP MAC Binding Management", 0},
    {"IPMACBinding1", "IPMACBindingPortManagent1", "IP MAC Binding  Management", 0},
    {"IPMACBinding1", "N11", "", Separator},
    {"IPMACBinding1", "IPMACBindingPortTable1", "IP MAC Binding Port Management", 0},
    {"IPMACBinding1", "IPMACBindingTable1", "IP MAC Binding Table", 0},
    {"IPMACBinding1", "IPMACBindingBlockedTable1", "IP MAC Binding Blocked Table", 0},
    {"Configuration1", "Trap1", "Trap Receiver", Hidden},
    {"Configuration1", "SyslogInformation1", "System Log Information", 0},
    {"SyslogInformation1", "SyslogControl1", "System Log Control", 0},
    {"SyslogInformation1", "SyslogEntry1", "System Log Entry", 0},
    {"SyslogInformation1", "LogSaveControl1", "Log Save Control", 0},
    {"Configuration1", "LinkAggregation1", "Link Aggregation", 0},
    {"LinkAggregation1", "PortList1", "Port List", 0},
    {"LinkAggregation1", "AggregatorTable1", "Aggregator Table", 0},
    {"LinkAggregation1", "AggregationPortTable1", "Aggregation Port Table", 0},
    {"LinkAggregation1", "AggPortStateTable1", "AggPort State Table", Hidden},
    {"LinkAggregation1", "AggPortDebugTable1", "AggPort Debug Table", Hidden},
    {"Configuration1", "N4", "", Separator},
    {"Configuration1", "IFMIB1", "IF-MIB", 0},
    {"IFMIB1", "GeneralTable1", "General Table", 0},
    {"IFMIB1", "IFXTable1", "IfX Table", 0},
    {"IFMIB1", "IfStackTable1", "IfStack Table", Hidden},
    {"Configuration1", "Entity1", "Entity", Hidden},
    {"Entity1", "PhysicalTable1", "Physical Table", 0},
    {"Entity1", "LogicalTable1", "Logical Table", 0},
    {"Entity1", "Mapping1", "Mapping", Hidden},
    {"Configuration1", "N2", "", Separator | Hidden},
    {"Configuration1", "dot3Statistics1", "dot3 Statistics", 0},
    {"Configuration1", "CableDiagnosticsInformation1", "Cable Diagnostics Information", 0},
    {"Configuration1", "N3", "", Separator},
    {"Configuration1", "SaveChanges1", "Save Changes", 0},
    {"Configuration1", "Reset2", "Reboot", 0},

    // "MIB II"
    {"", "MIBII1", "MIB II", 0},
    {"MIBII1", "Information3", "Information", 0},
    {"MIBII1", "N7", "", Separator},
    {"MIBII1", "IfTable1", "IF Table", 0},
    {"MIBII1", "IFCounter1", "IF Counters", 0},
    {"MIBII1", "N8", "", Separator},
    {"MIBII1", "IPCounters1", "IP Counters", 0},
    {"MIBII1", "IPRouting1", "IP Routing", 0},
    {"MIBII1", "IPAddressTable1", "IP Address Table", 0},
    {"MIBII1", "N9", "", Separator},
    {"MIBII1", "ICMPCounters1", "ICMP Counters", 0},
    {"MIBII1", "UDPCounters1", "UDP Counters", 0},
    {"MIBII1", "SNMPCounters1", "SNMP Counters", 0},

    // "Bridge"
    {"", "Bridge1", "Bridge", 0},
    {"Bridge1", "N8021d1", "802.1d ", 0},
    {"N8021d1", "Information1", "Information", 0},
    {"N8021d1", "PortTable1", "Port Table", 0},
    {"Bridge1", "SpaningTree1", "Spanning Tree", 0},
    {"SpaningTree1", "Information2", "Information", 0},
    {"SpaningTree1", "PortTable2", "Port Table", 0},
    {"SpaningTree1", "N17", "", Separator},
    {"SpaningTree1", "STPManagement1", "STP Management", 0},
    {"SpaningTree1", "STPPortInformation1", "STP Port Information", 0},
    {"Bridge1", "TransparentBridge1", "Transparent Bridge", 0},
    {"TransparentBridge1", "ForwardingTable1", "Forwarding Table", 0},
    {"TransparentBridge1", "StaticTable1", "Static Table", Hidden},
    {"TransparentBridge1", "PortCounters1", "Port Counters", 0},

    // "VLAN"
    {"", "VLAN1", "VLAN", 0},
    {"VLAN1", "N8021P1", "802.1P", 0},
    {"N8021P1", "BasicConfigure2", "Basic Configure", 0},
    {"N8021P1", "PriorityInformation1", "Priority Information", 0},
    {"N8021P1", "GMRP1", "GMRP", Hidden},
    {"N8021P1", "GVRP1", "GARP", Hidden},
    {"N8021P1", "PortCapbility1", "Port Capability", 0},
    {"VLAN1", "N8021Q1", "802.1Q", 0},
    {"N8021Q1", "N8021QBridge1", "802.1Q Bridge", 0},
    {"N8021QBridge1", "BasicConfigure", "Basic Configure", 0},
    {"N8021QBridge1", "PortsInfo1", "Ports Information", Hidden},
    {"N8021Q1", "N8021QVLAN1", "Forwarding/Filtering", 0},
    {"N8021Q1", "N8021QVLAN2", "802.1Q VLAN", 0},
    {"N8021QVLAN2", "StauticTable1", "Static Table ", 0},
    {"N8021QVLAN2", "CurrentTable1", "Current Table", 0},
    {"N8021Q1", "StaticFiltering1", "Static Filtering ", 0},
    {"StaticFiltering1", "UnicastStaticFiltering1", "Unicast Static Filtering ", 0},
    {"StaticFiltering1", "MulticastStaticFiltering1", "Multicast Static Filtering", 0},

    // "RMON"
    {"", "RMON1", "RMON", 0},
    {"RMON1", "RMONState1", "RMON State", 0},
    {"RMON1", "N16", "", Separator},
    {"RMON1", "Statistics1", "Statistics", FollowsRmonState},
    {"RMON1", "History1", "History", FollowsRmonState},
    {"RMON1", "AlarmEvent1", "Alarm/Event", FollowsRmonState},

    // "Security Management"
    {"", "SecurityManagement2", "Security Management", 0},
    {"SecurityManagement2", "AuthenticationModeSetting1", "Authentication Mode Setting", 0},
    {"SecurityManagement2", "N8021X1", "802.1X", 0},
    {"N8021X1", "Configuration2", "Configuration", 0},
    {"N8021X1", "PAESystemConfiguration1", "Configure PAE System Control", 0},
    {"N8021X1", "ConfigureAuthen1", "Configure Authenticator", 0},
    {"N8021X1", "AuthenticationStatsInfo1", "Authentication Stats Info", 0},
    {"N8021X1", "AuthenticationDiagnostics1", "Authentication Diagnostics Table", 0},
    {"N8021X1", "AuthenticationSessionTable1", "Authentication Session Stats Table", 0},
    {"N8021X1", "SuppConfigTable1", "Supp Config Table", Hidden},
    {"N8021X1", "SuppStatsTable1", "Supp Stats Table", Hidden},
    {"N8021X1", "FowardEAPOLPDU1", "Foward EAPOL PDU", 0},
    {"N8021X1", "FowardEAPOLPDUOnPort1", "Foward EAPOL PDU On Port", 0},
    {"SecurityManagement2", "RadiusManagement1", "RADIUS Management", 0},
    {"RadiusManagement1", "BasicConfiguration1", "Basic Configuration", Hidden},
    {"RadiusManagement1", "RadiusServerTable1", "RADIUS Server Table", 0},
    {"RadiusManagement1", "AuthenticationInformation1", "Authentication Information", 0},
    {"RadiusManagement1", "AuthenticationTable1", "Authentication Table", 0},
    {"RadiusManagement1", "AccountingControl2", "Accounting Control", Hidden},
    {"AccountingControl2", "BasicInformation2", "Basic Configuration", 0},
    {"AccountingControl2", "ServiceTable1", "Service Table", 0},
    {"RadiusManagement1", "AccountingControl1", "Accounting Information", 0},
    {"AccountingControl1", "BasicInformation1", "Basic Information", 0},
    {"AccountingControl1", "ServerTable1", "Server Table", 0},
    {"RadiusManagement1", "MacAuthBaseStatsInfo1", "MAC Authentication Base Stats Info", 0},
    {"SecurityManagement2", "N12", "", Separator},
    {"SecurityManagement2", "SSH1", "SSH", 0},
    {"SSH1", "SSHManagement1", "SSH Management", 0},
    {"SSH1", "AlgorithmControl1", "Algorithm Control", 0},
    {"SSH1", "AuthenticationMethod1", "Authentication Method", 0},
    {"SSH1", "SSHUserManagement1", "SSH User Management", 0},
    {"SecurityManagement2", "GuestVLAN1", "Guest VLAN", 0},

    // "SNMP V3"
    {"", "VACM1", "SNMP V3", SnmpV3Only},
    {"VACM1", "snmpEngine1", "SNMP Engine", 0},
    {"VACM1", "MessageProcessingandDispatching1", "Message Processing and Dispatching", 0},
    {"VACM1", "SnmpFrameworkMIB1", "Snmp Framework MIB", Hidden},
    {"VACM1", "SNMPTargetMIB1", "SNMP Target MIB", 0},
    {"VACM1", "UserbasedSecurityModel1", "User-based Security Model", 0},
    {"VACM1", "ViewBaseAccessControlMode1", "View-base Access Control Model", 0},
    {"VACM1", "Notifications1", "Notifications", 0},
    {"VACM1", "Community1", "Community", 0},

    // "Advanced Configuration"
    {"", "Layer2Management2", "Advanced Configuration", 0},
    {"Layer2Management2", "BandWidthManagement1", "QoS Management", 0},
    {"BandWidthManagement1", "QOSMechanism1", "QoS Mechanism", 0},
    {"BandWidthManagement1", "IngrPortBwControl1", "Bandwidth Management", 0},
    {"BandWidthManagement1", "EgressPortBwControl1", "Scheduling Entry", 0},
    {"BandWidthManagement1", "N8021pUserPriorityEntry1", "8021p User Priority Entry", 0},
    {"BandWidthManagement1", "N8021pDefaultPriorityEntry1", "8021p Default Priority Entry", 0},
    {"Layer2Management2", "PortManagement1", "Port Management", 0},
    {"PortManagement1", "TrunkInformation1", "Trunk Information", 0},
    {"PortManagement1", "PortTrunk1", "Port Trunk", 0},
    {"PortManagement1", "LACPPortEntry1", "LACP Port Entry", 0},
    {"PortManagement1", "TrunkVLANTable1", "Trunk VLAN Table", 0},
    {"PortManagement1", "PortMirror1", "Port Mirror", 0},
    {"PortManagement1", "N5", "", Separator},
    {"PortManagement1", "PortInformation1", "Port Information Table", 0},
    {"PortManagement1", "PortControl1", "Port Control Table", 0},
    {"Layer2Management2", "TrafficControl1", "Traffic Control", Hidden},
    {"Layer2Management2", "TrafficSegment1", "Traffic Segment", 0},
    {"Layer2Management2", "N6", "", Separator},
    {"Layer2Management2", "PortErrorTable1", "Port Error Table", 0},
    {"Layer2Management2", "PortLockManagement1", "Port Security Management", 0},
    {"Layer2Management2", "PacketStormControl1", "Packet Storm Management", 0},
    {"PacketStormControl1", "PacketStormControl2", "Packet Storm Control", 0},
    {"PacketStormControl1", "PacketStorm1", "Packet Storm Control Table", 0},
    {"Layer2Management2", "LoopDetectionManagement1", "Loop Detection Management", 0},
    {"LoopDetectionManagement1", "LoopDetectionControl1", "Loop Detection Control", 0},
    {"LoopDetectionManagement1", "LoopDetectionPortManagement1", "Loop Detection Port Management", 0},
    {"Layer2Management2", "N1", "", Separator},
    {"Layer2Management2", "IGMPManagement1", "IGMP Management", 0},
    {"IGMPManagement1", "IGMPInformation1", "IGMP Information ", 0},
    {"IGMPManagement1", "IGMPControlTable1", "IGMP Control Table", 0},
    {"IGMPManagement1", "IGMPQuery1", "IGMP Query Information", 0},
    {"IGMPManagement1", "IGMPTable1", "IGMP Table", 0},
    {"IGMPManagement1", "IGMPRouterPort1", "IGMP Router Port", 0},
    {"IGMPManagement1", "IGMPAccessAuthenticationTable1", "IGMP Access Authentication Table", 0},
    {"Layer2Management2", "COSManagement2", "CoS Management", 0},
    {"COSManagement2", "COSPriorityTable1", "CoS Priority Table", 0},
    {"COSManagement2", "COSPortPRITable1", "CoS Port PRI Table", 0},
    {"COSManagement2", "COSMACBasePRITable1", "CoS MAC_Based PRI Table", 0},
    {"COSManagement2", "COSTOSPRITable1", "CoS ToS PRI Table", 0},
    {"COSManagement2", "CoSDSCPPRITable1", "CoS DSCP PRI Table", 0},
    {"Layer2Management2", "DHCP1", "DHCP Relay Management ", 0},
    {"DHCP1", "DHCPRelayConfiguration1", "DHCP Relay Configuration", 0},
    {"DHCP1", "DHCPRelayControlTable1", "DHCP Relay Control Table", 0},
    {"DHCP1", "DHCPRelayOption821", "DHCP Relay Option 82", 0},
    {"DHCP1", "DHCPRelayOption601", "DHCP Relay Option 60", 0},
    {"DHCP1", "DHCPRelayOption60DefaultTable1", "DHCP Relay Option 60 Default Table", 0},
    {"DHCP1", "DHCPRelayOption60Table1", "DHCP Relay Option 60 Table", 0},
    {"DHCP1", "DHCPRelayOption611", "DHCP Relay Option 61", 0},
    {"DHCP1", "DHCPRelayOption61Table1", "DHCP Relay Option 61 Table", 0},

    // "About"
    {"", "About1", "About", 0},
    {"About1", "Help1", "Help", 0},
    {"About1", "About2", "About", 0},
};

} // namespace

// Every row is returned in listed order, hidden and separator rows included; nothing is filtered
// here.
std::span<const MenuEntry> MainMenuEntries()
{
    // The array converts to a span of its full length. The span stays valid for the whole run
    // because the table has static storage.
    return Entries;
}

// Searches linearly by exact, case-sensitive name and returns the first matching row. It returns
// null when nothing matches, including for the empty parent name of top-level rows, since no row
// has an empty name.
const MenuEntry *FindMenuEntry(std::string_view name)
{
    // Each lookup may scan the whole table, and IsReachable repeats the lookup once per ancestor.
    for (const MenuEntry &e : Entries)
        if (name == e.name)
            return &e;
    // This null is what stops IsReachable's walk above a top-level row.
    return nullptr;
}

// An entry is reachable only if neither it nor any of its ancestors carries Hidden.
bool IsReachable(const MenuEntry &entry)
{
    // Starts at the entry itself, then follows parent names until a lookup returns null. For
    // example, PhysicalTable1 has no flags, but its parent Entity1 is Hidden, so the second step
    // returns false. CPUIPv6Table1 fails at the first step. SystemTime1 passes through
    // TimeManagement1 and Configuration1, then finds no row with an empty name and returns true.
    for (const MenuEntry *e = &entry; e; e = FindMenuEntry(e->parent))
        if (e->has(Hidden))
            return false;
    // Reached once the top-level row's empty parent name finds no row, or once a parent name
    // matches no row.
    return true;
}

// Checks the entry alone, not its ancestors. VACM1 is disabled for versions other than 3, while
// its children, whose flags lack SnmpV3Only, give true for any version.
bool InitiallyEnabled(const MenuEntry &entry, uint8_t snmpVersion)
{
    // Only the exact value 3 qualifies, so any other number, 0 and 4 included, disables a
    // SnmpV3Only row.
    return !entry.has(SnmpV3Only) || snmpVersion == 3;
}

// Has three outcomes: false for the exact text disabled, true for enabled, and nullopt for
// anything else. This keeps an unknown state apart from a definite one.
std::optional<bool> RmonEntriesEnabled(const QString &rmonStateText)
{
    // The comparison is exact and case-sensitive with no trimming, so Disabled, disabled with a
    // trailing space, or an empty text all give nullopt.
    if (rmonStateText == QLatin1String("disabled"))
        return false;
    // Only the exact lowercase word enabled turns the result on.
    if (rmonStateText == QLatin1String("enabled"))
        return true;
    // Any other text, such as a number, ends up here as well.
    return std::nullopt;
}

} // namespace qsr
