/*
 * Defines the constant tables of the "Bridge" menu. Each VariableDefinition array lists, for every
 * variable, its OID, label, value type and access, plus a KxOptionList for enumerated integers
 * that names their values, and ends with an empty entry. Information1Vars and STPManagement1Vars
 * hold single settings. PortTable1Vars and STPPortInformation1Vars describe per-port rows whose
 * first column is not accessible. A label may carry its accepted range in brackets, as in "Aging
 * Time[10-1000000]".
 */
#include "catalog/tables/VariableTables.h"

#include "catalog/tables/SharedOptions.h"
#include "snmp/KxOptionList.h"
#include "snmp/VendorRoot.h"

namespace qsr {

// The "Bridge" menu.

const KxOptionList OptBridgeType{{1, "unknown"}, {2, "transparent-only"}, {3, "sourceroute-only"}, {4, "srt"}};

// "Bridge 802.1d Information"
const VariableDefinition Information1Vars[] = {
    {"1.3.6.1.2.1.17.1.1", "Bridge Address", macaddress, readonly},
    {"1.3.6.1.2.1.17.1.2", "Number of Ports", integer, readonly},
    {"1.3.6.1.2.1.17.1.3", "Bridge Type", integer, readonly, &OptBridgeType},
    {"1.3.6.1.2.1.17.4.1", "Learned Entry Discards", counter, readonly},
    {"1.3.6.1.2.1.17.4.2", "Aging Time[10-1000000]", integer, readwrite},
    {},
};

// "Bridge 802.1d Port Table"
const VariableDefinition PortTable1Vars[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port", integer, notaccess},
    {"1.3.6.1.2.1.17.1.4.1.2", "IF Index", integer, readonly},
    {"1.3.6.1.2.1.17.1.4.1.3", "Circuit", objectid, readonly},
    {"1.3.6.1.2.1.17.1.4.1.4", "Delay Exceeded Discards", counter, readonly},
    {"1.3.6.1.2.1.17.1.4.1.5", "Mtu Exceeded Discards", counter, readonly},
    {},
};

// "STP Management"
const VariableDefinition STPManagement1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.16.1", "STP Forward BPDU", integer, readwrite, &OptDisabledEnabled},
    {},
};

// Names the values read from "STP Port Status", numbered 1 to 8 with no gaps; a value outside that
// range has no name in this list.
const KxOptionList OptSTPPortStatus{
    {1, "other"}, {2, "disabled"}, {3, "discarding"}, {4, "learning"}, {5, "forwarding"}, {6, "broken"},
    {7, "no-stp-enabled"}, {8, "err-disabled"},
};
// Names the values of the read-only "STP Port Role" column, from 1 "disabled" to 7 "loopback".
const KxOptionList OptSTPPortRole{
    {1, "disabled"}, {2, "alternate"}, {3, "backup"}, {4, "root"}, {5, "designated"}, {6, "nonStp"},
    {7, "loopback"},
};
// Names the 13 values of "STP Port Link State". Value 1 is "link-down", and each later name joins
// a duplex mode and a speed of 10, 100 or 1000 Mbps with a suffix.
const KxOptionList OptSTPPortLinkState{
    {1, "link-down"}, {2, "half-10Mbps-none"}, {3, "half-10Mbps-backp"}, {4, "full-10Mbps-none"},
    {5, "full-10Mbps-8023x"}, {6, "half-100Mbps-none"}, {7, "half-100Mbps-backp"}, {8, "full-100Mbps-none"},
    {9, "full-100Mbps-8023x"}, {10, "half-1000Mbps-none"}, {11, "full-1000Mbps-backp"}, {12, "full-1000Mbps-none"},
    {13, "full-1000Mbps-8023x"},
};
// Unlike the other lists here, this one starts at 0: 0 "forceTrue", 1 "forceFalse", 2 "auto". Only
// the admin point-to-point column uses it; the oper point-to-point column uses OptTrueFalse.
const KxOptionList OptSTPPortAdminPointToPoint{{0, "forceTrue"}, {1, "forceFalse"}, {2, "auto"}};

// "STP Port Information"
const VariableDefinition STPPortInformation1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.16.4.1.1", "STP Port", integer, notaccess},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.16.4.1.3", "STP Port Status", integer, readonly, &OptSTPPortStatus},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.16.4.1.4", "STP Port Role", integer, readonly, &OptSTPPortRole},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.16.4.1.5", "STP Port FBPDU", integer, readwrite, &OptDisabledEnabled},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.16.4.1.6", "STP Port Link State", integer, readonly, &OptSTPPortLinkState},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.16.4.1.7", "STP Port Protocol Migration", integer, readwrite | action, &OptTrueFalse},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.16.4.1.8", "STP Port Admin Edge Port", integer, readwrite, &OptTrueFalse},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.16.4.1.9", "STP Port Oper Edge Port", integer, readonly, &OptTrueFalse},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.16.4.1.10", "STP Port Admin Point To Point", integer, readwrite, &OptSTPPortAdminPointToPoint},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.16.4.1.11", "STP Port Oper Point To Point", integer, readonly, &OptTrueFalse},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.16.4.1.12", "STP Port Admin Path Cost", guage, readwrite},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.16.4.1.13", "STP Port Priority", integer, readwrite},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.16.4.1.14", "STP Port State", integer, readwrite, &OptDisabledEnabled},
    {},
};

} // namespace qsr
