/*
 * Builds the security menu's variable tables as constant VariableDefinition arrays. Each entry
 * names an object by OID and gives its label, syntax and access; for an enumerated integer it also
 * points at a KxOptionList whose entries pair each number with its label. Vendor OIDs are written
 * as QSR_VENDOR_ROOT followed by a literal suffix, which the compiler joins into one string, so
 * that macro has to expand to a string literal. Keyed tables lead with notaccess columns, and
 * several 802.1X tables reuse the PAE port number column's OID as their key. Every table closes
 * with an empty entry. No column here points at an option set that FindRowLifecycle knows, so
 * StatusColumnOf yields -1 for each of these tables.
 */
#include "catalog/tables/VariableTables.h"

#include "catalog/tables/SharedOptions.h"
#include "snmp/KxOptionList.h"
#include "snmp/VendorRoot.h"

namespace qsr {

// The values are 2 and 4 rather than 1 and 2. Each entry pairs the integer the column carries with
// its label, so 'authProtocolRadiusEap' stands for 4, and a value of 1 or 3 has no label in this
// set. Only the readwrite User Authentication Protocol column of AuthenticationModeSetting1Vars
// points at it. It is an ordinary option set, not one FindRowLifecycle recognises, so that
// single-object table has no status column.
const KxOptionList OptUserAuthenticationProtocol{{2, "authProtocolLocal"}, {4, "authProtocolRadiusEap"}};
// Three modes, numbered 1 to 3 in the order listed, used only by the Device Authentication Mode
// column next to the protocol column above. The label 'none' is a value of its own, 3, and not an
// absent setting. Keep the numbers as they are when adding a mode, since each label is tied to its
// number and not to its place in the list.
const KxOptionList OptDeviceAuthenticationMode{{1, "portBase"}, {2, "macBase"}, {3, "none"}};

// "Authentication Mode Setting"
const VariableDefinition AuthenticationModeSetting1Vars[] = {
    {QSR_VENDOR_ROOT ".12.3.1.1", "User Authentication Protocol", integer, readwrite, &OptUserAuthenticationProtocol},
    {QSR_VENDOR_ROOT ".12.3.1.2", "Device Authentication Mode", integer, readwrite, &OptDeviceAuthenticationMode},
    {},
};

// "System Auth Control"
const VariableDefinition Configuration2Vars[] = {
    {"1.0.8802.1.1.1.1.1.1", "System Auth Control", integer, readwrite, &OptEnabledDisabled},
    {},
};

// "Configure PAE System Control"
const VariableDefinition PAESystemConfiguration1Vars[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "PAE Port Number", integer, notaccess},
    {"1.0.8802.1.1.1.1.1.2.1.2", "Protocol Version", guage, readonly},
    {"1.0.8802.1.1.1.1.1.2.1.3", "Capabilities", octetstr, readonly},
    {"1.0.8802.1.1.1.1.1.2.1.4", "Initialize", integer, readwrite | action, &OptTrueFalse},
    {"1.0.8802.1.1.1.1.1.2.1.5", "Reauthenticate", integer, readwrite | action, &OptTrueFalse},
    {},
};

