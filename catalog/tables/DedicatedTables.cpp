#include "catalog/tables/DedicatedTables.h"

#include "catalog/tables/SharedOptions.h"
#include "catalog/tables/VariableTables.h"
#include "snmp/VendorRoot.h"

namespace qsr {

// ---- VLAN tables

const KxOptionList OptVlanStaticStatus{{1, "Active"}, {4, "CreateAndGo"}, {6, "Destroy"}};
const KxOptionList OptVlanStatus{{1, "other"}, {2, "permanent"}, {3, "dynamicGvrp"}};

// "VLAN Static"; the index is the VLAN ID.
const VariableDefinition VlanStaticVars[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN ID", guage, notaccess},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "VLAN Name", displaystr, readwrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "Egress Ports", octetstr, readwrite},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.19.1.1.7", "Tagged Ports", octetstr, readonly},
    {"1.3.6.1.2.1.17.7.1.4.3.1.4", "Untagged Ports", octetstr, readwrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "Status", integer, readwrite, &OptVlanStaticStatus},
    {},
};

// "Next Free Local VLAN Index" of "VLAN Static".
const VariableDefinition VlanIndexVars[] = {
    {"1.3.6.1.2.1.17.7.1.4.4", "VLAN Index", integer, readonly},
    {},
};

// "VLAN Current Table"; the index is TimeMark.VLANIndex.
const VariableDefinition VlanCurrentVars[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.1", "VLANTimeMark", timeticks, notaccess},
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLANIndex", guage, notaccess},
    {"1.3.6.1.2.1.17.7.1.4.2.1.3", "FdbId", guage, readonly},
    {"1.3.6.1.2.1.17.7.1.4.2.1.4", "CurrentEgressPorts", octetstr, readonly},
    {"1.3.6.1.2.1.17.7.1.4.2.1.5", "CurrentUntaggedPorts", octetstr, readonly},
    {"1.3.6.1.2.1.17.7.1.4.2.1.6", "VLANStatus", integer, readonly, &OptVlanStatus},
    {"1.3.6.1.2.1.17.7.1.4.2.1.7", "CreationTime", timeticks, readonly},
    {},
};

// "VLAN Delete Numbers" of "VLAN Current Table".
const VariableDefinition VlanNumDeletesVars[] = {
    {"1.3.6.1.2.1.17.7.1.4.1", "VLANNumDeletes", counter, readonly},
    {},
};

// ---- static filtering and forwarding

const KxOptionList OptStaticStatus{
    {1, "other"}, {2, "invalid"}, {3, "permanent"}, {4, "deleteOnReset"}, {5, "deleteOnTimeout"},
};
const KxOptionList OptFdbStatus{{1, "other"}, {2, "invalid"}, {3, "learned"}, {4, "self"}, {5, "mgmt"}};

// "Unicast Filter Information"; the index is FdbId.MAC.ReceivePort.
const VariableDefinition UnicastFilterVars[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.3", "dot1qFdbId", guage, notaccess},
    {"1.3.6.1.2.1.17.7.1.3.1.1.1", "Unicast Address", macaddress, notaccess},
    {"1.3.6.1.2.1.17.7.1.3.1.1.2", "Receive Port", integer, notaccess},
    {"1.3.6.1.2.1.17.7.1.3.1.1.3", "Unicast Allowed To Go To", bitstr, readwrite},
    {"1.3.6.1.2.1.17.7.1.3.1.1.4", "Status", integer, readwrite, &OptStaticStatus},
    {},
};

// "Multicast Filter Information"; the index is VlanIndex.MAC.ReceivePort.
const VariableDefinition MulticastFilterVars[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "dot1qVlanIndex", guage, notaccess},
    {"1.3.6.1.2.1.17.7.1.3.2.1.1", "Multicast Address", macaddress, notaccess},
    {"1.3.6.1.2.1.17.7.1.3.2.1.2", "Multicast Receive Port", integer, notaccess},
    {"1.3.6.1.2.1.17.7.1.3.2.1.3", "Multicast Static Egress Ports", bitstr, readwrite},
    {"1.3.6.1.2.1.17.7.1.3.2.1.5", "Multicast Status", integer, readwrite, &OptStaticStatus},
    {},
};

// "Forwarding Table" (dot1dTpFdbTable); the index is the MAC address.
const VariableDefinition ForwardingTableVars[] = {
    {"1.3.6.1.2.1.17.4.3.1.1", "Address", macaddress, notaccess},
    {"1.3.6.1.2.1.17.4.3.1.2", "Port", integer, readonly},
    {"1.3.6.1.2.1.17.4.3.1.3", "Status", integer, readonly, &OptFdbStatus},
    {},
};

