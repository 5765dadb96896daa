/*
 * Builds the static definitions behind the Configuration menu's pages. Each VariableDefinition
 * array lists one page's objects as OID, label, syntax, access flags and an optional option list,
 * and ends with an empty {} record. KxOptionList constants map the integer values of enumerated
 * objects to labels; some lists come from SharedOptions.h and are reused across pages.
 * QSR_VARIABLE_TABLES in VariableTables.h binds each array to its name and key count, and refers
 * to it by that name, so a renamed array no longer links. In every table here with key count N,
 * the first N definitions are the notaccess index columns, as SingleIPNeighborTable1Vars shows
 * with two.
 */
#include "catalog/tables/VariableTables.h"

#include "catalog/tables/SharedOptions.h"
#include "snmp/KxOptionList.h"
#include "snmp/VendorRoot.h"

namespace qsr {

// Each pair maps one integer value of an enumerated object to its label. The numbers stay as
// written even where a list starts above 1, starts at 0 or skips a value. The OIDs below join
// QSR_VENDOR_ROOT to a suffix by adjacent-literal concatenation, so that macro must expand to a
// string literal.
const KxOptionList OptProtocolCapability{{1, "other"}, {2, "snmp-ip"}, {3, "snmp-ipx"}, {4, "snmp-ip-ipx"}};
// Serves Status Console In Use, a readonly scalar on the Basic Information page, like every other
// object that page lists.
const KxOptionList OptStatusConsoleInUse{{1, "other"}, {2, "in-use"}, {3, "not-in-use"}};
// Basic Information takes .12.1.1.1 and .12.1.1.3 to .12.1.1.5 as scalars (key count 0). The
// .12.1.1.2 subtree holds the MIB Capabilities table defined below instead.
const KxOptionList OptStatusSaveConfigure{
    {1, "other"}, {2, "proceeding"}, {3, "completed"}, {4, "changed-not-save"}, {5, "failed"},
};
// Values run 1 to 10 with no gaps, and Status File Transfer, which reads through this list, is
// readonly.
const KxOptionList OptStatusFileTransfer{
    {1, "other"}, {2, "in-process"}, {3, "invalid-file"}, {4, "violation"}, {5, "file-not-found"}, {6, "disk-full"},
    {7, "complete"}, {8, "time-out"}, {9, "not-format"}, {10, "memory-full"},
};

// "Basic Information"
const VariableDefinition BasicInfo1Vars[] = {
    {QSR_VENDOR_ROOT ".12.1.1.1", "Protocol Capability", integer, readonly, &OptProtocolCapability},
    {QSR_VENDOR_ROOT ".12.1.1.3", "Status Console In Use", integer, readonly, &OptStatusConsoleInUse},
    {QSR_VENDOR_ROOT ".12.1.1.4", "Status Save Configure", integer, readonly, &OptStatusSaveConfigure},
    {QSR_VENDOR_ROOT ".12.1.1.5", "Status File Transfer", integer, readonly, &OptStatusFileTransfer},
    {},
};

// MIB Capabilities has key count 1: its leading Index column is notaccess and addresses the rows,
// so it must stay first. Port Utilization further on follows the same pattern with its Port Index.
const KxOptionList OptCapabilityType{{1, "other"}, {2, "standard"}, {3, "proprietary"}, {4, "experiment"}};

// "MIB Capabilities"
const VariableDefinition MIBCapabilities1Vars[] = {
    {QSR_VENDOR_ROOT ".12.1.1.2.1.1", "Index", integer, notaccess},
    {QSR_VENDOR_ROOT ".12.1.1.2.1.2", "Description", displaystr, readonly},
    {QSR_VENDOR_ROOT ".12.1.1.2.1.3", "Version", integer, readonly},
    {QSR_VENDOR_ROOT ".12.1.1.2.1.4", "Type", integer, readonly, &OptCapabilityType},
    {},
};

// "CPU Utilization"
const VariableDefinition CPUUtilization1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.1.3.1", "CPU Utilization In 5sec", integer, readonly},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.1.3.2", "CPU Utilization In 1min", integer, readonly},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.1.3.3", "CPU Utilization In 5min", integer, readonly},
    {},
};