// Shared by the PAE State column of ConfigureAuthen1Vars, keyed by port, and the Auth PAE State
// column of MACAuthStateTableVars, keyed by MAC address and port; both columns are readonly.
// Editing an entry changes the label in both tables at once. The nine values run from 1 to 9
// without gaps, so a reported 5 reads 'authenticated' and 8 reads 'forceAuth' in either table.
const KxOptionList OptPaeState{
    {1, "initialize"}, {2, "disconnected"}, {3, "connecting"}, {4, "authenticating"}, {5, "authenticated"},
    {6, "aborting"}, {7, "held"}, {8, "forceAuth"}, {9, "forceUnauth"},
};
// Used by the same two tables as OptPaeState, for their back-end state column. The word
// 'initialize' is 7 here but 1 in OptPaeState, so the two sets cannot be swapped or merged. A
// reported 7 reads 'initialize' in the back-end column but would read 'held' if that column
// pointed at the PAE set.
const KxOptionList OptBackendAuthState{
    {1, "request"}, {2, "response"}, {3, "success"}, {4, "fail"}, {5, "timeout"}, {6, "idle"}, {7, "initialize"},
};
// The numbering starts at 0, and 0 is a real value labelled 'both', not an unset one. The writable
// admin column and the readonly operative column of ConfigureAuthen1Vars point at this same set. A
// direction written as 'in' (1) and the direction read back therefore carry the same label.
const KxOptionList OptControlledDirections{{0, "both"}, {1, "in"}};
// Readonly outcome labels, shared by the Controlled Port Status column of ConfigureAuthen1Vars and
// the matching column of MACAuthStateTableVars: 1 reads 'authorized' and 2 'unauthorized'. Its
// labels differ from those of OptControlledPortControl below, which begin with 'force' and number
// the choices differently, so this set cannot stand in for the control set.
const KxOptionList OptControlledPortStatus{{1, "authorized"}, {2, "unauthorized"}};
// Only the writable Controlled Port Control column uses this set. 'auto' sits at 2, between the
// two forced settings, so the list is ordered by number and not by meaning. A control of 3 reads
// 'forceAuthorized', while the status column beside it, on OptControlledPortStatus, uses 1 for
// 'authorized'.
const KxOptionList OptControlledPortControl{{1, "forceUnauthorized"}, {2, "auto"}, {3, "forceAuthorized"}};

// "Configure Authenticator"
const VariableDefinition ConfigureAuthen1Vars[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "PAE Port Number", integer, notaccess},
    {"1.0.8802.1.1.1.1.2.1.1.1", "PAE State", integer, readonly, &OptPaeState},
    {"1.0.8802.1.1.1.1.2.1.1.2", "Backend Auth State", integer, readonly, &OptBackendAuthState},
    {"1.0.8802.1.1.1.1.2.1.1.3", "Admin Controlled Directions", integer, readwrite, &OptControlledDirections},
    {"1.0.8802.1.1.1.1.2.1.1.4", "Operative Controlled Directions", integer, readonly, &OptControlledDirections},
    {"1.0.8802.1.1.1.1.2.1.1.5", "Controlled Port Status", integer, readonly, &OptControlledPortStatus},
    {"1.0.8802.1.1.1.1.2.1.1.6", "Controlled Port Control", integer, readwrite, &OptControlledPortControl},
    {"1.0.8802.1.1.1.1.2.1.1.7", "Quiet Period", guage, readwrite},
    {"1.0.8802.1.1.1.1.2.1.1.8", "TX Period", guage, readwrite},
    {"1.0.8802.1.1.1.1.2.1.1.9", "Supplier Timeout", guage, readwrite},
    {"1.0.8802.1.1.1.1.2.1.1.10", "Server Timeout", guage, readwrite},
    {"1.0.8802.1.1.1.1.2.1.1.11", "Max Request", guage, readwrite},
    {"1.0.8802.1.1.1.1.2.1.1.12", "ReAuth Period", guage, readwrite},
    {"1.0.8802.1.1.1.1.2.1.1.13", "ReAuth Enabled", integer, readwrite, &OptTrueFalse},
    {"1.0.8802.1.1.1.1.2.1.1.14", "Key TX Enabled", integer, readwrite, &OptTrueFalse},
    {},
};