// ---- spanning tree

const KxOptionList OptStpVersion{{0, "STP Compatibility"}, {2, "RSTP"}};
const KxOptionList OptStpPortStatus{
    {1, "disabled"}, {2, "blocking"}, {3, "listening"}, {4, "learning"}, {5, "forwarding"}, {6, "broken"},
};
const KxOptionList OptStpPointToPoint{{0, "forceTrue"}, {1, "forceFalse"}, {2, "Auto"}};

// "Spanning Tree Control": the bridge settings.
const VariableDefinition StpInfoVars[] = {
    {"1.3.6.1.2.1.17.2.16", "STP Version", integer, readwrite, &OptStpVersion},
    {"1.3.6.1.2.1.17.2.2", "Priority[0-61440]", integer, readwrite},
    {"1.3.6.1.2.1.17.2.12", "Max Age[600-4000]", integer, readwrite},
    {"1.3.6.1.2.1.17.2.13", "Hello Time[100-1000]", integer, readwrite},
    {"1.3.6.1.2.1.17.2.14", "Forward Delay[400-3000]", integer, readwrite},
    {"1.3.6.1.2.1.17.2.17", "TX Hold Count[1-10]", integer, readwrite},
    {},
};

// "STP Port Table"; the index is the port number. The labels are the list's
// column titles, spaces included.
const VariableDefinition StpPortVars[] = {
    {"1.3.6.1.2.1.17.2.15.1.1", "Port", integer, readonly},
    {"1.3.6.1.2.1.17.2.15.1.2", "Priority", integer, readwrite},
    {"1.3.6.1.2.1.17.2.15.1.3", "Status         ", integer, readonly, &OptStpPortStatus},
    {"1.3.6.1.2.1.17.2.15.1.4", "State   ", integer, readwrite, &OptEnabledDisabled},
    {"1.3.6.1.2.1.17.2.19.1.1", "Migration", integer, readwrite | action, &OptTrueFalse},
    {"1.3.6.1.2.1.17.2.19.1.2", "Edge", integer, readwrite, &OptTrueFalse},
    {"1.3.6.1.2.1.17.2.19.1.4", "Point To Point", integer, readwrite, &OptStpPointToPoint},
    {"1.3.6.1.2.1.17.2.19.1.6", "PathCost", guage, readwrite},
    {},
};

// ---- trust hosts, mail, DHCP relay, IGMP router ports

// "Host Table"; the index is the trust host index.
const VariableDefinition TrustHostVars[] = {
    {QSR_VENDOR_ROOT ".12.1.2.10.1.1.1", "Trust Host Index", integer, notaccess},
    {QSR_VENDOR_ROOT ".12.1.2.10.1.1.2", "Trust Host IP Address", ipaddress, readwrite},
    {QSR_VENDOR_ROOT ".12.1.2.10.1.1.3", "Trust Host Row Status", integer, readwrite, &OptActiveCreateDestroy},
    {QSR_VENDOR_ROOT ".12.1.2.10.1.1.4", "Trust Host IP Subnet Mask", ipaddress, readwrite},
    {},
};

const KxOptionList OptSmtpSendTest{{1, "send"}, {2, "noAction"}};

// "SMTP Control Table".
const VariableDefinition SmtpControlVars[] = {
    {QSR_VENDOR_ROOT ".12.29.1.1", "SMTP Status", integer, readwrite, &OptDisabledEnabled},
    {QSR_VENDOR_ROOT ".12.29.1.2", "SMTP Srv Addr", ipaddress, readwrite},
    {QSR_VENDOR_ROOT ".12.29.1.3", "SMTP Srv Port", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.29.1.4", "SMTP Self Mail Address", displaystr, readwrite},
    {QSR_VENDOR_ROOT ".12.29.1.5", "SMTP Test Msg Subject", displaystr, readwrite},
    {QSR_VENDOR_ROOT ".12.29.1.6", "SMTP Test Msg Content", displaystr, readwrite},
    {QSR_VENDOR_ROOT ".12.29.1.7", "SMTP Send Test Message", integer, readwrite | action, &OptSmtpSendTest},
    {},
};

// "DHCP Relay Control Table"; the index is the interface name followed by the
// server address.
const VariableDefinition DhcpRelayControlVars[] = {
    {QSR_VENDOR_ROOT ".12.42.3.1.1.1", "DHCP Relay Control Interface Name", displaystr, notaccess},
    {QSR_VENDOR_ROOT ".12.42.3.1.1.2", "DHCP Relay Control Server", ipaddress, notaccess},
    {QSR_VENDOR_ROOT ".12.42.3.1.1.3", "DHCP Relay Control Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// "IGMP Snooping Router Ports"; the index is the VLAN ID.
const VariableDefinition IgmpRouterPortVars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.7.6.1.1", "VLAN ID", integer, notaccess},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.7.6.1.2", "VLAN Name", displaystr, readonly},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.7.6.1.3", "Static Port List", bitstr, readwrite},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.7.6.1.4", "Dynamic Port List", bitstr, readonly},
    {},
};