// "Port Utilization"
const VariableDefinition PortUtilization1Vars[] = {
    {QSR_VENDOR_ROOT ".12.1.1.8.1.1", "Port Utilization Port Index", integer, notaccess},
    {QSR_VENDOR_ROOT ".12.1.1.8.1.2", "Port Utilization TX", integer, readonly},
    {QSR_VENDOR_ROOT ".12.1.1.8.1.3", "Port Utilization RX", integer, readonly},
    {QSR_VENDOR_ROOT ".12.1.1.8.1.4", "Port Utilization Util", integer, readonly},
    {},
};

// Starts at 2, with no 1. IP Configuration takes Get IP From from .12.1.3.3 and the address, mask,
// gateway and VLAN from the .11.63.1.1.2.1.2 subtree; each entry carries its full OID, so one page
// may mix subtrees. Management VLAN ID has no bracketed range in its label and no ObjectRanges
// entry, so RangeOf yields no range for it.
const KxOptionList OptGetIPFrom{{2, "Manual"}, {3, "BOOTP"}, {4, "DHCP"}};

// "IP Configuration"
const VariableDefinition IPConfig1Vars[] = {
    {QSR_VENDOR_ROOT ".12.1.3.3", "Get IP From", integer, readwrite, &OptGetIPFrom},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.1.2.2", "System IP", ipaddress, readwrite},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.1.2.3", "Subnet Mask", ipaddress, readwrite},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.1.2.4", "Gateway", ipaddress, readwrite},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.1.2.5", "Management VLAN ID", integer, readwrite},
    {},
};

// FDB and ARP Clear All State share this list, so editing it changes both pages. Each page is one
// readwrite | action object with no index (key count 0).
const KxOptionList OptClearAllState{{1, "other"}, {2, "start"}};

// "FDB Clear All State"
const VariableDefinition FDBClearAllState1Vars[] = {
    {QSR_VENDOR_ROOT ".12.1.2.11.1", "FDB Clear All State", integer, readwrite | action, &OptClearAllState},
    {},
};

// "ARP Clear All State"
const VariableDefinition ARPClearAllState1Vars[] = {
    {QSR_VENDOR_ROOT ".12.1.2.12.1", "ARP Clear All State", integer, readwrite | action, &OptClearAllState},
    {},
};

const KxOptionList OptTrustHostDeleteAllState{{1, "none"}, {2, "start"}};

// "Trust Host Delete All State"
const VariableDefinition TrustHostDelAllState1Vars[] = {
    {QSR_VENDOR_ROOT ".12.1.2.10.2", "Trust Host Delete All State", integer, readwrite | action, &OptTrustHostDeleteAllState},
    {},
};

// SystemTime1, page "Information"
const VariableDefinition InformationVars[] = {
    {QSR_VENDOR_ROOT ".12.10.1", "Time Capacity", octetstr, readonly},
    {QSR_VENDOR_ROOT ".12.10.3", "Clock Lost On Reboot", integer, readonly, &OptTrueFalse},
    {},
};

// SystemTime1, page "System Time"
const VariableDefinition SystemTimeVars[] = {
    {QSR_VENDOR_ROOT ".12.10.10.1", "System Current Time", displaystr, readonly},
    {QSR_VENDOR_ROOT ".12.10.10.2", "System Up Time", displaystr, readonly},
    {QSR_VENDOR_ROOT ".12.10.10.3", "System Boot Time", displaystr, readonly},
    {QSR_VENDOR_ROOT ".12.10.10.4", "System Time Zone", integer, readwrite},
    {},
};

// Unlike most lists here, value 0 is a real option. SNTP Time Source is readonly, while SNTP State
// reads through the shared OptDisabledEnabled. Neither System Time Zone above nor SNTP Poll
// Interval has a label range or an ObjectRanges entry, so RangeOf returns none for them.
// InformationVars and SystemTimeVars carry no 1 suffix, and the registry names them exactly so.
const KxOptionList OptSNTPTimeSource{{0, "system"}, {1, "server1"}, {2, "server2"}};