// "Authentication Stats Info"
const VariableDefinition AuthenticationStatsInfo1Vars[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", integer, notaccess},
    {"1.0.8802.1.1.1.1.2.2.1.1", "Eapol Frames RX", counter, readonly},
    {"1.0.8802.1.1.1.1.2.2.1.2", "Eapol Frames TX", counter, readonly},
    {"1.0.8802.1.1.1.1.2.2.1.3", "Eapol Start Frames RX", counter, readonly},
    {"1.0.8802.1.1.1.1.2.2.1.4", "Eapol LogoffF rames RX", counter, readonly},
    {"1.0.8802.1.1.1.1.2.2.1.5", "EAP Response ID Frames RX", counter, readonly},
    {"1.0.8802.1.1.1.1.2.2.1.6", "Eapol Response Frames RX", counter, readonly},
    {"1.0.8802.1.1.1.1.2.2.1.7", "Eapol Request ID Frames TX", counter, readonly},
    {"1.0.8802.1.1.1.1.2.2.1.8", "Eapol Request Frames TX", counter, readonly},
    {"1.0.8802.1.1.1.1.2.2.1.9", "Invalid Eapol Frames RX", counter, readonly},
    {"1.0.8802.1.1.1.1.2.2.1.10", "EAP Length Error Frames RX", counter, readonly},
    {"1.0.8802.1.1.1.1.2.2.1.11", "Last Eapol Frame Version", guage, readonly},
    {"1.0.8802.1.1.1.1.2.2.1.12", "Last Eapol Frame Source", macaddress, readonly},
    {},
};