// ---- guest VLAN, log saving, summer time

// "Guest VLAN": the settings, the name as last read, and the delete request.
const VariableDefinition GuestVlanVars[] = {
    {QSR_VENDOR_ROOT ".12.30.1.1", "Guest VLAN Name", displaystr, readwrite},
    {QSR_VENDOR_ROOT ".12.30.1.2", "Guest VLAN Port", bitstr, readwrite},
    {},
};

const VariableDefinition GuestVlanNameVars[] = {
    {QSR_VENDOR_ROOT ".12.30.1.1", "Guest VLAN Name", displaystr, readwrite},
    {},
};

const KxOptionList OptGuestVlanDelete{{1, "none"}, {2, "start"}};

const VariableDefinition GuestVlanDeleteVars[] = {
    {QSR_VENDOR_ROOT ".12.30.1.3", "Guest VLAN Delete State", integer, readwrite | action, &OptGuestVlanDelete},
    {},
};

const KxOptionList OptLogSaveMethod{{1, "time-interval"}, {2, "on-demand"}, {3, "log-trigger"}};

// "Log Save Control".
const VariableDefinition LogSaveControlVars[] = {
    {QSR_VENDOR_ROOT ".12.12.3.1", "Log Save Method", integer, readwrite, &OptLogSaveMethod},
    {QSR_VENDOR_ROOT ".12.12.3.2", "Log Save TimeI nterval", integer, readwrite},
    {},
};

const KxOptionList OptSummerTimeStatus{{0, "disable"}, {1, "repeating"}, {2, "annual"}};
const KxOptionList OptSummerTimeOffset{{30, "30"}, {60, "60"}, {90, "90"}, {120, "120"}}; // minutes

const KxOptionList OptSummerTimeMonth{
    {1, "Jan"}, {2, "Feb"}, {3, "Mar"}, {4, "Apr"}, {5, "May"}, {6, "Jun"},
    {7, "Jul"}, {8, "Aug"}, {9, "Sep"}, {10, "Oct"}, {11, "Nov"}, {12, "Dec"},
};
const KxOptionList OptSummerTimeWeek{{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {0, "last"}};
const KxOptionList OptSummerTimeWeekday{
    {1, "Sun"}, {2, "Mon"}, {3, "Tues"}, {4, "Wed"}, {5, "Thur"}, {6, "Fri"}, {7, "Sat"},
};

namespace {

const RecordField RepeatingRuleFields[] = {
    {3, uint8, &OptSummerTimeMonth},
    {0, uint8, &OptSummerTimeWeek},
    {1, uint16, &OptSummerTimeWeekday},
    {4, uint8, nullptr, 0, 23},  // hour
    {5, uint8, nullptr, 0, 59},  // minute
};

const RecordField FixedDateFields[] = {
    {0, uint8, nullptr, 1, 31},  // day of the month
    {1, uint8, &OptSummerTimeMonth},
    {2, uint8, nullptr, 0, 23},  // hour
    {3, uint8, nullptr, 0, 59},  // minute
};

} // namespace

const RecordLayout SummerTimeRepeatingRule{6, RepeatingRuleFields};
const RecordLayout SummerTimeFixedDate{4, FixedDateFields};

// "Summer Time". The start and end values are records: repeating rules of 6
// bytes (week, weekday as 2 bytes, month, hour, minute), fixed dates of 4
// bytes (day, month, hour, minute).
const VariableDefinition SummerTimeVars[] = {
    {QSR_VENDOR_ROOT ".12.10.12.1", "Summer Time Status", integer, readwrite, &OptSummerTimeStatus},
    {QSR_VENDOR_ROOT ".12.10.12.2", "Summer Time Offset", integer, readwrite, &OptSummerTimeOffset},
    {QSR_VENDOR_ROOT ".12.10.12.3", "Repeat Summer Time Start", octetstr, readwrite},
    {QSR_VENDOR_ROOT ".12.10.12.4", "Repeat Summer Time End", octetstr, readwrite},
    {QSR_VENDOR_ROOT ".12.10.12.5", "Annual Summer Time Start", octetstr, readwrite},
    {QSR_VENDOR_ROOT ".12.10.12.6", "Annual Summer Time End", octetstr, readwrite},
    {},
};

} // namespace qsr