// "SNTP"
const VariableDefinition SNTP1Vars[] = {
    {QSR_VENDOR_ROOT ".12.10.11.1", "SNTP State", integer, readwrite, &OptDisabledEnabled},
    {QSR_VENDOR_ROOT ".12.10.11.2", "SNTP Time Source", integer, readonly, &OptSNTPTimeSource},
    {QSR_VENDOR_ROOT ".12.10.11.3", "SNTP Server1 IP Address", ipaddress, readwrite},
    {QSR_VENDOR_ROOT ".12.10.11.4", "SNTP Server2 IP Address", ipaddress, readwrite},
    {QSR_VENDOR_ROOT ".12.10.11.5", "SNTP Poll Interval", integer, readwrite},
    {},
};

// "Single IP Information"
const VariableDefinition SingleIPInformation1Vars[] = {
    {QSR_VENDOR_ROOT ".12.8.1.1.1", "Single IP Version", displaystr, readonly},
    {QSR_VENDOR_ROOT ".12.8.1.1.2", "Single IP Capability", displaystr, readonly},
    {QSR_VENDOR_ROOT ".12.8.1.1.3", "Single IP Platform", displaystr, readonly},
    {},
};

// Role values of Single IP Control. Single IP Information and Control are scalar pages. The MS and
// CaS tables below each have key count 1, with their ID column the only notaccess entry and placed
// first. The MS table's password carries unreadable beside readwrite. Its row status uses
// OptActiveCreateDestroy, a different shared list from the OptRowStatus of the SMTP and syslog
// tables.
const KxOptionList OptSingleIPRoleState{{1, "cs"}, {2, "cas"}, {3, "ms"}};