// "Authentication Diagnostics Table"
const VariableDefinition AuthenticationDiagnostics1Vars[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", integer, notaccess},
    {"1.0.8802.1.1.1.1.2.3.1.1", "Enters Connecting", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.2", "EAP Logoffs While Connecting", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.3", "Enters Authenticating", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.4", "Auth Success While Authenticating", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.5", "Auth Timeouts While Authenticating", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.6", "Auth Fail While Authenticating", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.7", "Auth Reauths While Authenticating", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.8", "Auth EAP Starts While Authenticating", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.9", "Auth EAP Logoff While Authenticating", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.10", "Auth Reauths While Authenticated", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.11", "Auth EAP Starts While Authenticated", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.12", "Auth EAP Logoff While Authenticated", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.13", "Backend Responses", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.14", "Backend Access Challenges", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.15", "Backend Other RequestsToSupplicant", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.16", "Backend Non Nak Responses From Supplicant", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.17", "Backend Auth Successes", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.18", "Backend Auth Fails", counter, readonly},
    {},
};

// Shared by the Authentication Session Table, keyed by the PAE port number, and
// MACAuthSessionStatsTableVars, keyed by MAC address and port. Both session tables therefore label
// a method value alike: 1 reads 'remoteAuthServer' and 2 reads 'localAuthServer'. Both columns
// that use it are readonly.
const KxOptionList OptAuthenticMethod{{1, "remoteAuthServer"}, {2, "localAuthServer"}};
// The numbers are not consecutive: after 1 to 7 comes 999, labelled 'notTerminatedYet', with
// nothing between. Each label is tied to its number, so a reported 999 reads 'notTerminatedYet'
// however many causes are listed before it. A new cause needs its own number, not the next free
// position. The port-keyed and MAC-keyed session tables both point here, so an added cause shows
// in both.
const KxOptionList OptTerminateCause{
    {1, "supplicantLogoff"}, {2, "portFailure"}, {3, "supplicantRestart"}, {4, "reauthFailed"},
    {5, "authControlForceUnauth"}, {6, "portReInit"}, {7, "portAdminDisabled"}, {999, "notTerminatedYet"},
};

// "Authentication Session Table"
const VariableDefinition AuthenticationSessionTable1Vars[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", integer, notaccess},
    {"1.0.8802.1.1.1.1.2.4.1.1", "Auth Session Octets RX", counter64, readonly},
    {"1.0.8802.1.1.1.1.2.4.1.2", "Auth Session Octets TX", counter64, readonly},
    {"1.0.8802.1.1.1.1.2.4.1.3", "Auth Session Frames RX", counter, readonly},
    {"1.0.8802.1.1.1.1.2.4.1.4", "Auth Session Frames TX", counter, readonly},
    {"1.0.8802.1.1.1.1.2.4.1.5", "Auth Session ID", displaystr, readonly},
    {"1.0.8802.1.1.1.1.2.4.1.6", "Auth Session Authentic Method", integer, readonly, &OptAuthenticMethod},
    {"1.0.8802.1.1.1.1.2.4.1.7", "Auth Session Time", timeticks, readonly},
    {"1.0.8802.1.1.1.1.2.4.1.8", "Auth Session Terminate Cause", integer, readonly, &OptTerminateCause},
    {"1.0.8802.1.1.1.1.2.4.1.9", "Auth Session User Name", displaystr, readonly},
    {},
};

// "Foward EAPOL PDU"
const VariableDefinition FowardEAPOLPDU1Vars[] = {
    {QSR_VENDOR_ROOT ".12.3.10.1", "Foward EAPOL PDU", integer, readwrite, &OptEnabledDisabled},
    {},
};

// "Foward EAPOL PDU On Port"
const VariableDefinition FowardEAPOLPDUOnPort1Vars[] = {
    {"", "Port Number", integer, notaccess}, // key column, no object of its own
    {QSR_VENDOR_ROOT ".12.3.10.3.1.1", "Foward EAPOL PDU On Port", integer, readwrite, &OptEnabledDisabled},
    {},
};

// Attached to the Index column of RadiusServerTable1Vars, which is a notaccess key, so even the
// row key gets a label: the row with index 2 is shown as 'swRadiusServerIndex-second'. Only three
// indexes are listed. Every other column of that table is readonly, and none points at a status
// option set. StatusColumnOf therefore gives -1, and a server row cannot be added or removed
// through a status column.
const KxOptionList OptRadiusServerIndex{
    {1, "swRadiusServerIndex-first"}, {2, "swRadiusServerIndex-second"}, {3, "swRadiusServerIndex-third"},
};

// "RADIUS Server Table"
const VariableDefinition RadiusServerTable1Vars[] = {
    {QSR_VENDOR_ROOT ".12.3.2.4.1.1", "Index", integer, notaccess, &OptRadiusServerIndex},
    {QSR_VENDOR_ROOT ".12.3.2.4.1.2", "IP Address", ipaddress, readonly},
    {QSR_VENDOR_ROOT ".12.3.2.4.1.4", "Auth Port Number", guage, readonly},
    {QSR_VENDOR_ROOT ".12.3.2.4.1.5", "Accounting Port Number", guage, readonly},
    {QSR_VENDOR_ROOT ".12.3.2.4.1.7", "Timeout", guage, readonly},
    {QSR_VENDOR_ROOT ".12.3.2.4.1.8", "Retransmit", guage, readonly},
    {},
};

// "Authentication Information"
const VariableDefinition AuthenticationInformation1Vars[] = {
    {"1.3.6.1.2.1.67.1.2.1.1.1", "Client Invalid Server Addresses", counter, readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.2", "Client Identifier", displaystr, readonly},
    {},
};

// "Authentication Server Table"
const VariableDefinition AuthenticationTable1Vars[] = {
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.1", "RADIUS Auth Server Index", integer, notaccess},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.2", "RADIUS Auth Server Address", ipaddress, readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.3", "RADIUS Auth Client Server Port Number", integer, readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.4", "RADIUS Auth Client Round Trip Time", counter, readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.5", "RADIUS Auth Client Access Requests", counter, readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.6", "RADIUS Auth Client Access Retransmissions", counter, readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.7", "RADIUS Auth Client Access Accepts", counter, readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.8", "RADIUS Auth Client Access Rejects", counter, readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.9", "RADIUS Auth Client Access Challenges", counter, readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.10", "RADIUS Auth Client Malformed Access Responses", counter, readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.11", "RADIUS Auth Client Bad Authenticators", counter, readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.12", "RADIUS Auth Client Pending Requests", counter, readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.13", "RADIUS Auth Client Timeouts", counter, readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.14", "RADIUS Auth Client Unknown Types", counter, readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.15", "RADIUS Auth Client Packets Dropped", counter, readonly},
    {},
};

// "Accounting Information"
const VariableDefinition BasicInformation1Vars[] = {
    {"1.3.6.1.2.1.67.2.2.1.1.1", "RADIUS Accounting Client Invalid Server Addresses", counter, readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.2", "RADIUS Accounting Client Identifier", displaystr, readonly},
    {},
};

// "RADIUS Accounting Server Table"
const VariableDefinition ServerTable1Vars[] = {
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.1", "RADIUS Accounting Server Index", integer, notaccess},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.2", "RADIUS Accounting Server Address", ipaddress, readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.3", "RADIUS Accounting Client Server Port Number", integer, readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.4", "RADIUS Accounting Client Round Trip Time", counter, readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.5", "RADIUS Accounting Client Requests", counter, readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.6", "RADIUS Accounting Client Retransmissions", counter, readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.7", "RADIUS Accounting Client Responses", counter, readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.8", "RADIUS Accounting Client Malformed Responses", counter, readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.9", "RADIUS Accounting Client Bad Authenticators", counter, readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.10", "RADIUS Accounting Client Pending Requests", counter, readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.11", "RADIUS Accounting Client Timeouts", counter, readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.12", "RADIUS Accounting Client Unknown Types", counter, readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.13", "RADIUS Accounting Client Packets Dropped", counter, readonly},
    {},
};

// MacAuthBaseStatsInfo1, page "MAC Auth State Table"
const VariableDefinition MACAuthStateTableVars[] = {
    {QSR_VENDOR_ROOT ".12.3.6.1.1.1", "PAE MAC Address", macaddress, notaccess},
    {QSR_VENDOR_ROOT ".12.3.6.1.1.2", "PAE Port Number", integer, notaccess},
    {QSR_VENDOR_ROOT ".12.3.6.1.1.3", "Auth PAE State", integer, readonly, &OptPaeState},
    {QSR_VENDOR_ROOT ".12.3.6.1.1.4", "Auth Backend Auth State", integer, readonly, &OptBackendAuthState},
    {QSR_VENDOR_ROOT ".12.3.6.1.1.5", "Auth Auth Controlled Port Status", integer, readonly, &OptControlledPortStatus},
    {},
};

// MacAuthBaseStatsInfo1, page "MAC Auth Stats Table"
const VariableDefinition MACAuthStatsTableVars[] = {
    {QSR_VENDOR_ROOT ".12.3.6.2.1.1", "Auth Stats PAE MAC Address", macaddress, notaccess},
    {QSR_VENDOR_ROOT ".12.3.6.2.1.2", "Auth Stats PAE Port Number", integer, notaccess},
    {QSR_VENDOR_ROOT ".12.3.6.2.1.3", "Auth Eapol Frames RX", counter, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.2.1.4", "Auth Eapol Frames TX", counter, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.2.1.5", "Auth Eapol Start Frames RX", counter, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.2.1.6", "Auth Eapol Logoff Frames RX", counter, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.2.1.7", "Auth Eapol Response ID Frames RX", counter, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.2.1.8", "Auth Eapol Response Frames RX", counter, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.2.1.9", "Auth Eapol Request ID Frames TX", counter, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.2.1.10", "Auth Eapol Request Frames TX", counter, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.2.1.11", "Auth Invalid Eapol Frames RX", counter, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.2.1.12", "Auth Eappol Length Error Frames RX", counter, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.2.1.13", "Auth Last Eapol Frame Version", guage, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.2.1.14", "Auth Last Eapol Frame Source", macaddress, readonly},
    {},
};

// MacAuthBaseStatsInfo1, page "MAC Auth Diag Table"
const VariableDefinition MACAuthDiagTableVars[] = {
    {QSR_VENDOR_ROOT ".12.3.6.3.1.1", "Auth Diag PAE MAC Address", macaddress, notaccess},
    {QSR_VENDOR_ROOT ".12.3.6.3.1.2", "Auth Diag PAE Port Number", integer, notaccess},
    {QSR_VENDOR_ROOT ".12.3.6.3.1.3", "Auth Enters Connecting", counter, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.3.1.4", "Auth Eap Logoffs While Connecting", counter, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.3.1.5", "Auth Enters Authenticating", counter, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.3.1.6", "Auth Auth Success While Authenticating", counter, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.3.1.7", "Auth Auth Timeouts While Authenticating", counter, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.3.1.8", "Auth Auth Fail While Authenticating", counter, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.3.1.9", "Auth Auth Reauths While Authenticating", counter, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.3.1.10", "Auth Auth Eap Starts While Authenticating", counter, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.3.1.11", "Auth Auth Eap Logoff While Authenticating", counter, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.3.1.12", "Auth Auth Reauths While Authenticated", counter, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.3.1.13", "Auth Auth Eap Starts While Authenticated", counter, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.3.1.14", "Auth Auth Eap Logoff While Authenticated", counter, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.3.1.15", "Auth Backend Responses", counter, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.3.1.16", "Auth Backend Access Challenges", counter, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.3.1.17", "Auth Backend Other Requests To Supplicant", counter, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.3.1.18", "Auth Backend Non Nak Responses From Supplicant", counter, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.3.1.19", "Auth Backend Auth Successes", counter, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.3.1.20", "Auth Backend Auth Fails", counter, readonly},
    {},
};

// MacAuthBaseStatsInfo1, page "MAC Auth Session Stats Table"
const VariableDefinition MACAuthSessionStatsTableVars[] = {
    {QSR_VENDOR_ROOT ".12.3.6.4.1.1", "Auth Session Stats PAE MAC Address", macaddress, notaccess},
    {QSR_VENDOR_ROOT ".12.3.6.4.1.2", "Auth Session Stats PAE Port Number", integer, notaccess},
    {QSR_VENDOR_ROOT ".12.3.6.4.1.3", "Auth Session Octets RX", counter64, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.4.1.4", "Auth Session Octets TX", counter64, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.4.1.5", "Auth Session Frames RX", counter, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.4.1.6", "Auth Session Frames TX", counter, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.4.1.7", "Auth Session ID", displaystr, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.4.1.8", "Auth Session Authentic Method", integer, readonly, &OptAuthenticMethod},
    {QSR_VENDOR_ROOT ".12.3.6.4.1.9", "Auth Session Time", timeticks, readonly},
    {QSR_VENDOR_ROOT ".12.3.6.4.1.10", "Auth Session Terminate Cause", integer, readonly, &OptTerminateCause},
    {QSR_VENDOR_ROOT ".12.3.6.4.1.11", "Auth Session User Name", displaystr, readonly},
    {},
};

// The values are the rekeying interval in minutes, with 0 labelled 'never'; for example, 30 reads
// 'thirty-min'. Only the SSH Session Key Rekeying column of SSHManagement1Vars is tied to a set.
// The other writable SSH settings (maximum failed attempts, maximum sessions, connection timeout)
// have no option list and are plain integers, so this column alone takes one of four labelled
// values.
const KxOptionList OptSSHSessionKeyRekeying{{0, "never"}, {10, "ten-min"}, {30, "thirty-min"}, {60, "sixty-min"}};

// "SSH Management Table"
const VariableDefinition SSHManagement1Vars[] = {
    {QSR_VENDOR_ROOT ".12.6.1.1", "SSH Version", integer, readonly},
    {QSR_VENDOR_ROOT ".12.6.1.2", "SSH Admin", integer, readwrite, &OptDisabledEnabled},
    {QSR_VENDOR_ROOT ".12.6.1.3", "SSH Max Auth Fail Attempts", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.6.1.4", "SSH Session Key Rekeying", integer, readwrite, &OptSSHSessionKeyRekeying},
    {QSR_VENDOR_ROOT ".12.6.1.5", "SSH Max Session", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.6.1.6", "SSH Connection Timeout", integer, readwrite},
    {QSR_VENDOR_ROOT ".12.6.1.7", "SSH Listened Port", integer, readonly},
    {},
};

// "Algorithm Control"
const VariableDefinition AlgorithmControl1Vars[] = {
    {QSR_VENDOR_ROOT ".12.6.3.1.1", "Encryption Algorithm 3QSR Admin", integer, readwrite, &OptDisabledEnabled},
    {QSR_VENDOR_ROOT ".12.6.3.1.2", "Encryption Algorithm Blowfish Admin", integer, readwrite, &OptDisabledEnabled},
    {QSR_VENDOR_ROOT ".12.6.3.1.3", "Encryption Algorithm AES128 Admin", integer, readwrite, &OptDisabledEnabled},
    {QSR_VENDOR_ROOT ".12.6.3.1.4", "Encryption Algorithm AES192 Admin", integer, readwrite, &OptDisabledEnabled},
    {QSR_VENDOR_ROOT ".12.6.3.1.5", "Encryption Algorithm AES256 Admin", integer, readwrite, &OptDisabledEnabled},
    {QSR_VENDOR_ROOT ".12.6.3.1.6", "Encryption Algorithm Arcfour Admin", integer, readwrite, &OptDisabledEnabled},
    {QSR_VENDOR_ROOT ".12.6.3.1.7", "Encryption Algorithm CAST28 Admin", integer, readwrite, &OptDisabledEnabled},
    {QSR_VENDOR_ROOT ".12.6.3.1.8", "Encryption Algorithm Twofish128 Admin", integer, readwrite, &OptDisabledEnabled},
    {QSR_VENDOR_ROOT ".12.6.3.1.9", "Encryption Algorithm Twofish192 Admin", integer, readwrite, &OptDisabledEnabled},
    {QSR_VENDOR_ROOT ".12.6.3.1.10", "Encryption Algorithm Twofish256 Admin", integer, readwrite, &OptDisabledEnabled},
    {QSR_VENDOR_ROOT ".12.6.3.3.1", "Data Integrity Algorithm SHA1 Admin", integer, readwrite, &OptDisabledEnabled},
    {QSR_VENDOR_ROOT ".12.6.3.3.2", "Data Integrity Algorithm MD5 Admin", integer, readwrite, &OptDisabledEnabled},
    {QSR_VENDOR_ROOT ".12.6.3.5.1", "Public Key Algorithm RSA Admin", integer, readwrite, &OptDisabledEnabled},
    {QSR_VENDOR_ROOT ".12.6.3.5.2", "Public Key Algorithm DSA Admin", integer, readwrite, &OptDisabledEnabled},
    {},
};

// "Authentication Method Control"
const VariableDefinition AuthenticationMethod1Vars[] = {
    {QSR_VENDOR_ROOT ".12.6.3.2.1", "Password Admin", integer, readwrite, &OptDisabledEnabled},
    {QSR_VENDOR_ROOT ".12.6.3.2.2", "Public Key Admin", integer, readwrite, &OptDisabledEnabled},
    {QSR_VENDOR_ROOT ".12.6.3.2.3", "Host Key Admin", integer, readwrite, &OptDisabledEnabled},
    {},
};

// Numbered 1 to 3 and used only by the SSH User Authentication Mode column. SSHUserManagement1Vars
// is keyed by the user name, a notaccess displaystr column, and has no column on a status option
// set, so StatusColumnOf returns -1 for it. An existing user's mode, host name and host address
// are readwrite, but no row can be made or removed through a status column.
const KxOptionList OptSSHUserAuthenticationMode{{1, "hostbased"}, {2, "password"}, {3, "publickey"}};

// "SSH User Management"
const VariableDefinition SSHUserManagement1Vars[] = {
    {QSR_VENDOR_ROOT ".12.6.4.1.1.1", "SSH User Name", displaystr, notaccess},
    {QSR_VENDOR_ROOT ".12.6.4.1.1.2", "SSH User Authentication Mode", integer, readwrite, &OptSSHUserAuthenticationMode},
    {QSR_VENDOR_ROOT ".12.6.4.1.1.3", "SSH User Host Name", displaystr, readwrite},
    {QSR_VENDOR_ROOT ".12.6.4.1.1.4", "SSH User HostIP Address", ipaddress, readwrite},
    {},
};

} // namespace qsr