// "Single IP Control"
const VariableDefinition SingleIPControl1Vars[] = {
    {QSR_VENDOR_ROOT ".12.8.1.2.1", "Single IP Admin", integer, readwrite, &OptDisabledEnabled},
    {QSR_VENDOR_ROOT ".12.8.1.2.2", "Single IP Role State", integer, readwrite, &OptSingleIPRoleState},
    {QSR_VENDOR_ROOT ".12.8.1.2.3", "Single IP Holdtime", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.8.1.2.4", "Single IP Time Interval", integer, readwrite},
    {},
};

// "Single IP MS Table"
const VariableDefinition SingleIPMSTable1Vars[] = {
    {QSR_VENDOR_ROOT ".12.8.1.3.1.1", "Single IP MS ID", integer, notaccess},
    {QSR_VENDOR_ROOT ".12.8.1.3.1.2", "Single IP MS Device Name", displaystr, readonly},
    {QSR_VENDOR_ROOT ".12.8.1.3.1.3", "Single IP MS MAC Address", macaddress, readonly},
    {QSR_VENDOR_ROOT ".12.8.1.3.1.4", "Single IP MS Firmware Version", displaystr, readonly},
    {QSR_VENDOR_ROOT ".12.8.1.3.1.5", "Single IP MS Capability", displaystr, readonly},
    {QSR_VENDOR_ROOT ".12.8.1.3.1.6", "Single IP MS Platform", displaystr, readonly},
    {QSR_VENDOR_ROOT ".12.8.1.3.1.7", "Single IP MS Holdtime", integer, readonly},
    {QSR_VENDOR_ROOT ".12.8.1.3.1.8", "Single IP MS Cas Source", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.8.1.3.1.9", "Single IP MS Password", displaystr, readwrite | unreadable},
    {QSR_VENDOR_ROOT ".12.8.1.3.1.10", "Single IP MS Row Status", integer, readwrite, &OptActiveCreateDestroy},
    {},
};

// "Single IP Cas Table"
const VariableDefinition SingleIPCasTable1Vars[] = {
    {QSR_VENDOR_ROOT ".12.8.1.4.1.1", "Single IP CaS ID", integer, notaccess},
    {QSR_VENDOR_ROOT ".12.8.1.4.1.2", "Single IP CaS Device Name", displaystr, readonly},
    {QSR_VENDOR_ROOT ".12.8.1.4.1.3", "Single IP CaS MAC Address", macaddress, readonly},
    {QSR_VENDOR_ROOT ".12.8.1.4.1.4", "Single IP CaS Firmware Ver", displaystr, readonly},
    {QSR_VENDOR_ROOT ".12.8.1.4.1.5", "Single IP CaS Capability", displaystr, readonly},
    {QSR_VENDOR_ROOT ".12.8.1.4.1.6", "Single IP CaS Platform", displaystr, readonly},
    {QSR_VENDOR_ROOT ".12.8.1.4.1.7", "Single IP CaS Holdtime", integer, readonly},
    {},
};

// "Single IP Group Table"
const VariableDefinition SingleIPGroupTable1Vars[] = {
    {QSR_VENDOR_ROOT ".12.8.1.5.1.1", "Single IP Group MAC Address", macaddress, notaccess},
    {QSR_VENDOR_ROOT ".12.8.1.5.1.2", "Single IP Group Name", displaystr, readonly},
    {QSR_VENDOR_ROOT ".12.8.1.5.1.3", "Single IP Group Device Name", displaystr, readonly},
    {QSR_VENDOR_ROOT ".12.8.1.5.1.4", "Single IP Group MS Number", integer, readonly},
    {QSR_VENDOR_ROOT ".12.8.1.5.1.5", "Single IP Group Firmware Version", displaystr, readonly},
    {QSR_VENDOR_ROOT ".12.8.1.5.1.6", "Single IP Group Capability", displaystr, readonly},
    {QSR_VENDOR_ROOT ".12.8.1.5.1.7", "Single IP Group Platform", displaystr, readonly},
    {QSR_VENDOR_ROOT ".12.8.1.5.1.8", "Single IP Group Holdtime", integer, readonly},
    {},
};

// Neighbor roles use other names than OptSingleIPRoleState for the same 1 to 3 numbering, so the
// two lists are kept apart. The Group table is keyed by its leading MAC address alone (key count
// 1). The Neighbor table has key count 2: received port, then MAC address, both notaccess, which
// together address a row in that order.
const KxOptionList OptSingleIPNBRoleState{{1, "commander"}, {2, "candidate"}, {3, "member"}};

// "Single IP Neighbor Table"
const VariableDefinition SingleIPNeighborTable1Vars[] = {
    {QSR_VENDOR_ROOT ".12.8.1.6.1.1", "Single IP NB Received Port", integer, notaccess},
    {QSR_VENDOR_ROOT ".12.8.1.6.1.2", "Single IP NB MAC Address", macaddress, notaccess},
    {QSR_VENDOR_ROOT ".12.8.1.6.1.3", "Single IP NB Role State", integer, readonly, &OptSingleIPNBRoleState},
    {},
};

// Used by Device Control's Clean All Statistic Counter, the page's only readwrite | action object.
// Its two MAC Notify entries carry ranges in their labels. "(1-500)" gives RangeOf {1, 500} and
// RangeFormat "%i{n1x500l3}"; "(1-2147483647)" gives {1, 2147483647}, which fits ValueRange's
// int64_t ends. Editing those labels changes the accepted range.
const KxOptionList OptCleanAllStatisticCounter{{1, "normal"}, {2, "active"}};
// Numbered from 2. Device Control picks between the shared OptDisabledEnabled and
// OptEnabledDisabled per entry, as with STP State versus SNMP Enable Authen Traps. They are
// separate lists, so moving an entry to the other one changes how its values read.
const KxOptionList OptMulticastFilter{{2, "forward-unregistered-groups"}, {3, "filter-unregistered-groups"}};
// Enable is 2 and disable 3 in this page-specific list. Its object lives at .11.63.1.1.2.15.2,
// outside the .11.63.1.1.2.1.2 run that the rest of Device Control uses.
const KxOptionList OptPortSecurityTrapLogState{{2, "enable"}, {3, "disable"}};

// "Device Control"
const VariableDefinition DeviceControl1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.1.2.6", "STP State", integer, readwrite, &OptDisabledEnabled},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.1.2.7", "IGMP Snooping", integer, readwrite, &OptDisabledEnabled},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.1.2.12", "Clean All  Statistic Counter", integer, readwrite | action, &OptCleanAllStatisticCounter},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.1.2.13", "SNMP Enable Authen Traps", integer, readwrite, &OptEnabledDisabled},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.1.2.17", "IP Auto Config", integer, readwrite, &OptDisabledEnabled},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.1.2.18", "Multicast Filter", integer, readwrite, &OptMulticastFilter},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.15.2", "Port Security Trap Log State", integer, readwrite, &OptPortSecurityTrapLogState},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.1.2.19", "MAC Notify State", integer, readwrite, &OptDisabledEnabled},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.1.2.20", "MAC Notify History Size(1-500)", integer, readwrite},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.1.2.21", "MAC Notify Interval(1-2147483647)", integer, readwrite},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.1.2.22", "VLAN Trunk State", integer, readwrite, &OptEnabledDisabled},
    {},
};

// Both transfer lists start at 2. The Upload/Download File Configuration table has key count 1,
// with its File Index column notaccess and first; every other column is readwrite.
const KxOptionList OptTransferType{{2, "network-load"}, {3, "out-of-band-load"}};
const KxOptionList OptLoadType{{2, "upload"}, {3, "download"}};
// Control, the table's readwrite | action column, reads through this list, where 3 is start and 2
// inactive.
const KxOptionList OptTransferControl{{2, "inactive"}, {3, "start"}};

// "Upload/Download File Configuration"
const VariableDefinition BasicConfigure1Vars[] = {
    {QSR_VENDOR_ROOT ".12.1.2.1.1.1", "File Index", integer, notaccess},
    {QSR_VENDOR_ROOT ".12.1.2.1.1.2", "Description", displaystr, readwrite},
    {QSR_VENDOR_ROOT ".12.1.2.1.1.3", "File Address", ipaddress, readwrite},
    {QSR_VENDOR_ROOT ".12.1.2.1.1.4", "Transfer Type", integer, readwrite, &OptTransferType},
    {QSR_VENDOR_ROOT ".12.1.2.1.1.5", "PathFile Name", displaystr, readwrite},
    {QSR_VENDOR_ROOT ".12.1.2.1.1.6", "Locate ID", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.1.2.1.1.7", "Load Type", integer, readwrite, &OptLoadType},
    {QSR_VENDOR_ROOT ".12.1.2.1.1.8", "Control", integer, readwrite | action, &OptTransferControl},
    {},
};

// Data and stop bits number from 2, while parity below numbers from 1. All five Console Mode
// Control objects are readwrite scalars at .12.1.5.1 to .12.1.5.5.
const KxOptionList OptDataBits{{2, "bits-7"}, {3, "bits-8"}};
const KxOptionList OptStopBits{{2, "stopbits-1"}, {3, "stopbits-2"}};
const KxOptionList OptParity{{1, "none"}, {2, "odd"}, {3, "even"}};
// Six rates numbered 2 to 7, with no 1.
const KxOptionList OptBaudRate{
    {2, "baudRate-2400"}, {3, "baudRate-9600"}, {4, "baudRate-19200"}, {5, "baudRate-38400"}, {6, "baudRate-57200"},
    {7, "baudRate-115200"},
};
const KxOptionList OptLogoutTime{
    {1, "never"}, {2, "two-minutes"}, {3, "five-minutes"}, {4, "ten-minutes"}, {5, "fifteen-minutes"},
};

// "Console Mode Control"
const VariableDefinition ConsoleMode1Vars[] = {
    {QSR_VENDOR_ROOT ".12.1.5.1", "Data Bits", integer, readwrite, &OptDataBits},
    {QSR_VENDOR_ROOT ".12.1.5.2", "Stop Bits", integer, readwrite, &OptStopBits},
    {QSR_VENDOR_ROOT ".12.1.5.3", "Parity", integer, readwrite, &OptParity},
    {QSR_VENDOR_ROOT ".12.1.5.4", "Baud Rate", integer, readwrite, &OptBaudRate},
    {QSR_VENDOR_ROOT ".12.1.5.5", "Logout Time", integer, readwrite, &OptLogoutTime},
    {},
};

// Read by the readonly SMTP Send Test Status scalar. The Mail Receiver table after it has key
// count 1 on its Address Index and takes its row state from the shared OptRowStatus.
const KxOptionList OptSMTPSendTestStatus{{1, "success"}, {2, "failed"}, {3, "in-processing"}};

// "SMTP Information Table"
const VariableDefinition SMTPInformation1Vars[] = {
    {QSR_VENDOR_ROOT ".12.29.2.1", "SMTP Send Test Status", integer, readonly, &OptSMTPSendTestStatus},
    {},
};

// "SMTP Mail Receiver Table"
const VariableDefinition SMTPMailReceiverTable1Vars[] = {
    {QSR_VENDOR_ROOT ".12.29.3.1.1.1", "SMTP Mail Receiver Address Index", integer, notaccess},
    {QSR_VENDOR_ROOT ".12.29.3.1.1.2", "SMTP Mail Receiver Address", displaystr, readwrite},
    {QSR_VENDOR_ROOT ".12.29.3.1.1.3", "SMTP Mail Receiver Address State", integer, readwrite, &OptRowStatus},
    {},
};

// "System Log State Control"
const VariableDefinition SyslogControl1Vars[] = {
    {QSR_VENDOR_ROOT ".12.12.1", "System Log Control State", integer, readwrite, &OptDisabledEnabled},
    {},
};

// Facility values start at 0, so 0 maps to local0 and 7 to local7. System Log State Control above
// is a single readwrite scalar using OptDisabledEnabled.
const KxOptionList OptSystemLogServerFacility{
    {0, "local0"}, {1, "local1"}, {2, "local2"}, {3, "local3"}, {4, "local4"}, {5, "local5"}, {6, "local6"},
    {7, "local7"},
};
const KxOptionList OptSystemLogServerSeverity{{1, "all"}, {2, "warning"}, {3, "informational"}};
// Here 1 is other, 2 disabled and 3 enabled. The syslog entry table and the aggregation tables
// that follow each have key count 1 on a notaccess index column. Their macaddress, octetstr and
// bitstr columns get no range from RangeOf, which handles only integer-like syntaxes. The UDP port
// column has neither a label range nor an ObjectRanges entry.
const KxOptionList OptSystemLogServerState{{1, "other"}, {2, "disabled"}, {3, "enabled"}};

// "System Log Entry"
const VariableDefinition SyslogEntry1Vars[] = {
    {QSR_VENDOR_ROOT ".12.12.2.1.1", "System Log Server Index", integer, notaccess},
    {QSR_VENDOR_ROOT ".12.12.2.1.2", "System Log Server IP Address", ipaddress, readwrite},
    {QSR_VENDOR_ROOT ".12.12.2.1.3", "System Log Server Facility", integer, readwrite, &OptSystemLogServerFacility},
    {QSR_VENDOR_ROOT ".12.12.2.1.4", "System Log Server Severity", integer, readwrite, &OptSystemLogServerSeverity},
    {QSR_VENDOR_ROOT ".12.12.2.1.5", "System Log Server UDP Port", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.12.2.1.6", "System Log Server State", integer, readwrite, &OptSystemLogServerState},
    {QSR_VENDOR_ROOT ".12.12.2.1.7", "System Log Server Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// "Aggregator Port List"
const VariableDefinition PortList1Vars[] = {
    {QSR_VENDOR_ROOT ".12.4.1.1.1.1.1", "Aggregator Index", integer, notaccess},
    {QSR_VENDOR_ROOT ".12.4.1.1.2.1.1", "Dot3 Aggregator Port List Ports", bitstr, readonly},
    {},
};

// "Aggregator Table"
const VariableDefinition AggregatorTable1Vars[] = {
    {QSR_VENDOR_ROOT ".12.4.1.1.1.1.1", "Dot3 Aggregator Index", integer, notaccess},
    {QSR_VENDOR_ROOT ".12.4.1.1.1.1.2", "Dot3 Aggregator MAC Address", macaddress, readonly},
    {QSR_VENDOR_ROOT ".12.4.1.1.1.1.3", "Dot3 Aggregator Actor System Priority", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.4.1.1.1.1.4", "Dot3 Aggregator Actor System ID", macaddress, readonly},
    {QSR_VENDOR_ROOT ".12.4.1.1.1.1.5", "Dot3 Aggregator Aggregate Or Individual", integer, readonly, &OptTrueFalse},
    {QSR_VENDOR_ROOT ".12.4.1.1.1.1.6", "Dot3 Aggregator Actor Admin Key", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.4.1.1.1.1.7", "Dot3 Aggregator Actor Operative Key", integer, readonly},
    {QSR_VENDOR_ROOT ".12.4.1.1.1.1.8", "Dot3 Aggregator Partne rSystem ID", macaddress, readonly},
    {QSR_VENDOR_ROOT ".12.4.1.1.1.1.9", "Dot3 Aggregator Partner System Priority", integer, readonly},
    {QSR_VENDOR_ROOT ".12.4.1.1.1.1.10", "Dot3 Aggregator Partner Operative Key", integer, readonly},
    {QSR_VENDOR_ROOT ".12.4.1.1.1.1.11", "Dot3 Aggregator Collector Max Delay", integer, readwrite},
    {},
};

// "Aggregation Port Table"
const VariableDefinition AggregationPortTable1Vars[] = {
    {QSR_VENDOR_ROOT ".12.4.1.2.1.1.1", "Dot3 Aggregator Port Index", integer, notaccess},
    {QSR_VENDOR_ROOT ".12.4.1.2.1.1.2", "Dot3 Aggregator Port Actor System Priority", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.4.1.2.1.1.3", "Dot3 Aggregator Port Actor System ID", macaddress, readonly},
    {QSR_VENDOR_ROOT ".12.4.1.2.1.1.4", "Dot3 Aggregator Port Actor Admin Key", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.4.1.2.1.1.5", "Dot3 Aggregator Port Actor Operative Key", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.4.1.2.1.1.6", "Dot3 Aggregator Port Partner Admin System Priority", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.4.1.2.1.1.7", "Dot3 Aggregator Port Partner Operative System Priority", integer, readonly},
    {QSR_VENDOR_ROOT ".12.4.1.2.1.1.8", "Dot3 Aggregator Port Partner Admin System ID", macaddress, readwrite},
    {QSR_VENDOR_ROOT ".12.4.1.2.1.1.9", "Dot3 Aggregator Port Partner Operative System ID", macaddress, readonly},
    {QSR_VENDOR_ROOT ".12.4.1.2.1.1.10", "Dot3 Aggregator Port Partner Admin Key", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.4.1.2.1.1.11", "Dot3 Aggregator Port Partner Operative Key", integer, readonly},
    {QSR_VENDOR_ROOT ".12.4.1.2.1.1.12", "Dot3 Aggregator Port Selected Aggregator ID", integer, readonly},
    {QSR_VENDOR_ROOT ".12.4.1.2.1.1.13", "Dot3 Aggregator Port Attached Aggregator ID", integer, readonly},
    {QSR_VENDOR_ROOT ".12.4.1.2.1.1.14", "Dot3 Aggregator Port Actor Port", integer, readonly},
    {QSR_VENDOR_ROOT ".12.4.1.2.1.1.15", "Dot3 Aggregator Port Actor Port Priority", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.4.1.2.1.1.16", "Dot3 Aggregator Port Partner Admin Port", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.4.1.2.1.1.17", "Dot3 Aggregator Port Partner Operative Port", integer, readonly},
    {QSR_VENDOR_ROOT ".12.4.1.2.1.1.18", "Dot3 Aggregator Port Partner Admin Port Priority", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.4.1.2.1.1.19", "Dot3 Aggregator Port Partner Operative Port Priority", integer, readonly},
    {QSR_VENDOR_ROOT ".12.4.1.2.1.1.20", "Dot3 Aggregator Port Actor Admin State", octetstr, readwrite},
    {QSR_VENDOR_ROOT ".12.4.1.2.1.1.21", "Dot3 Aggregator Port Actor Operative State", octetstr, readonly},
    {QSR_VENDOR_ROOT ".12.4.1.2.1.1.22", "Dot3 Aggregator Port Partner Admin State", octetstr, readwrite},
    {QSR_VENDOR_ROOT ".12.4.1.2.1.1.23", "Dot3 Aggregator Port Partner Operative State", octetstr, readonly},
    {QSR_VENDOR_ROOT ".12.4.1.2.1.1.24", "Dot3 Aggregator Port Aggregate Or Individual", integer, readonly, &OptTrueFalse},
    {},
};

// Cable diagnostic lists number from 0, except OptDiagAction. The Cable Diagnostics Information
// table has key count 1 on Port Index. Its four pair status columns share OptPairStatus, and the
// pair lengths are readonly integers without a range.
const KxOptionList OptPortType{{0, "fastEthernet"}, {1, "gigaEthernet"}, {2, "other"}};
const KxOptionList OptCableLinkStatus{{0, "link-down"}, {1, "link-up"}, {2, "other"}};
const KxOptionList OptPairStatus{
    {0, "ok"}, {1, "open"}, {2, "short"}, {3, "open-short"}, {4, "crosstalk"}, {5, "unknown"}, {6, "count"},
    {7, "no-cable"}, {8, "other"},
};
// Read by Diag Action, the table's only readwrite | action column.
const KxOptionList OptDiagAction{{1, "action"}, {2, "processing"}, {3, "other"}};

// "Cable Diagnostics Information"
const VariableDefinition CableDiagnosticsInformation1Vars[] = {
    {QSR_VENDOR_ROOT ".12.58.1.1.1.1", "Port Index", integer, notaccess},
    {QSR_VENDOR_ROOT ".12.58.1.1.1.2", "Port Type", integer, readonly, &OptPortType},
    {QSR_VENDOR_ROOT ".12.58.1.1.1.3", "Link Status", integer, readonly, &OptCableLinkStatus},
    {QSR_VENDOR_ROOT ".12.58.1.1.1.4", "Pair1 Status", integer, readonly, &OptPairStatus},
    {QSR_VENDOR_ROOT ".12.58.1.1.1.5", "Pair2 Status", integer, readonly, &OptPairStatus},
    {QSR_VENDOR_ROOT ".12.58.1.1.1.6", "Pair3 Status", integer, readonly, &OptPairStatus},
    {QSR_VENDOR_ROOT ".12.58.1.1.1.7", "Pair4 Status", integer, readonly, &OptPairStatus},
    {QSR_VENDOR_ROOT ".12.58.1.1.1.8", "Pair1 Length", integer, readonly},
    {QSR_VENDOR_ROOT ".12.58.1.1.1.9", "Pair2 Length", integer, readonly},
    {QSR_VENDOR_ROOT ".12.58.1.1.1.10", "Pair3 Length", integer, readonly},
    {QSR_VENDOR_ROOT ".12.58.1.1.1.11", "Pair4 Length", integer, readonly},
    {QSR_VENDOR_ROOT ".12.58.1.1.1.12", "Diag Action", integer, readwrite | action, &OptDiagAction},
    {},
};

// Value 2 is absent from this list. Save Changes is one readwrite | action scalar, and the
// registry gives it key count 0.
const KxOptionList OptAgentSaveCfg{{1, "other"}, {3, "cfg"}, {4, "log"}, {5, "all"}};

// "Save Changes" action
const VariableDefinition SaveChanges1Vars[] = {
    {QSR_VENDOR_ROOT ".12.1.2.6", "agentSaveCfg", integer, readwrite | action, &OptAgentSaveCfg},
    {},
};

// Used by the single readwrite | action object of Reset2Vars, the last table in this file and in
// the registry's Configuration section.
const KxOptionList OptAgentSystemReset{{1, "other"}, {2, "cold-start"}, {3, "warm-start"}, {4, "no-reset"}};

// "Reboot" action
const VariableDefinition Reset2Vars[] = {
    {QSR_VENDOR_ROOT ".12.1.2.3", "agentSystemReset", integer, readwrite | action, &OptAgentSystemReset},
    {},
};

} // namespace qsr
